#pragma once
// The console table of a benchmark run, plus at its end the ratio of one row's real time to
// another's for each argument both ran with (a number of players): "<argument> players: <what>:
// <ratio>".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class Ratio_Reporter : public benchmark::ConsoleReporter {
  public:
    Ratio_Reporter(std::string numerator, std::string denominator, std::string what)
        : ConsoleReporter(OO_Tabular), numerator_(std::move(numerator)), denominator_(std::move(denominator)),
          what_(std::move(what)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                realTimes_[run.run_name.args][run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [argument, times] : realTimes_) {
            const auto numerator = times.find(numerator_);
            const auto denominator = times.find(denominator_);
            if (numerator != times.end() && denominator != times.end() && denominator->second > 0)
                std::printf("%s players: %s: %.2f\n", argument.c_str(), what_.c_str(),
                            numerator->second / denominator->second);
        }
    }

  private:
    std::string numerator_, denominator_, what_;
    std::map<std::string, std::map<std::string, double>> realTimes_;
};

} // namespace bench

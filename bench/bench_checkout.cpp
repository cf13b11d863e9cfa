// Checkout engine speed: every score from 2 to 170 with 1, 2 and 3 darts, with the shipped out chart
// and with every route searched (no chart file), plus the hint and computer aim built on it.
#include "games/x01/checkout_engine.h"
#include "platform/text_file.h"

#include <benchmark/benchmark.h>

namespace {

CheckoutEngine::ChartReader shippedChart() {
    return []() -> std::optional<std::vector<std::string>> {
        const auto lines = platform::readTextLines(QStringLiteral(VANTOREL_ASSETS_DIR "/Data/OutChart.txt"));
        if (!lines) return std::nullopt;
        std::vector<std::string> out;
        for (const QString& l : *lines)
            out.push_back(l.toStdString());
        return out;
    };
}

CheckoutEngine::ChartReader noChart() {
    return []() { return std::optional<std::vector<std::string>>(); };
}

void runAllScores(benchmark::State& state, CheckoutEngine& engine) {
    CheckoutRoute route;
    CheckoutRoute warm;
    engine.Find_Checkout(100, 3, warm); // the chart is read once, outside the timing
    for (auto _ : state) {
        for (int score = 2; score <= 170; ++score)
            for (int darts = 1; darts <= 3; ++darts)
                benchmark::DoNotOptimize(engine.Find_Checkout(score, darts, route));
    }
    state.SetItemsProcessed(state.iterations() * 169 * 3);
}

void BM_FindCheckout_ShippedChart(benchmark::State& state) {
    CheckoutEngine engine(shippedChart());
    runAllScores(state, engine);
}
BENCHMARK(BM_FindCheckout_ShippedChart);

void BM_FindCheckout_SearchOnly(benchmark::State& state) {
    CheckoutEngine engine(noChart());
    runAllScores(state, engine);
}
BENCHMARK(BM_FindCheckout_SearchOnly);

// One hint request after a dart and one computer aim for every score, as a turn asks for them.
void BM_HintAndComputerTarget(benchmark::State& state) {
    CheckoutEngine engine(shippedChart());
    CheckoutInput in;
    in.thrown[1] = "S20";
    for (auto _ : state) {
        for (int score = 2; score <= 170; ++score) {
            in.score = score;
            benchmark::DoNotOptimize(engine.Show_Outs(in, false));
            benchmark::DoNotOptimize(engine.Computer_Target(in, 2));
        }
    }
    state.SetItemsProcessed(state.iterations() * 169);
}
BENCHMARK(BM_HintAndComputerTarget);

} // namespace

BENCHMARK_MAIN();

/*
 * Draws go to the installed source while there is one, otherwise to a default generator made on
 * first use. Both sit in function-local statics, so they are ready whatever the order of static
 * initialisation. Installing passes ownership in and the previous source out, which lets scopes
 * nest if they end in reverse order.
 */
#include "platform/random_source.h"

#include <QRandomGenerator>

#include <random>

namespace platform {
namespace {

class DefaultRandom : public RandomSource {
  public:
    float next() override {
        // 24 random bits give every float step in [0, 1) and never 1 itself.
        return float(engine_() >> 8) * (1.0f / 16777216.0f);
    }
    void seed() {
        if (seeded_) return;
        seeded_ = true;
        engine_.seed(QRandomGenerator::system()->generate());
    }

  private:
    // Until Randomize is called this fixed seed stands, so every run draws the same numbers.
    std::mt19937 engine_{5489u};
    bool seeded_ = false;
};

DefaultRandom& defaultRandom() {
    static DefaultRandom r;
    return r;
}

std::unique_ptr<RandomSource>& installed() {
    static std::unique_ptr<RandomSource> s;
    return s;
}

} // namespace

float Rnd() {
    return installed() ? installed()->next() : defaultRandom().next();
}

void Randomize() {
    defaultRandom().seed();
}

std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source) {
    std::unique_ptr<RandomSource> previous = std::move(installed());
    installed() = std::move(source);
    return previous;
}

float FixedRandomSource::next() {
    if (values_.empty()) return 0.0f;
    // With three values the fourth draw takes 3 % 3, index 0 again.
    return values_[size_t(drawn_++) % values_.size()];
}

ScopedRandomSequence::ScopedRandomSequence(std::vector<float> values) {
    auto s = std::make_unique<FixedRandomSource>(std::move(values));
    source_ = s.get();
    previous_ = setRandomSource(std::move(s));
}

ScopedRandomSequence::~ScopedRandomSequence() {
    setRandomSource(std::move(previous_));
}

} // namespace platform

#pragma once
// Random numbers as the game rules use them: Rnd() gives a float in [0, 1). The program seeds its
// generator once at start-up (Randomize); tests install a fixed sequence instead.
#include <memory>
#include <vector>

namespace platform {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // The next number, 0 <= n < 1.
    virtual float next() = 0;
};

// The next number of the current source.
float Rnd();
// Seeds the default generator from the system's entropy. Later calls do nothing.
void Randomize();
// Installs a source and returns the previous one; nullptr goes back to the default generator.
std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source);

// Gives the listed numbers in order, then starts again from the first (0 when the list is empty).
class FixedRandomSource : public RandomSource {
  public:
    explicit FixedRandomSource(std::vector<float> values) : values_(std::move(values)) {}
    float next() override;
    // How many numbers were drawn.
    int drawn() const { return drawn_; }

  private:
    std::vector<float> values_;
    int drawn_ = 0;
};

// Installs a fixed sequence for a scope and puts the previous source back afterwards.
class ScopedRandomSequence {
  public:
    explicit ScopedRandomSequence(std::vector<float> values);
    ~ScopedRandomSequence();
    ScopedRandomSequence(const ScopedRandomSequence&) = delete;
    ScopedRandomSequence& operator=(const ScopedRandomSequence&) = delete;
    FixedRandomSource& source() const { return *source_; }

  private:
    FixedRandomSource* source_;
    std::unique_ptr<RandomSource> previous_;
};

} // namespace platform

#pragma once
// Shared pieces of the computer opponent's tests: a seeded generator and a
// game screen double that records what the throw hands to it.
#include "computer/cpu_skill.h"
#include "computer/cpu_throw.h"
#include "platform/random_source.h"
#include "store/state_computer.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace cpu_test {

// The shared values as the computer setup screen leaves them when a level is saved: CPU_Level and
// the level's size in all four zones.
inline void Use_Level(int level) {
    G_Cpu.CPU_Level = level;
    G_Cpu.D_Zone = G_Cpu.S_Zone = G_Cpu.T_Zone = G_Cpu.B_Zone = CPU_Player::Level_Zone_Size(level);
}

// A small seeded generator (SplitMix64), the same on every platform, installed as the program's
// random source for its lifetime.
class Seeded_Random : public platform::RandomSource {
  public:
    explicit Seeded_Random(std::uint64_t seed) : state_(seed) {}
    float next() override {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) * 0x1.0p-24f;
    }

  private:
    std::uint64_t state_;
};

class Scoped_Seed {
  public:
    explicit Scoped_Seed(std::uint64_t seed)
        : previous_(platform::setRandomSource(std::make_unique<Seeded_Random>(seed))) {}
    ~Scoped_Seed() { platform::setRandomSource(std::move(previous_)); }
    Scoped_Seed(const Scoped_Seed&) = delete;
    Scoped_Seed& operator=(const Scoped_Seed&) = delete;

  private:
    std::unique_ptr<platform::RandomSource> previous_;
};

// A game screen double: logs every dart handed to it ("dart <count> <mark> <x> <y>") and every error
// shown, in order, as text; answers the inning captions it is given.
class Recording_Screen : public CPU_Player::Dart_Receiver {
  public:
    QStringList calls;
    QStringList innings; // inning label captions, index 0..8
    bool fail_delivery = false;

    void Take_Computer_Dart(const CPU_Player::Throw_Result& t, int dart) override {
        calls << QStringLiteral("dart %1 %2 %3 %4").arg(dart).arg(t.mark).arg(t.x).arg(t.y);
        if (fail_delivery) throw std::runtime_error("board gone");
    }
    QString Inning_Caption(int index) override {
        return index >= 0 && index < innings.size() ? innings[index] : QString();
    }
    void Show_Error(const QString& procedure, long number, const QString& description) override {
        calls << QStringLiteral("error %1 %2 %3").arg(procedure).arg(number).arg(description);
    }
};

// Points of a mark text ("T20" 60, "SB" 25, "Miss" 0).
inline int Mark_Points(const QString& mark) {
    if (mark == u"DB") return 50;
    if (mark == u"SB") return 25;
    if (mark.size() < 2 || mark == u"Miss") return 0;
    const int n = mark.mid(1).toInt();
    if (mark[0] == u'T') return 3 * n;
    if (mark[0] == u'D') return 2 * n;
    return n;
}

} // namespace cpu_test

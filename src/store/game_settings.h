#pragma once
// The default options of the games, each game's in its own typed struct (defined in the game's
// folder), held here without knowing the types: one object an entry of the installed list that has
// settings, made by the entry's descriptor (new_settings). The game defaults (G_Defaults) hold one Game_Settings,
// so that resetting them resets the games' settings and a copy keeps and restores them.
//
// Assigning keeps every object where it is and assigns its values, so a pointer or reference to a
// game's settings (the settings screen keeps some while it is open) stays valid across such a restore.
#include <memory>
#include <utility>
#include <vector>

namespace store {

struct Game_Descriptor;

// One game's settings object, type-erased.
class Section_Values {
  public:
    virtual ~Section_Values() = default;
    virtual std::unique_ptr<Section_Values> Copy() const = 0;
    // Takes other's values; false (nothing changed) when other holds another type.
    virtual bool Assign_From(const Section_Values& other) = 0;
};

template <class T> class Values_Of final : public Section_Values {
  public:
    T values{};

    std::unique_ptr<Section_Values> Copy() const override { return std::make_unique<Values_Of>(*this); }
    bool Assign_From(const Section_Values& other) override {
        const auto* same = dynamic_cast<const Values_Of*>(&other);
        if (!same) return false;
        values = same->values;
        return true;
    }
};

// What a descriptor's new_settings returns: a fresh object of T with its defaults.
template <class T> std::unique_ptr<Section_Values> New_Values() {
    return std::make_unique<Values_Of<T>>();
}

class Game_Settings {
  public:
    // One fresh object for each installed entry with settings (none before the list is installed).
    Game_Settings();
    Game_Settings(const Game_Settings& other);
    Game_Settings& operator=(const Game_Settings& other);
    Game_Settings(Game_Settings&& other) noexcept = default;
    Game_Settings& operator=(Game_Settings&& other);
    ~Game_Settings();

    // The settings of an entry, whose type T its descriptor makes. An entry not held yet (one
    // outside the installed list) is made on first use; the const form then gives T's defaults.
    template <class T> T& Of(const Game_Descriptor& game) {
        return static_cast<Values_Of<T>&>(Values(game)).values;
    }
    template <class T> const T& Of(const Game_Descriptor& game) const {
        if (const Section_Values* held = Find(game)) return static_cast<const Values_Of<T>*>(held)->values;
        static const T defaults{};
        return defaults;
    }

  private:
    Section_Values& Values(const Game_Descriptor& game);
    const Section_Values* Find(const Game_Descriptor& game) const;
    void Assign(const Game_Settings& other);

    std::vector<std::pair<const Game_Descriptor*, std::unique_ptr<Section_Values>>> held_;
};

} // namespace store

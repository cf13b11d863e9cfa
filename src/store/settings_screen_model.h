#pragma once
// The settings screen as the data store sees it. The readers of the settings, sounds, backgrounds and
// theme names show what they read on it; the sounds writer and the settings writer read a few of its
// controls back. The store talks to it only through this interface, so it never depends on widgets:
// the real screen implements it, and until one is installed (and in tests) the plain in-memory
// SettingsScreenMemory stands in. The real screen is built when it is first needed, not at start-up:
// until then an in-memory screen answers and keeps what start-up showed, and the screen, once built,
// is shown the same, in the same order.
//
// Controls are named as on the screen ("optGameType", "chkColor", "txtMarks"); a control array
// passes its element index, a single control the index -1. The store only ever passes elements that
// exist on the screen (it checks the indexes first).
#include "store/games.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class SettingsScreenModel {
  public:
    virtual ~SettingsScreenModel() = default;

    // --- Game defaults and colours ---
    // Selects an option button; the other options of its group are deselected. Selecting an option
    // runs its Click handler as a user's choice would (where the screen has one).
    virtual void selectOption(const QString& name, int index) = 0;
    // Sets a check box to 0 (clear), 1 (ticked) or 2 (grey), running its Click handler.
    virtual void setCheckValue(const QString& name, int value) = 0;
    // Sets the text of a text box or of a combo box's edit field.
    virtual void setText(const QString& name, const QString& text) = 0;
    // Selects an entry of a list (-1 selects none), running its Click handler.
    virtual void selectListEntry(const QString& name, int index) = 0;
    virtual void setEnabled(const QString& name, bool enabled) = 0;
    // Loads a picture into an image control; an empty path clears it. False when the file cannot be
    // loaded as a picture (the control then keeps its previous picture).
    virtual bool loadPicture(const QString& name, const QString& path) = 0;
    // Colours are colour numbers (0x00BBGGRR).
    virtual void setBackColor(const QString& name, int index, int colour) = 0;
    virtual void setForeColor(const QString& name, int index, int colour) = 0;

    // --- Sounds: one row per event of a section slot (store/games.h) ---
    // Number of rows the slot's frame shows (its Tag).
    virtual int soundRowCount(int slot) const = 0;
    virtual QString soundEventCaption(int slot, int row) const = 0;
    virtual void setSoundEventCaption(int slot, int row, const QString& caption) = 0;
    virtual void setSoundFileCaption(int slot, int row, const QString& caption) = 0;
    // True when the row's on/off picture shows the "on" picture.
    virtual bool soundRowOn(int slot, int row) const = 0;
    virtual void setSoundRowOn(int slot, int row) = 0;

    // --- Backgrounds: one preview per slot ---
    virtual void setBackgroundName(int slot, const QString& fileName) = 0;
    // Loads the preview; false (preview unchanged) when the picture cannot be loaded.
    virtual bool showBackground(int slot, const QString& path) = 0;

    // --- Colour theme list ---
    virtual void clearThemes() = 0;
    virtual void addTheme(const QString& name) = 0;
    virtual int themeCount() const = 0;
    // The text of the theme box (written as the theme name by the settings writer).
    virtual QString themeText() const = 0;
    virtual void enableDeleteTheme() = 0;
};

// In-memory settings screen: remembers everything shown on it. Used before the real screen exists
// and in tests, which read its public fields.
struct SettingsScreenMemory : SettingsScreenModel {
    struct SoundRow {
        QString event = QStringLiteral("Event"); // design caption of an event label
        QString file = QStringLiteral("None");   // design caption of a sound label
        bool on = false;
    };
    // Selected option of each group: option arrays by their name (value: index), single options by
    // the name of the selected one (value: -1).
    QHash<QString, int> options;
    QHash<QString, int> checks;
    QHash<QString, QString> texts;
    QHash<QString, int> listIndex;
    QHash<QString, bool> enabled;
    QHash<QString, QString> pictures;
    QHash<QString, int> backColors; // "name" or "name(index)"
    QHash<QString, int> foreColors;
    // By slot, slots 0..store::Slot_Count() - 1.
    std::vector<std::array<SoundRow, 11>> soundRows =
        std::vector<std::array<SoundRow, 11>>(std::size_t(store::Slot_Count()));
    std::vector<QString> backgroundNames = std::vector<QString>(std::size_t(store::Slot_Count()));
    std::vector<QString> backgroundPictures = std::vector<QString>(std::size_t(store::Slot_Count()));
    QStringList themes;
    QString themeBoxText;
    bool deleteThemeEnabled = false;

    void selectOption(const QString& name, int index) override;
    void setCheckValue(const QString& name, int value) override { checks[name] = value; }
    // The theme box shows a name only when its list holds it; otherwise it stays as it was.
    void setText(const QString& name, const QString& text) override {
        texts[name] = text;
        if (name == QLatin1String("cboColorThemes") && themes.contains(text)) themeBoxText = text;
    }
    void selectListEntry(const QString& name, int index) override { listIndex[name] = index; }
    void setEnabled(const QString& name, bool on) override { enabled[name] = on; }
    bool loadPicture(const QString& name, const QString& path) override;
    void setBackColor(const QString& name, int index, int colour) override {
        backColors[key(name, index)] = colour;
    }
    void setForeColor(const QString& name, int index, int colour) override {
        foreColors[key(name, index)] = colour;
    }

    int soundRowCount(int slot) const override;
    QString soundEventCaption(int slot, int row) const override { return soundRows.at(slot).at(row).event; }
    void setSoundEventCaption(int slot, int row, const QString& c) override {
        soundRows.at(slot).at(row).event = c;
    }
    void setSoundFileCaption(int slot, int row, const QString& c) override {
        soundRows.at(slot).at(row).file = c;
    }
    bool soundRowOn(int slot, int row) const override { return soundRows.at(slot).at(row).on; }
    void setSoundRowOn(int slot, int row) override { soundRows.at(slot).at(row).on = true; }

    void setBackgroundName(int slot, const QString& name) override { backgroundNames.at(slot) = name; }
    bool showBackground(int slot, const QString& path) override;

    void clearThemes() override { themes.clear(); }
    void addTheme(const QString& name) override { themes << name; }
    int themeCount() const override { return int(themes.size()); }
    QString themeText() const override { return themeBoxText; }
    void enableDeleteTheme() override { deleteThemeEnabled = true; }

    static QString key(const QString& name, int index) {
        return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
    }
};

namespace File_IO {

// The settings screen as the store uses it: the real screen once it has been built; before that (and
// when no factory is installed) an in-memory screen. It stays until the program ends.
SettingsScreenModel& Settings_Screen();
// The real screen, built now through the installed factory if it has not been yet: it is then shown
// everything the in-memory screen was shown, in the same order, as if it had been there from the
// start; its controls' handlers run as they would have, and what they store in the shared variables
// meanwhile is taken back (the program may have changed those since). Without a factory: the
// in-memory screen.
SettingsScreenModel& Build_Settings_Screen();
// Installs the factory that creates the real screen when it is first needed (the store does not own
// it).
void Set_Settings_Screen_Factory(std::function<SettingsScreenModel*()> factory);
// Makes an existing object the settings screen (tests); nullptr forgets the current one, so the
// next access creates a fresh one.
void Set_Settings_Screen(SettingsScreenModel* screen);

} // namespace File_IO

/*
 * Keeps the settings screen reachable before the real one exists. The first access creates an
 * in-memory screen; when a factory is installed, that screen also records each change made through
 * the interface. Building the real screen swaps it in, replays the recorded calls in order and
 * puts the shared state back as it was. One static holder carries the factory, the current screen
 * and the record, and the access functions at the end work on it.
 */
#include "store/settings_screen_model.h"

#include "platform/picture_file.h"
#include "store/sounds_file.h"
#include "store/state_snapshot.h"

#include <memory>
#include <vector>

namespace {

// The pairs of single option buttons that form one group on the settings screen.
QString partnerOf(const QString& name) {
    // Each pair is entered in both directions, so either button finds the other; any other name
    // gives an empty partner.
    static const QHash<QString, QString> partners{
        {QStringLiteral("optSIn"), QStringLiteral("optDIn")},
        {QStringLiteral("optDIn"), QStringLiteral("optSIn")},
        {QStringLiteral("optSOut"), QStringLiteral("optDOut")},
        {QStringLiteral("optDOut"), QStringLiteral("optSOut")},
    };
    return partners.value(name);
}

bool canLoadPicture(const QString& path) {
    return platform::canReadPicture(path);
}

// The in-memory screen that stands in for a real screen not built yet: it answers as the in-memory
// screen does and keeps every call, for the real screen to be shown the same later.
class Settings_Screen_Record : public SettingsScreenMemory {
  public:
    using Call = std::function<void(SettingsScreenModel&)>;
    // Kept in call order, because a later call may build on an earlier one: a theme must be in the
    // list before the theme box can take its name.
    std::vector<Call> calls;

    void selectOption(const QString& name, int index) override {
        SettingsScreenMemory::selectOption(name, index);
        // The capture copies name and index, since the caller's string may be gone by the time of
        // the replay.
        calls.push_back([=](SettingsScreenModel& s) { s.selectOption(name, index); });
    }
    void setCheckValue(const QString& name, int value) override {
        SettingsScreenMemory::setCheckValue(name, value);
        calls.push_back([=](SettingsScreenModel& s) { s.setCheckValue(name, value); });
    }
    void setText(const QString& name, const QString& text) override {
        SettingsScreenMemory::setText(name, text);
        calls.push_back([=](SettingsScreenModel& s) { s.setText(name, text); });
    }
    void selectListEntry(const QString& name, int index) override {
        SettingsScreenMemory::selectListEntry(name, index);
        calls.push_back([=](SettingsScreenModel& s) { s.selectListEntry(name, index); });
    }
    void setEnabled(const QString& name, bool on) override {
        SettingsScreenMemory::setEnabled(name, on);
        calls.push_back([=](SettingsScreenModel& s) { s.setEnabled(name, on); });
    }
    // The loaders report a picture the screen cannot show, so the picture is decoded as the screen
    // would decode it.
    bool loadPicture(const QString& name, const QString& path) override {
        // Recorded before the picture is decoded, so a load that fails here is also repeated on
        // the real screen.
        calls.push_back([=](SettingsScreenModel& s) { s.loadPicture(name, path); });
        if (path.isEmpty()) return SettingsScreenMemory::loadPicture(name, path);
        if (platform::readPicture(path).isNull()) return false;
        pictures[name] = path;
        return true;
    }
    void setBackColor(const QString& name, int index, int colour) override {
        SettingsScreenMemory::setBackColor(name, index, colour);
        calls.push_back([=](SettingsScreenModel& s) { s.setBackColor(name, index, colour); });
    }
    void setForeColor(const QString& name, int index, int colour) override {
        SettingsScreenMemory::setForeColor(name, index, colour);
        calls.push_back([=](SettingsScreenModel& s) { s.setForeColor(name, index, colour); });
    }
    void setSoundEventCaption(int slot, int row, const QString& c) override {
        // The base call comes first: its at() throws for a slot or row out of range, and then
        // nothing is recorded.
        SettingsScreenMemory::setSoundEventCaption(slot, row, c);
        calls.push_back([=](SettingsScreenModel& s) { s.setSoundEventCaption(slot, row, c); });
    }
    void setSoundFileCaption(int slot, int row, const QString& c) override {
        SettingsScreenMemory::setSoundFileCaption(slot, row, c);
        calls.push_back([=](SettingsScreenModel& s) { s.setSoundFileCaption(slot, row, c); });
    }
    void setSoundRowOn(int slot, int row) override {
        SettingsScreenMemory::setSoundRowOn(slot, row);
        calls.push_back([=](SettingsScreenModel& s) { s.setSoundRowOn(slot, row); });
    }
    void setBackgroundName(int slot, const QString& name) override {
        SettingsScreenMemory::setBackgroundName(slot, name);
        calls.push_back([=](SettingsScreenModel& s) { s.setBackgroundName(slot, name); });
    }
    // The answer is not reported, so the picture is decoded only when the screen shows it.
    bool showBackground(int slot, const QString& path) override {
        calls.push_back([=](SettingsScreenModel& s) { s.showBackground(slot, path); });
        return SettingsScreenMemory::showBackground(slot, path);
    }
    void clearThemes() override {
        SettingsScreenMemory::clearThemes();
        calls.push_back([](SettingsScreenModel& s) { s.clearThemes(); });
    }
    void addTheme(const QString& name) override {
        SettingsScreenMemory::addTheme(name);
        calls.push_back([=](SettingsScreenModel& s) { s.addTheme(name); });
    }
    void enableDeleteTheme() override {
        SettingsScreenMemory::enableDeleteTheme();
        calls.push_back([](SettingsScreenModel& s) { s.enableDeleteTheme(); });
    }
};

// `screen` points either into `owned` or at an object that is owned elsewhere. `record` is set
// only while `owned` holds a recording screen, so the two must be given up together.
struct ScreenHolder {
    std::function<SettingsScreenModel*()> factory;
    SettingsScreenModel* screen = nullptr;
    std::unique_ptr<SettingsScreenModel> owned;  // the in-memory screen while it is the model
    Settings_Screen_Record* record = nullptr;    // it, while it stands in for the real screen
};

ScreenHolder& holder() {
    static ScreenHolder h;
    return h;
}

} // namespace

void SettingsScreenMemory::selectOption(const QString& name, int index) {
    // A negative index marks a single button, which has its own entry in `options`. Selecting
    // optSIn removes optDIn and stores optSIn as -1; an option array needs no removal, as its new
    // index overwrites the old one.
    if (index < 0) {
        const QString partner = partnerOf(name);
        if (!partner.isEmpty()) options.remove(partner);
    }
    options[name] = index;
}

int SettingsScreenMemory::soundRowCount(int slot) const { return File_IO::Sound_Row_Count(slot); }

bool SettingsScreenMemory::loadPicture(const QString& name, const QString& path) {
    if (path.isEmpty()) {
        pictures.remove(name);
        return true;
    }
    // A refused path returns before the assignment, so the previous picture stays.
    if (!canLoadPicture(path)) return false;
    pictures[name] = path;
    return true;
}

bool SettingsScreenMemory::showBackground(int slot, const QString& path) {
    // Unlike loadPicture, there is no clearing case here: an empty path is tested like any other.
    if (!canLoadPicture(path)) return false;
    backgroundPictures.at(slot) = path;
    return true;
}

namespace File_IO {

SettingsScreenModel& Settings_Screen() {
    ScreenHolder& h = holder();
    if (!h.screen) {
        // The factory is not run here; its presence only decides whether calls are recorded. A
        // plain in-memory screen created without a factory keeps no calls to replay.
        if (h.factory) {
            auto record = std::make_unique<Settings_Screen_Record>();
            h.record = record.get();
            h.owned = std::move(record);
        } else {
            h.owned = std::make_unique<SettingsScreenMemory>();
        }
        h.screen = h.owned.get();
    }
    return *h.screen;
}

SettingsScreenModel& Build_Settings_Screen() {
    ScreenHolder& h = holder();
    // A current screen without a record is final: it is the built one, one set by
    // Set_Settings_Screen, or a plain in-memory one. A factory installed after that last kind was
    // created therefore has no effect until the screen is reset.
    if (!h.factory || (h.screen && !h.record)) return Settings_Screen();
    // Taken before the factory runs, so changes to the shared state made during construction are
    // undone along with those of the replay.
    const Shared_State kept = Shared_State::Now();
    SettingsScreenModel* built = h.factory();
    // When the factory gives nothing, the holder's screen and record are untouched: recording goes
    // on and a later call tries again.
    if (!built) {
        kept.Restore();
        return Settings_Screen();
    }
    // The record goes only after the screen has taken its place, so whatever the screen's handlers
    // ask of the store meanwhile reaches the screen itself.
    const std::unique_ptr<SettingsScreenModel> record = std::move(h.owned);
    // Stays valid through the replay because the local `record` owns the object until the function
    // returns. It is null when nothing has asked for the screen yet, and then there is nothing to
    // replay.
    const Settings_Screen_Record* calls = h.record;
    // The switch must precede the replay: a handler that calls Settings_Screen() would otherwise
    // append to the list being looped over.
    h.screen = built;
    h.record = nullptr;
    if (calls)
        for (const Settings_Screen_Record::Call& call : calls->calls)
            call(*built);
    kept.Restore();
    return *built;
}

void Set_Settings_Screen_Factory(std::function<SettingsScreenModel*()> factory) {
    // Leaves the current screen as it is; the factory is consulted at the next first access or
    // build.
    holder().factory = std::move(factory);
}

void Set_Settings_Screen(SettingsScreenModel* screen) {
    ScreenHolder& h = holder();
    // The object is not owned, so the caller must keep it alive while it is the screen. References
    // to an earlier in-memory screen end with the reset below.
    h.screen = screen;
    h.owned.reset();
    h.record = nullptr;
}

} // namespace File_IO

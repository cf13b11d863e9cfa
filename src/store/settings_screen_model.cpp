#include "store/settings_screen_model.h"

#include <QImageReader>

#include <memory>

namespace {

// The pairs of single option buttons that form one group on the settings screen.
QString partnerOf(const QString& name) {
    static const QHash<QString, QString> partners{
        {QStringLiteral("optSIn"), QStringLiteral("optDIn")},
        {QStringLiteral("optDIn"), QStringLiteral("optSIn")},
        {QStringLiteral("optSOut"), QStringLiteral("optDOut")},
        {QStringLiteral("optDOut"), QStringLiteral("optSOut")},
    };
    return partners.value(name);
}

bool canLoadPicture(const QString& path) {
    QImageReader reader(path);
    return reader.canRead();
}

struct ScreenHolder {
    std::function<SettingsScreenModel*()> factory;
    SettingsScreenModel* screen = nullptr;
    std::unique_ptr<SettingsScreenModel> owned;
};

ScreenHolder& holder() {
    static ScreenHolder h;
    return h;
}

} // namespace

void SettingsScreenMemory::selectOption(const QString& name, int index) {
    if (index < 0) {
        const QString partner = partnerOf(name);
        if (!partner.isEmpty()) options.remove(partner);
    }
    options[name] = index;
}

bool SettingsScreenMemory::loadPicture(const QString& name, const QString& path) {
    if (path.isEmpty()) {
        pictures.remove(name);
        return true;
    }
    if (!canLoadPicture(path)) return false;
    pictures[name] = path;
    return true;
}

bool SettingsScreenMemory::showBackground(int slot, const QString& path) {
    if (!canLoadPicture(path)) return false;
    backgroundPictures.at(slot) = path;
    return true;
}

namespace File_IO {

SettingsScreenModel& Settings_Screen() {
    ScreenHolder& h = holder();
    if (!h.screen) {
        if (h.factory) h.screen = h.factory();
        if (!h.screen) {
            h.owned = std::make_unique<SettingsScreenMemory>();
            h.screen = h.owned.get();
        }
    }
    return *h.screen;
}

void Set_Settings_Screen_Factory(std::function<SettingsScreenModel*()> factory) {
    holder().factory = std::move(factory);
}

void Set_Settings_Screen(SettingsScreenModel* screen) {
    ScreenHolder& h = holder();
    h.screen = screen;
    h.owned.reset();
}

} // namespace File_IO

// Pictures of every page of the settings screen and of the image-set screen.
#include "image_sets_ui/image_sets_fixture.h"
#include "screenshots/shots.h"
#include "settings_ui/settings_fixture.h"

TEST_F(SettingsScreenTest, EveryPage) {
    Each_Page([&](const QString& name) { shots::Save(*screen, QStringLiteral("settings_") + name + QStringLiteral(".png")); });
}

TEST_F(ImageSetsTest, TheImageSetScreen) {
    Each_View([](frmImageSetup& s, const QString& name) {
        shots::Save(s, QStringLiteral("images_") + name + QStringLiteral(".png"));
    });
}

// Every page of the settings screen shows and can be pictured (the screenshot tool keeps the
// pictures; here they go to the test's temporary folder).
#include "settings_ui/settings_fixture.h"

#include <QDir>

TEST_F(SettingsScreenTest, EveryPageCanBePictured) {
    const QString target = dir.path() + QStringLiteral("/shots");
    QDir().mkpath(target);
    Each_Page([&](const QString& name) {
        QCoreApplication::processEvents();
        const QImage img = screen->grab().toImage();
        ASSERT_FALSE(img.isNull()) << name.toStdString();
        EXPECT_TRUE(img.save(target + QStringLiteral("/settings_") + name + QStringLiteral(".png")))
            << name.toStdString();
    });
}

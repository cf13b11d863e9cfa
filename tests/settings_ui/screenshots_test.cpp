// Pictures of every page of the settings screen. They go to the folder named by
// VANTOREL_SHOTS_DIR when it is set (for looking at them), else into the test's temporary folder.
#include "settings_ui/settings_fixture.h"

#include <QDir>

TEST_F(SettingsScreenTest, EveryPageCanBePictured) {
    const QString target = qEnvironmentVariableIsSet("VANTOREL_SHOTS_DIR")
                               ? qEnvironmentVariable("VANTOREL_SHOTS_DIR")
                               : dir.path() + QStringLiteral("/shots");
    QDir().mkpath(target);
    screen->show();
    screen->ensureActivated();
    const auto shoot = [&](const QString& name) {
        QCoreApplication::processEvents();
        const QImage img = screen->grab().toImage();
        ASSERT_FALSE(img.isNull()) << name.toStdString();
        EXPECT_TRUE(img.save(target + QStringLiteral("/settings_") + name + QStringLiteral(".png")))
            << name.toStdString();
    };
    screen->lblSounds_Click();
    for (const char* c : {"'01", "Killer", "Other"}) {
        screen->Choose_Category(QString::fromLatin1(c));
        screen->Row_Click(G.Sound_Category, 1);
        shoot(QStringLiteral("sounds_") +
              QString::fromLatin1(c).remove(QLatin1Char('\'')).remove(QLatin1Char(' ')));
    }
    screen->lblBackground_Click();
    for (const char* c : {"'01", "Other"}) {
        screen->Choose_Category(QString::fromLatin1(c));
        shoot(QStringLiteral("background_") + QString::fromLatin1(c).remove(QLatin1Char('\'')));
    }
    screen->lblDefaults_Click();
    for (const QString& c : Settings_Rules::Category_Texts()) {
        screen->Choose_Category(c);
        QString name = c;
        shoot(QStringLiteral("defaults_") + name.remove(QLatin1Char('\'')).remove(QLatin1Char(' ')));
    }
}

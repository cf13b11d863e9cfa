// Pictures of the image-set screen. They go to the folder named by VANTOREL_SHOTS_DIR when it is set
// (for looking at them), else into the test's temporary folder.
#include "image_sets_fixture.h"

#include <QImage>

TEST_F(ImageSetsTest, ScreenCanBePictured) {
    const QString target = qEnvironmentVariableIsSet("VANTOREL_SHOTS_DIR")
                               ? qEnvironmentVariable("VANTOREL_SHOTS_DIR")
                               : dir.path() + QStringLiteral("/shots");
    QDir().mkpath(target);
    G.Color_Background = 0xFF0000; // blue title bar
    G.Color_Text = 0xFFFFFF;
    QPointer<frmImageSetup> s = open();
    const auto shoot = [&](const QString& name) {
        QCoreApplication::processEvents();
        const QImage img = s->grab().toImage();
        ASSERT_FALSE(img.isNull()) << name.toStdString();
        EXPECT_TRUE(img.save(target + QStringLiteral("/images_") + name + QStringLiteral(".png")))
            << name.toStdString();
    };
    shoot(QStringLiteral("default_set"));
    s->Choose_Picture(2);
    shoot(QStringLiteral("third_picture"));
    s->Select_Set(0);
    while (s->lstImage->count() > 0)
        s->imgRemove_Click();
    shoot(QStringLiteral("empty_set"));
}

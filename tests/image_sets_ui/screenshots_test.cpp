// The image-set screen shows and can be pictured with a set, a picture chosen and an emptied set
// (the screenshot tool keeps the pictures; here they go to the test's temporary folder).
#include "image_sets_fixture.h"

#include <QImage>

TEST_F(ImageSetsTest, ScreenCanBePictured) {
    const QString target = dir.path() + QStringLiteral("/shots");
    QDir().mkpath(target);
    Each_View([&](frmImageSetup& s, const QString& name) {
        QCoreApplication::processEvents();
        const QImage img = s.grab().toImage();
        ASSERT_FALSE(img.isNull()) << name.toStdString();
        EXPECT_TRUE(img.save(target + QStringLiteral("/images_") + name + QStringLiteral(".png")))
            << name.toStdString();
    });
}

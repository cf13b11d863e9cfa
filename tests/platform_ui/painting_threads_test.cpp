// Large pictures scaled and filled once the system starts no more threads: Qt's painting helpers,
// started and kept beforehand, do the work, and no painting waits for ever. Each case runs in a
// child process that the limit binds alone; one that hangs is ended by an alarm.
#include "platform/ui/painting_threads.h"
#include "support/thread_refusal.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <unistd.h>

namespace {

// Exits 0 when every picture was made.
void Paint_Without_New_Threads(QImage::Format format) {
    platform::ui::keepPaintingThreads();
    if (!Refuse_New_Threads()) ::_exit(2);
    ::alarm(60);
    QImage picture(1920, 1200, format);
    picture.fill(QColor(20, 90, 160));
    for (int round = 0; round < 3; ++round) {
        const QImage scaled = picture.scaled(1280 + round, 800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (scaled.size() != QSize(1280 + round, 800) || scaled.pixelColor(640, 400) != QColor(20, 90, 160))
            ::_exit(3);
        QImage canvas(1600, 1000, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), QColor(200, 40, 40, 128));
        painter.drawImage(canvas.rect(), picture.convertToFormat(QImage::Format_RGB888));
        painter.end();
        if (canvas.pixelColor(800, 500) != QColor(20, 90, 160)) ::_exit(4);
    }
    ::_exit(0);
}

TEST(PaintingThreads, LargePicturesArePaintedWhenNoFurtherThreadCanBeHad) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (!Threads_Can_Be_Refused()) GTEST_SKIP() << "threads cannot be refused to a process here";
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32})
        EXPECT_EXIT(Paint_Without_New_Threads(format), ::testing::ExitedWithCode(0), "") << "format " << format;
}

} // namespace

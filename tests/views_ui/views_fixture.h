/*
 * Builds a temporary program folder and the global colours, locale and screen registry that window
 * tests depend on. SetUp writes the data files before a test creates its window, so the window
 * loads known values, and a test that needs other data changes the files first. TearDown frees
 * closed windows before it clears the registry, the locale and the folder. The free functions send
 * keys and draw tile pictures.
 */
#pragma once
// The statistics, hall of fame and achievements windows' folder: two players with statistics and
// achievements, a list of 37 achievements and thirteen records (one without a holder).
#include "platform/user_locale.h"
#include "players/ui/frm_stats.h"
#include "shell/ui/screens.h"
#include "store/state_colours.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTableWidget>

// Goes straight to the widget without needing focus, and the handler has finished when this
// returns.
inline void press(QWidget* w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
}

// A tile picture: a coloured disc with the number (written as PNG data under the .gif name).
inline void drawPicture(const QString& file, int number, bool locked) {
    QImage img(136, 136, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The remainder keeps the hue inside 0 to 359: number 10 gives 370, which becomes 10.
    p.setBrush(locked ? QColor(150, 150, 150) : QColor::fromHsv((number * 37) % 360, 180, 220));
    p.setPen(QPen(locked ? QColor(90, 90, 90) : QColor(120, 80, 0), 6));
    p.drawEllipse(QRectF(8, 8, 120, 120));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, locked ? QStringLiteral("?") : QString::number(number));
    // The painter has to finish before the image is saved.
    p.end();
    // The format is named because Qt would otherwise choose it from the .gif ending, and it cannot
    // write GIF.
    img.save(file, "PNG");
}

class ViewsTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        G_Colours.Color_Background = 0x5A3A1A;
        G_Colours.Color_Text = 0xFFFFFF;
        writeFile("Players/Players.lst", {"Zoe", "Computer", "Ann", "Player 1"});
        writeFile("Players/Ann.stats", {"'01|Games|Legs Played|12|", "'01|Ave|Points Per Dart|12.5|",
                                        "PintBattle|MPD|Marks Per Dart|3.333|", "Cricket|Games|Games Played|4|"});
        writeFile("Players/Zoe.stats", {"'01|Games|Legs Played|3|", "'01|Ave|Points Per Dart|9|"});
        writeFile("Players/Ann.Achievements", {"01: True", "02: False", "07: True", "38: True"});
        writeFile("Players/Zoe.Achievements", {"02: True", "07: true"});
        QStringList list;
        for (int n = 1; n <= 37; ++n) {
            // Swapping 3 and 7 makes entry and achievement number differ, which exposes code that
            // confuses them.
            const int number = n == 3 ? 7 : (n == 7 ? 3 : n); // achievement 7 sits in entry 3
            list << QStringLiteral("%1|%2|Award %1%3|Description of award %1.|")
                        .arg(number)
                        .arg(n * 5)
                        .arg(number == 2 ? QStringLiteral(" & Co") : QString());
        }
        writeFile("Data/AchievementList.txt", list);
        QStringList records;
        // Values are n * 10 + 0.5, so record 1 holds 10.5 and record 13 holds 130.5.
        for (int n = 1; n <= 13; ++n)
            records << (n == 2 ? QStringLiteral("Record %1||||").arg(n)
                               : QStringLiteral("Record %1|%2|Ann|3-7-2025|").arg(n).arg(n * 10 + 0.5));
        writeFile("Data/Records.txt", records);
        platform::UserLocale l;
        platform::setUserLocale(l);
    }
    void TearDown() override {
        // No event loop runs here, so windows waiting on deleteLater must be flushed by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menus::Clear_Screen_Registry();
        platform::setUserLocale(std::nullopt);
        ProgramFolderTest::TearDown();
    }
    // A cell without an item reads as empty text.
    QString cell(frmStats& w, int k, int row, int col) {
        auto* item = w.grdPlayerStats[size_t(k)]->item(row, col);
        return item ? item->text() : QString();
    }
};

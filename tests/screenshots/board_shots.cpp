// Pictures of the board: the game-screen family's test screen with a plain scoreboard, three darts
// and the hover box, and the board and dart pictures as the program folder ships them (laid out in
// program_pictures/, from where they can be copied over assets/ after a change to their drawing).
#include "board/board_pictures.h"
#include "board_ui/game_screen_fixture.h"
#include "platform/program_folder.h"
#include "screenshots/shots.h"
#include "store/players.h"
#include "store/state_game.h"

#include <QDir>
#include <QFrame>
#include <QLabel>

TEST_F(GameScreenTest, ThreeDartsOnTheBoardAndTheHoverBox) {
    File_IO::Create_INFO_File("Ann", platform::programPath("Darts/Barrels/Assorted/6.gif"),
                              platform::programPath("Darts/Shafts/Solid/1.gif"),
                              platform::programPath("Darts/Flights/Pattern/1.gif"));
    start({"Ann", "Bob", "Computer"});
    // A plain scoreboard: names over their scores, the thrower highlighted.
    auto* board = new QFrame(screen);
    board->setObjectName("scoreboard");
    board->setStyleSheet("#scoreboard { background: rgba(0,0,0,120); border-radius: 14px; }");
    board->setGeometry(40, 100, 860, 560);
    board->show();
    for (int i = 1; i <= G_Game.Number_Of_Players; ++i) {
        QLabel* l = screen->lblPlayer[std::size_t(i)];
        l->setParent(board);
        l->setGeometry(20 + (i - 1) * 280, 20, 260, 60);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(i == 1 ? "color: #101010; background: #ffe680; border-radius: 8px;"
                                : "color: white; background: rgba(255,255,255,40); border-radius: 8px;");
        l->show();
        auto* score = new QLabel(i == 1 ? "441" : "501", board);
        QFont f = l->font();
        f.setPixelSize(120);
        score->setFont(f);
        score->setStyleSheet("color: white;");
        score->setAlignment(Qt::AlignCenter);
        score->setGeometry(20 + (i - 1) * 280, 110, 260, 160);
        score->show();
    }
    auto* round = new QLabel("Round 1   -   Darts thrown this turn: 3", board);
    QFont rf = round->font();
    rf.setPixelSize(30);
    round->setFont(rf);
    round->setStyleSheet("color: #d0e8f0;");
    round->setGeometry(20, 470, 820, 60);
    round->show();
    throwAt(7230, 4230); // T20
    throwAt(7350, 5400); // S20, right of and below the first: beneath it
    throwAt(8400, 3300); // S1
    sendMouse(screen->imgDartBoard, QEvent::MouseMove, boardPixel(10500, 9600));
    shots::Save(*screen, QStringLiteral("board_game_screen.png"));
}

TEST(BoardPictures, TheProgramFolderPictures) {
    const QString out = QDir(shots::Folder()).filePath(QStringLiteral("program_pictures"));
    EXPECT_TRUE(Board_Pictures::Write_All(out));
}

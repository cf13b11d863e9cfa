/*
 * Lists the saved games, shows the chosen one's description, and deletes or opens it. The choice
 * travels through shared state: grdGameSaves_Click turns the grid's row into G_Saves.Selected_Game
 * and Selected_Save, and the buttons, their colours and the delete and open handlers go by
 * Selected_Save, empty meaning no choice. A disabled grid stands for an empty list, its blank rows
 * being filler. Opening closes the window first, then brings up the game's screen and presses its
 * start with G_Saves.Loading_Save set, which tells that start to restore a save.
 */
#include "players/ui/frm_load_game.h"

#include "shell/ui/game_screen.h"
#include "platform/app_error.h"
#include "platform/do_events.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/steps.h"
#include "platform/ui/twips.h"
#include "players/saved_game_table.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu_games.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/wheel.h"
#include "shell/ui/window_parts.h"
#include "store/file_io_basics.h"
#include "store/saves.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_saves.h"

#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>

using namespace platform::ui;

// Ties the "Load Game" entry of the Games menu to a new window each time, so the list is read
// afresh from the saves at each opening.
void Register_Load_Game() {
    Menus::Register_Menu_Opener(Menus::Menu_Kind::Games, QStringLiteral("Load Game"), [] {
        auto* list = new frmLoadGame(G_Game.Current_Form);
        list->centerOnOwner();
        platform::ui::Show_Modal(list);
    });
}

namespace {

const QString kComponent = QStringLiteral("frmLoadGame");
const QColor kGrey(0x80, 0x80, 0x80);

// Sets both palette roles because widgets differ in which one they draw with: labels use
// WindowText, text fields use Text.
void setTextColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

using Menus::Arial;

// Column widths (twips): as designed, and narrower with the scroll bar of a long list.
constexpr int kWide[3] = {2070, 2380, 2600};
// These add up to 6800 twips and leave 235 of the grid's 7035 for the scroll bar; the wide ones
// add up to 7050 and fill it.
constexpr int kNarrow[3] = {2000, 2300, 2500};
// Serves three ends: the row height, the number of blank rows in an empty list, and the length
// above which the scroll bar appears.
constexpr int kDesignRows = 5;

} // namespace

// ---- The grid -----------------------------------------------------------------------------------

Saves_Grid::Saves_Grid(QWidget* parent) : QTableWidget(parent) {
    // A read-only list in which a click picks a whole row and one row at a time. Both scroll bars
    // start off; the window turns the vertical one on for a long list.
    setColumnCount(3);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setFont(Arial(14));
    setStyleSheet(QStringLiteral("QTableWidget { background: white; gridline-color: #c0c0c0; color: black; }"
                                 "QTableWidget::item:selected { background: #2b5fb4; color: white; }"
                                 "QTableWidget:disabled { background: #efefef; }"));
}

// ---- The window ---------------------------------------------------------------------------------

frmLoadGame::frmLoadGame(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmLoadGame"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    KeyPreview = true;
    setWidth(7980);
    setHeight(6975);
    setCursor(programCursor());

    lblTileBack = new QLabel(this);
    lblTileBack->setAutoFillBackground(true);
    placeTwips(lblTileBack, 0, 0, 7980, 735);
    lblTitleText = new QLabel(QStringLiteral("Load Game"), this);
    lblTitleText->setFont(Arial(26.25));
    lblTitleText->setAlignment(Qt::AlignCenter);
    placeTwips(lblTitleText, 0, 0, 7980, 735);
    makeDragHandle(lblTitleText);
    lblClose = new CloseCross(this);
    placeTwips(lblClose, 7380, 120, 435, 435);

    auto heading = [this](const QString& text, int left, int top) {
        auto* l = new QLabel(text, this);
        l->setFont(Arial(15.75));
        setTextColour(l, Qt::black);
        placeTwips(l, left, top, 2200, 400);
        return l;
    };
    lblGame = heading(QStringLiteral("Game"), 480, 1080);
    lblDate = heading(QStringLiteral("Date"), 3240, 1080);
    lblTime = heading(QStringLiteral("Time"), 5520, 1080);

    grdGameSaves = new Saves_Grid(this);
    placeTwips(grdGameSaves, 480, 1440, 7035, 2310);

    lblImagesTitle = heading(QStringLiteral("Description"), 480, 4080);
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setReadOnly(true);
    txtDescription->setFont(Arial(15.75));
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescription->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    placeTwips(txtDescription, 480, 4515, 7035, 960);

    Open = makeShapeButton(this, 480, 5760, 1485, 735, QStringLiteral("Open"));
    Cancel = makeShapeButton(this, 3195, 5760, 1575, 735, QStringLiteral("Cancel"));
    Delete = makeShapeButton(this, 6030, 5760, 1485, 735, QStringLiteral("Delete"));
    Rest_Shapes();

    connect(Open.click, &ClickLabel::clicked, this, &frmLoadGame::lblOpen_Click);
    connect(Cancel.click, &ClickLabel::clicked, this, &frmLoadGame::lblCancel_Click);
    connect(Delete.click, &ClickLabel::clicked, this, &frmLoadGame::lblDelete_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmLoadGame::lblClose_Click);
    // Covers a selection changed by the user. The code's own selections are made with the grid's
    // signals blocked, so they do not come back through here.
    connect(grdGameSaves, &QTableWidget::itemSelectionChanged, this, [this] {
        if (grdGameSaves->currentRow() >= 0) grdGameSaves_Click();
    });

    // Hover colours of the three buttons.
    onMouseMove(Open.click, [this] {
        Rest_Shapes();
        // Open and Delete light up only while a save is chosen, so a button that would do nothing
        // does not look active.
        if (!G_Saves.Selected_Save.isEmpty()) Open.shape->setFillColor(buttonHoverColor());
        Caption_Colours();
    });
    onMouseMove(Delete.click, [this] {
        Rest_Shapes();
        if (!G_Saves.Selected_Save.isEmpty()) Delete.shape->setFillColor(dangerHoverColor());
        Caption_Colours();
    });
    onMouseMove(Cancel.click, [this] {
        Rest_Shapes();
        Cancel.shape->setFillColor(buttonHoverColor());
        Caption_Colours();
    });
    onMouseMove(this, [this] {
        Rest_Shapes();
        lblClose->setHot(false);
        Caption_Colours();
    });
    // In a scrolling widget the pointer events go to the viewport, so the hover hook is set there
    // and not on the widget itself.
    onMouseMove(txtDescription->viewport(), [this] {
        Rest_Shapes();
        Caption_Colours();
    });
    onMouseMove(grdGameSaves->viewport(), [this] {
        Rest_Shapes();
        Caption_Colours();
    });
    onMouseMove(lblTitleText, [this] { lblClose->setHot(false); });

    // Load: the list, and the narrower columns with a scroll bar for a long one (decided once).
    G_Saves.Selected_Game.clear();
    // Cleared before filling, because the choice is shared state and may still hold a save from an
    // earlier opening. Fill_List selects the first row silently; Form_Activate then makes it the
    // actual choice.
    G_Saves.Selected_Save.clear();
    Fill_List();
    // Five saves still fit; a sixth brings the scroll bar and the narrow columns. The blank rows
    // of an empty list do not count, as the grid is disabled then.
    const bool longList = grdGameSaves->isEnabled() && grdGameSaves->rowCount() > kDesignRows;
    for (int c = 0; c < 3; ++c) grdGameSaves->setColumnWidth(c, px(longList ? kNarrow[c] : kWide[c]));
    if (longList) grdGameSaves->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Caption_Colours();
    Menus::Hook_Grid_Wheel(grdGameSaves);
}

frmLoadGame::~frmLoadGame() {
    // The hook is released only if it still belongs to this grid, so another window's hook is left
    // alone. Needed here as well as in Form_Unload, for a window destroyed without being unloaded.
    if (Menus::Wheel_Hooked() == grdGameSaves) Menus::Unhook_Wheel();
}

void frmLoadGame::Form_Unload(bool& cancel) {
    // The base class decides first whether the unload goes ahead; a refused one keeps the window
    // open, and its wheel must go on working.
    Form::Form_Unload(cancel);
    if (!cancel && Menus::Wheel_Hooked() == grdGameSaves) Menus::Unhook_Wheel();
}

void frmLoadGame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fromBgr(0xD4D4D4));
    p.setPen(QColor(90, 90, 90));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmLoadGame::Rest_Shapes() {
    Open.shape->setFillColor(Qt::white);
    Cancel.shape->setFillColor(Qt::white);
    Delete.shape->setFillColor(Qt::white);
}

void frmLoadGame::Caption_Colours() {
    // A button's caption takes its colour from its style sheet, which outranks the palette. This runs
    // at every pointer move over the buttons: a sheet is set (and the caption polished) only when its
    // colour changes.
    const auto colour = [](QLabel* caption, const QColor& c) {
        const QString sheet = QStringLiteral("color: %1; background: transparent;").arg(c.name());
        if (caption->styleSheet() != sheet) caption->setStyleSheet(sheet);
    };
    const QColor c = G_Saves.Selected_Save.isEmpty() ? kGrey : QColor(Qt::black);
    colour(Open.caption, c);
    colour(Delete.caption, c);
    colour(Cancel.caption, Qt::black);
}

void frmLoadGame::Fill_List() {
    try {
        // Emptying the grid and selecting row 0 would otherwise fire itemSelectionChanged and run
        // grdGameSaves_Click on a half-built list. Selected_Row thus also survives a refill, which
        // lblDelete_Click relies on.
        const QSignalBlocker quiet(grdGameSaves);
        grdGameSaves->hide();
        grdGameSaves->clearContents();
        grdGameSaves->setRowCount(0);
        const File_IO::Save_Listing listing = File_IO::List_Saves();
        if (!listing.rows.empty()) {
            grdGameSaves->setRowCount(int(listing.rows.size()));
            int r = 0;
            for (const File_IO::Save_Row& row : listing.rows) {
                auto* game = new QTableWidgetItem(row.game);
                game->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                auto* date = new QTableWidgetItem(row.date);
                date->setTextAlignment(Qt::AlignCenter);
                auto* time = new QTableWidgetItem(row.time);
                time->setTextAlignment(Qt::AlignCenter);
                // The table takes ownership of each item set into it and deletes it when the
                // contents are cleared.
                grdGameSaves->setItem(r, 0, game);
                grdGameSaves->setItem(r, 1, date);
                grdGameSaves->setItem(r, 2, time);
                ++r;
            }
            // Enabled again explicitly, as an earlier fill may have found no saves and disabled
            // the grid.
            grdGameSaves->setEnabled(true);
            grdGameSaves->selectRow(0);
        } else {
            grdGameSaves->setRowCount(kDesignRows);
            grdGameSaves->setEnabled(false);
        }
        // Five rows share the grid's height. With 15 twips to a pixel, 2310 gives 154 pixels, 154
        // / 5 is 30, less one is 29, so five rows take 145 and fit.
        const int rowHeight = px(2310) / kDesignRows - 1;
        for (int r = 0; r < grdGameSaves->rowCount(); ++r) grdGameSaves->setRowHeight(r, rowHeight);
        grdGameSaves->show();
    } catch (const AppError& e) {
        Menus::Error_Popup(QStringLiteral("Load_Saves in File_IO"), e.number, e.description);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Load_Saves"), QStringLiteral("File_IO"), e);
    }
}

void frmLoadGame::Form_Activate() {
    lblTileBack->setStyleSheet(QStringLiteral("background: %1;").arg(fromBgr(G_Colours.Color_Background).name()));
    setTextColour(lblTitleText, fromBgr(G_Colours.Color_Text));
    lblClose->setTextColor(fromBgr(G_Colours.Color_Text));
    // Loads the file name and description for the selected row, which Fill_List selected without
    // any signal.
    if (grdGameSaves->isEnabled() && grdGameSaves->rowCount() > 0) grdGameSaves_Click();
    Caption_Colours();
}

void frmLoadGame::selectRow(int row) {
    // Selecting the row and setting the current cell could each fire the selection signal;
    // blocking them and calling the handler once loads the description a single time. The row must
    // exist in the grid.
    grdGameSaves->blockSignals(true);
    grdGameSaves->selectRow(row);
    grdGameSaves->setCurrentCell(row, 0);
    grdGameSaves->blockSignals(false);
    grdGameSaves_Click();
}

void frmLoadGame::grdGameSaves_Click() {
    try {
        int row = grdGameSaves->currentRow();
        // With no current row the first one stands in, but only in an enabled grid; the blank rows
        // of an empty list never become a choice.
        if (row < 0) row = grdGameSaves->rowCount() > 0 && grdGameSaves->isEnabled() ? 0 : -1;
        if (row < 0) return;
        Selected_Row = row;
        auto cell = [this, row](int c) {
            const QTableWidgetItem* item = grdGameSaves->item(row, c);
            return item ? item->text() : QString();
        };
        G_Saves.Selected_Game = cell(0).trimmed();
        if (!G_Saves.Selected_Game.isEmpty()) {
            File_IO::Save_Row saveRow{cell(0), cell(1), cell(2)};
            // The file name is rebuilt from the row's three texts as they stand in the grid, so a
            // change to how the cells are written must keep Save_Row_File_Name working. Only
            // Selected_Game is trimmed.
            G_Saves.Selected_Save = File_IO::Save_Row_File_Name(saveRow);
            const auto path = File_IO::Saved_Game_Path(G_Saves.Selected_Save);
            if (path && File_IO::File_Exists(*path))
                txtDescription->setPlainText(store::Shown_Description(File_IO::Read_Save_Description(*path)));
        }
        // Blocked because this handler also runs from the selection signal and would otherwise
        // call itself.
        grdGameSaves->blockSignals(true);
        grdGameSaves->selectRow(row);
        grdGameSaves->blockSignals(false);
        Caption_Colours();
    } catch (const AppError& e) {
        Menus::Error_Popup(QStringLiteral("grdGameSaves_Click in frmLoadGame"), e.number, e.description);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("grdGameSaves_Click"), kComponent, e);
    }
}

void frmLoadGame::lblDelete_Click() {
    if (G_Saves.Selected_Save.isEmpty()) return;
    try {
        // The question's wait may close the list: the runner stops there.
        platform::ui::Run_Steps(
            *this,
            {[] {
                 G_Popup.Message_Text = QStringLiteral("Are you sure you want to Delete game save\r\n") + G_Saves.Selected_Save +
                                  QStringLiteral("?");
                 // Yields true for Yes alone, so any other answer leaves the file in place.
                 return Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("Delete Save"), Message_Kind::Yes_No,
                                             QStringLiteral("Yellow"), 14) == Popup_Answer::Yes;
             },
             [] {
                 // Uses shared state only, not the window. A missing file raises error 53 and a
                 // failed removal error 75; both are reported below, and the refill is skipped, so
                 // the list keeps the row.
                 const auto path = File_IO::Saved_Game_Path(G_Saves.Selected_Save);
                 if (!path || !QFile::exists(*path))
                     throw AppError(53, QStringLiteral("lblDelete_Click"),
                                    QStringLiteral("File not found: ") + G_Saves.Selected_Save);
                 if (!QFile::remove(*path))
                     throw AppError(75, QStringLiteral("lblDelete_Click"),
                                    QStringLiteral("The saved game could not be deleted: ") + G_Saves.Selected_Save);
                 platform::doEvents();
             },
             [this] {
                 txtDescription->clear();
                 // Cleared before the refill, so that if no saves are left, Open and Delete turn
                 // grey and do nothing.
                 G_Saves.Selected_Save.clear();
                 Fill_List();
                 Delete.shape->setFillColor(Qt::white);
                 if (!grdGameSaves->isEnabled()) {
                     Caption_Colours();
                     return;
                 }
                 // Keeps the selection at the same place: after deleting row 2 of six, row 2 is
                 // now the save that followed it; after deleting the last one, row 5, the choice
                 // becomes row 4. The enabled grid guarantees at least one row.
                 const int row = std::min(Selected_Row, grdGameSaves->rowCount() - 1);
                 selectRow(row);
                 grdGameSaves->scrollToItem(grdGameSaves->item(row, 0), QAbstractItemView::PositionAtTop);
                 Caption_Colours();
             }});
    } catch (const AppError& e) {
        Menus::Error_Popup(QStringLiteral("lblDelete_Click in frmLoadGame"), e.number, e.description);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblDelete_Click"), kComponent, e);
    }
}

void frmLoadGame::lblOpen_Click() {
    if (G_Saves.Selected_Save.isEmpty()) return;
    // The list closes first; everything after this runs with it closed.
    Unload();
    // From here on only locals and shared state are used, no member of the closed window. The
    // copies are needed because opening another screen may change the shared choice; the save's
    // name is written back before the start.
    const QString word = G_Saves.Selected_Game;
    const QString save = G_Saves.Selected_Save;
    // Set before any screen is opened; each way out below has to clear it, or a later ordinary
    // start would be taken for a load.
    G_Saves.Loading_Save = true;
    const auto kind = store::Saved_Game_Kind_Of(word);
    if (!kind) {
        G_Saves.Loading_Save = false;
        Menus::Message_Popup(QStringLiteral("This saved game belongs to no game of this program."),
                             QStringLiteral("Load Game"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
        return;
    }
    const QString gameBefore = G_Game.Current_Game;
    // Changed before looking for the screen; the old value is kept so that it can be put back if
    // the user stays with the running game.
    G_Game.Current_Game = kind->caption;
    GameScreen* screen = Menus::Current_Game_Screen();
    if (!screen || screen->Name() != kind->screen) {
        // Another screen is current: the game's screen is opened through the Games menu.
        QPointer<GameScreen> before(screen);
        // The cast is unchecked and relies on the Games menu's window being a frmMenuGames.
        auto& menu = static_cast<frmMenuGames&>(Menus::Menu_Window(Menus::Menu_Kind::Games));
        menu.lblGameSelect_Click(menu.Game_Item(kind->menu_item));
        screen = Menus::Current_Game_Screen();
        if (before && screen == before && before->Game_Running()) {
            // The user chose to go on with the running game when asked.
            G_Game.Current_Game = gameBefore;
            G_Saves.Loading_Save = false;
            return;
        }
    }
    // Checked again because the menu may have failed to bring up the right screen; starting
    // another game's screen with this save must not happen.
    if (!screen || screen->Name() != kind->screen) {
        G_Saves.Loading_Save = false;
        Menus::Message_Popup(QStringLiteral("The ") + kind->menu_item + QStringLiteral(" game could not be opened."),
                             QStringLiteral("Load Game"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
        return;
    }
    // The start may close the screen while it runs; the guard shows that afterwards, and nothing
    // more is done then.
    QPointer<GameScreen> game(screen);
    G_Saves.Loading_Save = true;
    G_Saves.Selected_Save = save;
    screen->lblStart_Click();
    if (!game) return;
    // START restores the game and clears the flag; a save it refused (the flag still set) started
    // nothing, and the user has been told why.
    const bool started = !G_Saves.Loading_Save && G_Game.Game_In_Progress;
    G_Saves.Loading_Save = false;
    if (!started) return;
    // The old files are forgotten before the opened one is remembered; the other way round, the
    // new entry would be lost too. The local copy of the name is used, whatever the start did to
    // the shared one.
    File_IO::Forget_Save_Files();
    if (const auto path = File_IO::Saved_Game_Path(save)) File_IO::Remember_Save_File(*path);
    Menus::Update_Settings_Arrow();
    if (frmHeader* header = Menus::Header()) header->Start_Game_Clock();
}

bool frmLoadGame::Form_KeyDown(QKeyEvent& key) {
    // Escape closes the list without opening anything. True marks the key as handled; other keys
    // are passed on with false.
    if (key.key() == Qt::Key_Escape) {
        Unload();
        return true;
    }
    return false;
}

#include "moc_frm_load_game.cpp"

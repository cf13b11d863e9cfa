/*
 * Opens the three View menu windows and runs the statistics window, a row of four like panels. The
 * constructor builds the panels and fills their boxes with nothing chosen. A choice in either box
 * of a panel goes through Panel_Choice to Load_Stats, which finds the player's statistics file,
 * has players::Stats_Rows pick out the category's lines and writes them to that panel's grid.
 * Handlers are told their panel by its number, counted from 1, so a choice in one panel leaves the
 * other grids alone.
 */
#include "players/ui/frm_stats.h"

#include "shell/ui/board_controls.h"
#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "players/stats_view.h"
#include "players/ui/frm_achievements.h"
#include "players/ui/frm_records.h"
#include "shell/ui/help.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "shell/ui/window_parts.h"
#include "store/file_io_basics.h"
#include "store/player_files.h"
#include "store/players.h"
#include "store/players_box.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_popup.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalBlocker>

using namespace platform::ui;

// Each opener runs when its menu item is chosen, so it makes a fresh window every time and takes
// as owner the form that is current then, not the one at start-up.
void Install_View_Screens() {
    Menus::Register_Menu_Opener(Menus::Menu_Kind::View, QStringLiteral("Stats"), [] {
        auto* w = new frmStats(G_Game.Current_Form);
        w->centerOnOwner();
        Show_Modal(w);
    });
    Menus::Register_Menu_Opener(Menus::Menu_Kind::View, QStringLiteral("Records"), [] {
        auto* w = new frmRecords(G_Game.Current_Form);
        w->centerOnOwner();
        Show_Modal(w);
    });
    Menus::Register_Menu_Opener(Menus::Menu_Kind::View, QStringLiteral("Chevos"), [] {
        auto* w = new frmAchievements(G_Game.Current_Form);
        w->centerOnOwner();
        Show_Modal(w);
    });
}

namespace {

using Menus::Arial;
using Menus::Set_Label_Colour;

// The panels' back: a darker wash over the window's picture.
class Stats_Panel : public QFrame {
public:
    explicit Stats_Panel(QWidget* parent) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        // An alpha of 235 out of 255 lets a little of the window's picture show through.
        g.setColorAt(0, QColor(20, 48, 92, 235));
        g.setColorAt(1, QColor(8, 22, 48, 235));
        p.setBrush(g);
        using platform::ui::dpF;
        p.setPen(QPen(QColor(200, 170, 90), dpF(2)));
        // The pen is two units wide and straddles its path, so the path runs one unit inside the
        // panel; on the very edge the outer half of the line would be cut off.
        p.drawRoundedRect(QRectF(rect()).adjusted(dpF(1), dpF(1), -dpF(1), -dpF(1)), dpF(10), dpF(10));
    }
};

// Left edges in twips, indexed by panel number with entry 0 unused. The step is 6480 and a panel
// is 5895 wide, which leaves 585 between neighbours; the last panel ends at 20040 + 5895 = 25935,
// inside the window's 26475.
constexpr int kPanelLeft[frmStats::kPanels + 1] = {0, 600, 7080, 13560, 20040};

} // namespace

frmStats::frmStats(QWidget* owner) : Form(owner, Qt::Dialog) {
    // The name has to be set before the player lists are read below, because Get_Player_Names and
    // Error_Trap are given objectName().
    setObjectName(QStringLiteral("frmStats"));
    // Qt does not clear the background of such a window first, so paintEvent has to cover the
    // whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    KeyPreview = true;
    setWidth(26475);
    setHeight(12675);
    setCursor(programCursor());

    const Menus::Help_Title title =
        Menus::Build_Help_Title(this, QStringLiteral("Game Statistics"), 26475, QRect(0, 0, 26475, 735),
                                Arial(26.25), Arial(14, true));
    lblTileBack = title.back;
    lblTitleText = title.text;
    lblCircle = title.circle;
    lblHelp = title.help;
    lblClose = new CloseCross(this);
    placeTwips(lblClose, 25875, 120, 435, 435);
    picDecoy = new Focus_Sink(this);

    const QStringList categories = players::Stats_Categories();
    for (int k = 1; k <= kPanels; ++k) {
        auto* panel = new Stats_Panel(this);
        fraP[size_t(k)] = panel;
        placeTwips(panel, kPanelLeft[k], 1200, 5895, 10935);

        auto header = [panel](const QString& text, int top) {
            auto* l = new QLabel(text, panel);
            l->setFont(Arial(20.25, true));
            Set_Label_Colour(l, Qt::white);
            placeTwips(l, 360, top, 5190, 600);
            return l;
        };
        lblGameHeader[size_t(k)] = header(QStringLiteral("Game"), 240);
        auto* game = new QComboBox(panel);
        game->setFont(Arial(26.25));
        game->addItems(categories);
        // Adding entries to an empty box selects the first one; -1 takes that back, so the panel
        // starts without a game. The box is not connected yet, so none of this reaches
        // cboGame_Click.
        game->setCurrentIndex(-1);
        placeTwips(game, 360, 960, 5190, 690);
        cboGame[size_t(k)] = game;

        lblPlayerHeader[size_t(k)] = header(QStringLiteral("Player"), 1920);
        auto* player = new QComboBox(panel);
        player->setFont(Arial(26.25));
        placeTwips(player, 360, 2610, 5190, 690);
        cboPlayer[size_t(k)] = player;

        auto* grid = new QTableWidget(kGridRows, 2, panel);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setFocusPolicy(Qt::NoFocus);
        grid->setFont(Arial(13.5));
        grid->setColumnWidth(0, px(3500));
        grid->setColumnWidth(1, px(1700));
        grid->setStyleSheet(QStringLiteral("QTableWidget { background: white; gridline-color: #c0c0c0; color: black; }"
                                           "QTableWidget::item:selected { background: #2b5fb4; color: white; }"));
        grid->horizontalHeader()->setStretchLastSection(true);
        // The low minimum lets the row height computed next apply even where the style would ask
        // for taller rows.
        grid->verticalHeader()->setMinimumSectionSize(1);
        // The inner height is shared among the rows and rounded down, so all eleven fit without
        // scrolling. An inner height of 428 pixels, for example, gives rows of 38 and leaves 10
        // over.
        grid->verticalHeader()->setDefaultSectionSize((px(6450) - 2 * grid->frameWidth()) / kGridRows);
        // The four grids stand at one height, so their rows line up across the panels.
        placeTwips(grid, 360, 4035, 5190, 6450);
        grdPlayerStats[size_t(k)] = grid;

        // k is captured by value, so each box goes on reporting its own panel after the loop has
        // moved on.
        connect(game, &QComboBox::currentIndexChanged, this, [this, k](int) { cboGame_Click(k); });
        connect(player, &QComboBox::currentIndexChanged, this, [this, k](int) { cboPlayer_Click(k); });
        onMouseMove(panel, [this] { lblClose->setHot(false); });
    }

    connect(lblHelp, &ClickLabel::clicked, this, &frmStats::lblHelp_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmStats::lblClose_Click);
    onMouseMove(this, [this] { lblClose->setHot(false); });
    onMouseMove(lblTitleText, [this] { lblClose->setHot(false); });

    // The player boxes: the listed players, reserved names and Computer left out, sorted, none chosen.
    try {
        // The list passed to Get_Player_Names holds pointers into this array, so the array must
        // outlive that call.
        std::array<store::Plain_Player_Box, kPanels> boxes;
        std::vector<store::Player_Box*> list;
        for (auto& b : boxes) list.push_back(&b);
        int count = kPanels;
        File_IO::Get_Player_Names(objectName(), list, count, true);
        for (int k = 1; k <= kPanels; ++k) {
            // Boxes count from 0 and panels from 1, so panel 1 takes boxes[0].
            QStringList names = boxes[size_t(k - 1)].Items;
            names.sort(Qt::CaseInsensitive);
            // The player box is already connected here. Without the blocker, the automatic
            // selection of the first name and its removal would each run cboPlayer_Click while the
            // window is still being built.
            const QSignalBlocker block(cboPlayer[size_t(k)]);
            cboPlayer[size_t(k)]->addItems(names);
            cboPlayer[size_t(k)]->setCurrentIndex(-1);
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Form_Load"), objectName(), e);
    }
}

void frmStats::paintEvent(QPaintEvent*) {
    // The window's picture: a deep felt-green wash with a faint board ring pattern.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(14, 70, 44));
    g.setColorAt(1, QColor(4, 30, 18));
    p.fillRect(rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 18), platform::ui::dpF(3)));
    const QPointF c(width() / 2.0, height() * 0.6);
    // The radius grows from 60 in steps of 90 up to the window's width. That is more than the
    // distance from the centre to the farthest corner, so the rings reach into every corner.
    for (double r = platform::ui::dpF(60); r < width(); r += platform::ui::dpF(90))
        p.drawEllipse(c, r, r);
}

// Colours are read here and not in the constructor, so a changed theme shows at the next
// activation. The "?" takes the background colour and its circle the text colour, the reverse of
// the title bar, which makes it stand out.
void frmStats::Form_Activate() {
    Menus::Set_Text_Color(lblHelp, Menus::Theme_Color(G_Colours.Color_Background));
    Menus::Set_Text_Color(lblCircle, Menus::Theme_Color(G_Colours.Color_Text));
    Menus::Set_Back_Color(lblTileBack, Menus::Theme_Color(G_Colours.Color_Background));
    Menus::Set_Text_Color(lblTitleText, Menus::Theme_Color(G_Colours.Color_Text));
    lblClose->setTextColor(Menus::Theme_Color(G_Colours.Color_Text));
    Menus::Set_Focus(picDecoy);
}

bool frmStats::Form_KeyDown(QKeyEvent& key) {
    return Menus::Close_Or_Help_Key(this, key, [this] { lblHelp_Click(); });
}

void frmStats::lblHelp_Click() {
    Menus::Show_Help(this);
}

void frmStats::cboGame_Click(int k) {
    Panel_Choice(k);
}

void frmStats::cboPlayer_Click(int k) {
    Panel_Choice(k);
}

// Both boxes of a panel end up here, so the order in which game and player are chosen does not
// matter: the first choice only moves the focus, the second one loads the grid.
void frmStats::Panel_Choice(int k) {
    if (k < 1 || k > kPanels) return;
    // Takes the focus off the box just used, so that further key presses do not change its choice.
    Menus::Set_Focus(picDecoy);
    const QString player = cboPlayer[size_t(k)]->currentText();
    const QString category = cboGame[size_t(k)]->currentText();
    if (!player.isEmpty() && !category.isEmpty()) Load_Stats(player, k, category);
}

// clearContents removes the items but keeps the row count, so the count is set back as well;
// otherwise a grid that had grown for a long category would stay long.
void frmStats::Clear_Grid(int k) {
    QTableWidget* grid = grdPlayerStats[size_t(k)];
    grid->clearContents();
    grid->setRowCount(kGridRows);
}

// The grid is emptied before anything can fail, so each early return leaves an empty grid and not
// the figures of the previous choice. When the file is missing, the user is told, a new one is
// created and loading carries on with it.
void frmStats::Load_Stats(const QString& player, int k, const QString& category) {
    if (k < 1 || k > kPanels) return;
    QTableWidget* grid = grdPlayerStats[size_t(k)];
    Clear_Grid(k);
    try {
        const auto path = store::Player_File_Path(player, store::Player_File::Stats);
        if (!path) return; // a name that cannot name a file has no statistics
        if (!File_IO::File_Exists(*path)) {
            G_Popup.Message_Text = QStringLiteral("Can't find Stats file for ") + player + QStringLiteral(".\r\n\r\nCreating a new one.");
            Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("File Not Found"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
            if (!File_IO::Create_STATS_File(player)) return;
            // Checked again because the read below needs the file to be there, whatever
            // Create_STATS_File reported.
            if (!File_IO::File_Exists(*path)) return;
        }
        const QStringList lines = File_IO::Read_Whole_File(*path, QStringLiteral("Load_Stats"));
        const auto rows = players::Stats_Rows(lines, category);
        // A category with more lines than the grid has rows gets the rows it needs.
        if (int(rows.size()) > grid->rowCount()) grid->setRowCount(int(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r) {
            auto* label = new QTableWidgetItem(rows[r].Label);
            // Label and value share the row's middle, so they read as one line.
            label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            grid->setItem(int(r), 0, label);
            auto* value = new QTableWidgetItem(rows[r].Value);
            bool number = false;
            rows[r].Value.toDouble(&number);
            if (!number) {
                // Numbers in the user's form ("12,5") are numbers too.
                QString probe = rows[r].Value;
                probe.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
            }
            value->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
            // The grid takes ownership of the items, and Clear_Grid deletes them before the next
            // load.
            grid->setItem(int(r), 1, value);
        }
        grid->clearSelection();
        // Row 0 exists even when the category has no lines, since the grid keeps at least eleven
        // rows.
        grid->selectRow(0);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Load_Stats"), objectName(), e);
    }
}

#include "moc_frm_stats.cpp"

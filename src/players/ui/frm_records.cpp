/*
 * Builds a fixed grid of twelve label rows and refills it with the texts of the current page when
 * the page changes. The turn handlers move the page number by one without a check; Show_Page
 * brings it back into range, writes the rows and sets which arrows are visible. The wheel and the
 * arrow keys test that visibility before turning, so the page limits are worked out in one place.
 * The constructor loads the records before it shows page 1 and takes the shared mouse wheel hook
 * last; unloading or destroying the window gives the hook back.
 */
#include "players/ui/frm_records.h"

#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"
#include "platform/ui/controls.h"
#include "players/hall_of_fame.h"
#include "shell/ui/help.h"
#include "shell/ui/wheel.h"
#include "shell/ui/window_parts.h"
#include "store/records_file.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

using namespace platform::ui;

namespace {

using Menus::Sans;
using Menus::Set_Label_Colour;

// Twips, shared by the labels of the constructor and the bands of paintEvent, so text and band
// move together. Row 11 starts at 2370 + 11 * 990 = 13260 and ends at 14040, inside the window
// height of 14475.
constexpr int kRowTop = 2370;
constexpr int kRowStep = 990;
constexpr int kRowHeight = 780;

} // namespace

frmRecords::frmRecords(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmRecords"));
    // Qt skips erasing the background, so paintEvent has to cover the whole rectangle, which its
    // gradient fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    KeyPreview = true;
    setWidth(23520);
    setHeight(14475);
    setCursor(programCursor());

    lblHallOfFame = new QLabel(QStringLiteral("HALL OF FAME"), this);
    lblHallOfFame->setFont(Sans(40, true));
    lblHallOfFame->setAlignment(Qt::AlignCenter);
    Set_Label_Colour(lblHallOfFame, Qt::black);
    placeTwips(lblHallOfFame, 7440, 680, 8640, 1100);

    auto arrow = [this](const QString& glyph, int left) {
        auto* l = new ClickLabel(glyph, this);
        l->setFont(Sans(54));
        l->setAlignment(Qt::AlignCenter);
        // The number holds blue in its high byte, so 0x800000 is navy.
        Set_Label_Colour(l, fromBgr(0x800000));
        placeTwips(l, left, 480, 1440, 1455);
        return l;
    };
    lblPrev = arrow(QStringLiteral("\u25C0"), 7200 - 1000);
    lblNext = arrow(QStringLiteral("\u25B6"), 14840 + 1000);

    for (int i = 0; i < kRows; ++i) {
        const int top = kRowTop + kRowStep * i;
        auto cell = [this, top](int left, int width) {
            auto* l = new QLabel(this);
            l->setFont(Sans(24));
            l->setAlignment(Qt::AlignCenter);
            Set_Label_Colour(l, Qt::white);
            placeTwips(l, left, top, width, kRowHeight);
            return l;
        };
        lblTitle[size_t(i)] = cell(2340, 7035);
        // Rows 1 and 11, counted from 0, have their value cell 30 twips further right than the
        // others.
        lblRecord[size_t(i)] = cell(i == 1 || i == 11 ? 10080 : 10050, 2205);
        lblPlayerName[size_t(i)] = cell(12855, 3390);
        lblDate[size_t(i)] = cell(16980, 4215);
    }

    lblCircle = new Help_Circle(this);
    Set_Label_Colour(lblCircle, fromBgr(0xC00000));
    placeTwips(lblCircle, 240, 165, 555, 555);
    lblHelp = new ClickLabel(QStringLiteral("?"), this);
    lblHelp->setFont(Sans(14, true));
    lblHelp->setAlignment(Qt::AlignCenter);
    Set_Label_Colour(lblHelp, Qt::white);
    placeTwips(lblHelp, 240, 165, 555, 555);
    lblClose = new CloseCross(this);
    lblClose->setTextColor(Qt::black);
    lblClose->setAutoFillBackground(true);
    placeTwips(lblClose, 22800, 240, 435, 435);

    connect(lblPrev, &ClickLabel::clicked, this, &frmRecords::lblPrev_Click);
    connect(lblNext, &ClickLabel::clicked, this, &frmRecords::lblNext_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmRecords::lblHelp_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmRecords::lblClose_Click);
    onMouseMove(this, [this] { lblClose->setHot(false); });
    onMouseMove(lblHallOfFame, [this] { lblClose->setHot(false); });

    Records_Page = 1;
    File_IO::Load_Records();
    Show_Page();
    Menus::Hook_Form_Wheel(this);
}

// Covers a window destroyed without an unload. The comparison leaves the hook alone if another
// window has taken it since.
frmRecords::~frmRecords() {
    if (Menus::Wheel_Hooked() == this) Menus::Unhook_Wheel();
}

void frmRecords::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Background: a warm gold wash, the white frame and the navy stripe inset by 120 twips.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(236, 214, 150));
    g.setColorAt(1, QColor(176, 132, 52));
    p.fillRect(rect(), g);
    p.setPen(QPen(Qt::white, dpF(18)));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so half of its 18 twips is taken off on every side to keep
    // the frame inside the window.
    p.drawRect(QRectF(rect()).adjusted(dpF(9), dpF(9), -dpF(9), -dpF(9)));
    p.setPen(QPen(fromBgr(0x800000), dpF(4)));
    p.drawRect(QRectF(rect()).adjusted(px(120), px(120), -px(120), -px(120)));
    // Row outlines behind the rows.
    p.setPen(QPen(QColor(255, 255, 255, 150), dpF(2)));
    for (int i = 0; i < kRows; ++i) {
        // The band reaches 45 twips beyond the row above and below: 780 + 90 = 870 high, which
        // leaves a gap of 120 in the step of 990.
        const int top = px(kRowTop + kRowStep * i - 45);
        const QRectF band(px(2295), top, px(18945), px(kRowHeight + 90));
        p.setBrush(QColor(20, 30, 80, 200));
        p.drawRoundedRect(band, dpF(12), dpF(12));
    }
}

void frmRecords::Show_Page() {
    // The clamped number is stored back, so that the next turn counts from the page really shown.
    Records_Page = players::Clamp_Records_Page(Records_Page);
    // The loop reads kRows entries without asking for the size, so a short last page must come
    // filled up to twelve; its empty texts wipe the previous page's rows.
    const auto rows = players::Records_Page_Rows(Records_Page);
    for (int i = 0; i < kRows; ++i) {
        const auto& row = rows[size_t(i)];
        lblTitle[size_t(i)]->setText(row.Title);
        lblRecord[size_t(i)]->setText(row.Value);
        lblPlayerName[size_t(i)]->setText(row.Holder);
        lblDate[size_t(i)]->setText(row.Date);
    }
    // With a page count of 2, page 1 shows the next arrow alone and page 2 the previous arrow
    // alone.
    lblPrev->setVisible(Records_Page > 1);
    lblNext->setVisible(Records_Page < players::Records_Page_Count());
}

void frmRecords::lblPrev_Click() {
    --Records_Page;
    Show_Page();
}

void frmRecords::lblNext_Click() {
    ++Records_Page;
    Show_Page();
}

void frmRecords::Mouse_Wheel(int Notches) {
    // isHidden tells what Show_Page decided, whereas isVisible would also be false while the
    // window itself is not on screen.
    if (Notches > 0 && !lblPrev->isHidden()) lblPrev_Click();
    else if (Notches < 0 && !lblNext->isHidden()) lblNext_Click();
}

void frmRecords::lblHelp_Click() {
    Menus::Show_Help(this);
}

bool frmRecords::Form_KeyDown(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Escape:
        Unload();
        return true;
    case Qt::Key_Left:
        // The key counts as handled even when there is no page to turn to.
        if (!lblPrev->isHidden()) lblPrev_Click();
        return true;
    case Qt::Key_Right:
        if (!lblNext->isHidden()) lblNext_Click();
        return true;
    case Qt::Key_F1:
        lblHelp_Click();
        return true;
    default:
        return false;
    }
}

void frmRecords::Form_Unload(bool& cancel) {
    // The base class runs first because it may set cancel; a window that stays open keeps its
    // wheel hook.
    Form::Form_Unload(cancel);
    if (!cancel && Menus::Wheel_Hooked() == this) Menus::Unhook_Wheel();
}

#include "moc_frm_records.cpp"

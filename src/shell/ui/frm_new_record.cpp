/*
 * Steps through the record announcements fetched when the window is built, while a 100 ms timer
 * keeps the border lights moving. Each side holds three strips in the same place, and the movement
 * comes only from changing which of them is visible. A click on the glyph moves index_ on through
 * lines_ and closes the popup past the end; the keys close it from any line. Clicks, keys and
 * ticks still arrive during the waited sound of the first activation, so both ways out go through
 * Close_Popup, which puts off the unloading while activating_ is set.
 */
#include "shell/ui/frm_new_record.h"

#include "platform/ui/app_look.h"
#include "platform/ui/steps.h"
#include "platform/ui/twips.h"
#include "shell/endgame_services.h"
#include "shell/game_over_table.h"
#include "shell/ui/endgame_pictures.h"
#include "store/sound_requests.h"
#include "store/state_records.h"
#include "store/state_sounds.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

using namespace platform::ui;

namespace {

// Twips between neighbouring lights of a strip. It has to stay three times kLightShift: a third
// step then puts the lights exactly where the first strip has them, and the run repeats without a
// jump.
constexpr int kLightSpacing = 720;
constexpr int kLightShift = 240; // a third of the spacing

// The panel the record text stands in (twips).
constexpr int kPanelLeft = 1140, kPanelTop = 3000, kPanelWidth = 10575, kPanelHeight = 2895;
// Show_Line starts each record at this size and goes down towards kSmallestRecordFont.
constexpr double kRecordFontSize = 48;
constexpr double kSmallestRecordFont = 16;

QFont recordFont(double points) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(true);
    f.setItalic(true);
    return f;
}

// The glyph of the popup: a cross ("r") or an arrow pointing right ("4"), black on the badge.
class RecordGlyph : public ClickLabel {
  public:
    using ClickLabel::ClickLabel;

  protected:
    // Takes the place of the label's own painting, so the text is never seen as text: "4" selects
    // the arrow and anything else the cross. Set_Glyph relies on this pairing.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
        QPen pen(Qt::black, std::max(2.5, r.width() / 7), Qt::SolidLine, Qt::SquareCap);
        p.setPen(pen);
        if (text() == QLatin1String("4")) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            QPainterPath arrow;
            const double cy = r.center().y();
            // The shaft takes 28 percent of the height and reaches the middle; the head takes 84
            // percent there and narrows to its tip at the right edge.
            arrow.moveTo(r.left(), cy - r.height() * 0.14);
            arrow.lineTo(r.center().x(), cy - r.height() * 0.14);
            arrow.lineTo(r.center().x(), r.top() + r.height() * 0.08);
            arrow.lineTo(r.right(), cy);
            arrow.lineTo(r.center().x(), r.bottom() - r.height() * 0.08);
            arrow.lineTo(r.center().x(), cy + r.height() * 0.14);
            arrow.lineTo(r.left(), cy + r.height() * 0.14);
            arrow.closeSubpath();
            p.drawPath(arrow);
        } else {
            const QRectF x =
                r.adjusted(r.width() * 0.12, r.height() * 0.12, -r.width() * 0.12, -r.height() * 0.12);
            p.drawLine(x.topLeft(), x.bottomRight());
            p.drawLine(x.bottomLeft(), x.topRight());
        }
    }
};

} // namespace

frmNewRecord::LightStrip::LightStrip(QWidget* parent, bool horizontal, int shiftTwips)
    : QWidget(parent), horizontal_(horizontal), shift_(shiftTwips) {
    // The strips lie over the badge, which is the drag handle, so a press on the border has to
    // pass through them to reach it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void frmNewRecord::LightStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), fromBgr(0xC00000));
    const int length = horizontal_ ? width() : height();
    const double across = horizontal_ ? height() : width();
    // The lights take 62 percent of the strip's thickness, which leaves the blue ground showing
    // around them.
    const double d = across * 0.62;
    const int shift = px(shift_);
    const int spacing = px(kLightSpacing);
    // The double modulo brings a negative shift into 0 to spacing - 1, since % keeps the sign in
    // C++. In twips, a shift of -240 gives 480 and, with the quarter spacing of 180, a first light
    // at 660; -480 gives 420 and 0 gives 180. A negative shift per strip thus runs the lights
    // towards the start of the side, a positive one towards its end.
    for (int pos = ((shift % spacing) + spacing) % spacing + spacing / 4; pos < length; pos += spacing) {
        const QPointF c = horizontal_ ? QPointF(pos, across / 2) : QPointF(across / 2, pos);
        QRadialGradient g(c, d / 2);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.7, Qt::white);
        g.setColorAt(1, QColor(255, 255, 200, 120));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, d / 2, d / 2);
    }
}

frmNewRecord::frmNewRecord(QWidget* owner) : Form(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("frmNewRecord"));
    setWindowTitle(QStringLiteral("New Record"));
    KeyPreview = true;
    setCursor(programCursor());
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);

    // Siblings stack in the order they are created, so the badge comes first and the strips,
    // panel, border, text and glyph lie over it.
    imgBadge = new QLabel(this);
    imgBadge->setPixmap(Endgame::Pictures::Record_Badge(px(kDesignWidth), px(kDesignHeight)));
    placeTwips(imgBadge, 0, 0, kDesignWidth, kDesignHeight);
    makeDragHandle(imgBadge);

    // Lights run anticlockwise: to the left along the top, down the left side, to the right along
    // the bottom and up the right side.
    for (int k = 0; k < 3; ++k) {
        picT[k] = new LightStrip(this, true, -k * kLightShift);
        placeTwips(picT[k], 190, 180, 12480, 230);
        picB[k] = new LightStrip(this, true, k * kLightShift);
        placeTwips(picB[k], 190, 6660, 12480, 230);
        picL[k] = new LightStrip(this, false, k * kLightShift);
        placeTwips(picL[k], 190, 180, 240, 6700);
        picR[k] = new LightStrip(this, false, -k * kLightShift);
        placeTwips(picR[k], 12430, 180, 240, 6700);
        // One strip per side is visible from the start, because Timer1_Timer does nothing without
        // a visible top strip. The first tick brings all four sides to strip 1, and from then on
        // they change together.
        picT[k]->setVisible(k == 0);
        picB[k]->setVisible(k == 0);
        picL[k]->setVisible(k == 0);
        picR[k]->setVisible(k == 1);
    }

    lblChange = new QLabel(this);
    lblChange->setAutoFillBackground(true);
    QPalette pp = lblChange->palette();
    pp.setColor(QPalette::Window, fromBgr(0x400000));
    lblChange->setPalette(pp);
    placeTwips(lblChange, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);

    shpBorder = new Shape(this);
    static_cast<Shape*>(shpBorder)->setFillColor(Qt::transparent);
    static_cast<Shape*>(shpBorder)->setBorderColor(Qt::white);
    placeTwips(shpBorder, 1210, 3060, 10420, 2760);

    lblRecord = new QLabel(this);
    lblRecord->setTextFormat(Qt::PlainText);
    lblRecord->setAlignment(Qt::AlignCenter);
    lblRecord->setFont(recordFont(kRecordFontSize));
    QPalette rp = lblRecord->palette();
    rp.setColor(QPalette::WindowText, Qt::white);
    lblRecord->setPalette(rp);

    lblClose = new RecordGlyph(this);
    placeTwips(lblClose, 11850, 450, 540, 540);
    connect(lblClose, &ClickLabel::clicked, this, &frmNewRecord::lblClose_Click);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmNewRecord::Timer1_Timer);

    // Loading: the first line, the glyph for one or more lines.
    lines_ = Endgame::Record_Announcements();
    index_ = 0;
    Show_Line();
    // An empty list also gets the cross, so the first click closes the popup.
    Set_Glyph(lines_.size() <= 1);
    Timer1->start();
    FirstTime = true;
    centerOnOwner();
}

void frmNewRecord::Set_Glyph(bool last) {
    lblClose->setText(last ? QStringLiteral("r") : QStringLiteral("4"));
    lblClose->setToolTip(last ? QStringLiteral("Close") : QStringLiteral("Next record"));
    lblClose->update();
}

// Shows the line at index_, or an empty label when there is none, in the largest size that fits.
// Starting again from the full size gives a short record after a long one its large letters back.
void frmNewRecord::Show_Line() {
    const QString text = index_ < lines_.size() ? lines_[index_] : QString();
    // Lines end with CR LF in the announcements; a label breaks on the LF alone.
    lblRecord->setText(QString(text).remove(QLatin1Char('\r')));
    // The text keeps to the panel: a line too wide for it is set in a smaller size.
    double size = kRecordFontSize;
    lblRecord->setFont(recordFont(size));
    // Leaves a margin of 200 twips at the left and right and 100 at the top and bottom, as the
    // text is centred in the panel.
    const int room = px(kPanelWidth - 400), roomHigh = px(kPanelHeight - 200);
    auto fits = [&] {
        const QSize s = QFontMetrics(lblRecord->font()).size(0, lblRecord->text());
        return s.width() <= room && s.height() <= roomHigh;
    };
    // Tries 48, 47, 46 and so on. At 16 it stops even if the text is still too large, which bounds
    // the loop.
    while (!fits() && size > kSmallestRecordFont) {
        size -= 1;
        lblRecord->setFont(recordFont(size));
    }
    placeTwips(lblRecord, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    lblRecord->raise();
}

int frmNewRecord::Visible_Strip(const std::array<LightStrip*, 3>& side) {
    // isHidden tells whether the strip itself was hidden, so the answer also holds while the whole
    // window is out of sight; isVisible would then be false for every strip.
    for (int k = 0; k < 3; ++k)
        if (side[k] && !side[k]->isHidden()) return k;
    return -1;
}

void frmNewRecord::Timer1_Timer() {
    // The top side decides for all four, so no separate step counter is kept: 0, 1, 2, then 0
    // again.
    const int now = Visible_Strip(picT);
    if (now == -1) return;
    const int next = (now + 1) % 3;
    for (auto* side : {&picT, &picB, &picL, &picR})
        for (int k = 0; k < 3; ++k)
            (*side)[k]->setVisible(k == next);
}

void frmNewRecord::Form_FirstActivate() {
    // Set before the waited sound starts, so that a close during the wait only hides the window
    // and does not unload it under the running step.
    activating_ = true;
    platform::ui::Run_Steps(*this, {[&] {
                                        if (!G_Sounds.Mute_Sounds)
                                            File_IO::Play_Sound(QStringLiteral("Other"),
                                                                QStringLiteral("Set Record"), true);
                                    },
                                    [&] {
                                        // Has to be cleared before Close_Popup is called, which
                                        // would otherwise only hide the window again and never
                                        // unload it.
                                        activating_ = false;
                                        if (closePending_) Close_Popup();
                                    }});
}

void frmNewRecord::lblClose_Click() {
    if (closing_ || closePending_) return;
    ++index_;
    if (index_ < lines_.size()) {
        Show_Line();
        Set_Glyph(index_ == lines_.size() - 1);
        return;
    }
    lblRecord->clear();
    G_Records.New_Record_Count = 0;
    // The "Set Record" sound may still be playing here. The flag is cleared along with it, because
    // the game screens refuse input for as long as it is set.
    Endgame::Stop_Main_Player();
    G_Sounds.Sound_Playing = false;
    Close_Popup();
}

// Skips any records not yet shown. Unlike the last click on the glyph, this leaves the sound and
// Sound_Playing alone. The closing keys return true even when a close is already under way, so a
// repeated press has no further effect.
bool frmNewRecord::Form_KeyDown(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!closing_ && !closePending_) {
            lblRecord->clear();
            G_Records.New_Record_Count = 0;
            Close_Popup();
        }
        return true;
    default:
        return false;
    }
}

void frmNewRecord::Close_Popup() {
    if (activating_) {
        // Inside the wait of the popup's own activation: out of sight now, unloaded after the wait.
        closePending_ = true;
        hide();
        return;
    }
    // Set before Unload, so that a click or key arriving during the unloading finds the popup
    // closing and does nothing.
    closing_ = true;
    Timer1->stop();
    Unload();
}

#include "moc_frm_new_record.cpp"

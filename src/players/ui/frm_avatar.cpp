/*
 * Runs the avatar editor as a chain from pointer events to a saved picture. Avatar_Display and
 * Crop_Frame turn Qt mouse events into twips and a button mask and pass them to frmAvatar, which
 * keeps the pan offset, the frame's place and the press points. Changes reach the Canvas in
 * picture pixels; after a load, a finished drag or a released slider, Crop_To_Preview cuts the
 * framed part into Preview. A picture has to be loaded before panning or zooming does anything,
 * and lblSave_Click saves Preview, not the canvas, so a change that skips the crop would not reach
 * the saved file.
 */
#include "players/ui/frm_avatar.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"
#include "players/ui/file_chooser.h"
#include "players/ui/frm_setup_player.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/themes.h"
#include "shell/ui/window_parts.h"
#include "store/state_colours.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

using namespace platform::ui;

namespace {

const QString kComponent = QStringLiteral("frmAvatar");

constexpr int kTitleHeight = 600;
constexpr int kFrameLeft = 2540, kFrameTop = 1710; // crop frame at design time (twips)
// 30 twips are two picture pixels, so Move_Frame makes the border 2610 by 3090 twips around a
// frame of 2550 by 3030.
constexpr int kGreenOffset = 30; // the green border lies this far left of and above the frame

// The picture is edited in its own pixels, one to a pixel of the layout (15 twips), whatever the
// display: the saved avatar has the same size on any display.
int Picture_Pixels(int twips) {
    // Rounds to the nearest pixel, alike on both sides of zero: 22 twips give 1, 23 give 2 and -22
    // give -1. Plain integer division would cut towards zero and make a pan lag behind the
    // pointer.
    return int(std::lround(twips / double(platform::kTwipsPerPixel)));
}

using Menus::Arial;
using Menus::Set_Label_Colour;

// Packs buttons into a mask: left 1, right 2, middle 4. Presses and releases pass the one button
// that changed, so handlers compare with 1; moves pass all the held buttons, so handlers test the
// bit, and left with right (3) still drags.
int buttonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// The green dashed border around the crop frame.
class Green_Border : public QWidget {
  public:
    explicit Green_Border(QWidget* parent) : QWidget(parent) {
        // The border lies over the display, so without this a press on the green line would not
        // reach the picture below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(QColor(0, 0xFF, 0), 4, Qt::DashLine);
        p.setPen(pen);
        // The pen is 4 pixels wide and centred on its line; drawing 2 pixels in keeps the whole
        // stroke inside the widget.
        p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
};

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, double points = 11,
                bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setFont(Arial(points, bold));
    Set_Label_Colour(l, QColor(0x20, 0x20, 0x20));
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    placeTwips(l, left, top, width, 360);
    return l;
}

} // namespace

// ---- Display, frame, slider ------------------------------------------------------------------------

Avatar_Display::Avatar_Display(frmAvatar* creator, QWidget* parent) : QWidget(parent), creator_(creator) {
    setObjectName(QStringLiteral("MyPic"));
    // Moves must arrive with no button held too: MyPic_MouseMove uses them to keep Press under the
    // pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Stretches the rendered canvas over the whole widget, so the display may be larger or smaller on
// screen than the canvas without changing the picture's own pixels.
void Avatar_Display::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), creator_->Canvas.Render());
    if (!creator_->Canvas.Loaded()) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setFont(Arial(13));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Load a picture to begin"));
    }
    p.setPen(QColor(0x60, 0x60, 0x60));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height; the -1 keeps
    // its right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Avatar_Display::mousePressEvent(QMouseEvent* e) {
    creator_->MyPic_MouseDown(buttonOf(e->button()), twips(e->position().toPoint().x()),
                              twips(e->position().toPoint().y()));
}
void Avatar_Display::mouseMoveEvent(QMouseEvent* e) {
    creator_->MyPic_MouseMove(buttonOf(e->buttons()), twips(e->position().toPoint().x()),
                              twips(e->position().toPoint().y()));
}
void Avatar_Display::mouseReleaseEvent(QMouseEvent* e) {
    creator_->MyPic_MouseUp(buttonOf(e->button()), twips(e->position().toPoint().x()),
                            twips(e->position().toPoint().y()));
}

Crop_Frame::Crop_Frame(frmAvatar* creator, QWidget* parent) : QWidget(parent), creator_(creator) {
    setObjectName(QStringLiteral("Crp_Lbl"));
    setCursor(Qt::SizeAllCursor);
}

void Crop_Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Crop_Frame::mousePressEvent(QMouseEvent* e) {
    creator_->Crp_Lbl_MouseDown(buttonOf(e->button()), twips(e->position().toPoint().x()),
                                twips(e->position().toPoint().y()));
}
void Crop_Frame::mouseMoveEvent(QMouseEvent* e) {
    creator_->Crp_Lbl_MouseMove(buttonOf(e->buttons()), twips(e->position().toPoint().x()),
                                twips(e->position().toPoint().y()));
}
void Crop_Frame::mouseReleaseEvent(QMouseEvent* e) {
    creator_->Crp_Lbl_MouseUp(buttonOf(e->button()), twips(e->position().toPoint().x()),
                              twips(e->position().toPoint().y()));
}

Zoom_Slider::Zoom_Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void Zoom_Slider::mouseReleaseEvent(QMouseEvent* e) {
    QSlider::mouseReleaseEvent(e);
    emit released();
}

// Key repeat sends release events while the key is still down. Skipping those makes a held arrow
// key zoom once, when it is let go.
void Zoom_Slider::keyReleaseEvent(QKeyEvent* e) {
    QSlider::keyReleaseEvent(e);
    if (!e->isAutoRepeat()) emit released();
}

// ---- The creator ----------------------------------------------------------------------------------

frmAvatar::frmAvatar(frmSetupPlayer* editor) : Form(editor, Qt::Dialog), editor_(editor) {
    // Controls are created back to front: siblings made later lie on top, so the title text covers
    // its background strip and the close cross covers the title text.
    setObjectName(QStringLiteral("frmAvatar"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWidth(kDesignWidth);
    setHeight(kDesignHeight);
    setCursor(programCursor());
    KeyPreview = true;

    lblTitleBack = new QLabel(this);
    lblTitleBack->setAutoFillBackground(true);
    placeTwips(lblTitleBack, 0, 0, kDesignWidth, kTitleHeight);
    lblTitleText = new QLabel(QStringLiteral("Avatar Creator"), this);
    lblTitleText->setObjectName(QStringLiteral("lblTitleText"));
    lblTitleText->setFont(Arial(18, true));
    lblTitleText->setAlignment(Qt::AlignCenter);
    placeTwips(lblTitleText, 0, 0, kDesignWidth, kTitleHeight);
    makeDragHandle(lblTitleText);
    lblClose = new CloseCross(this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    placeTwips(lblClose, kDesignWidth - 600, 60, 480, 480);

    picDecoy = new QWidget(this);
    picDecoy->setObjectName(QStringLiteral("picDecoy"));
    picDecoy->setFocusPolicy(Qt::StrongFocus);
    // Lies left of the window's visible area, so it can hold the keyboard focus without the user
    // seeing it.
    picDecoy->setGeometry(-200, 0, 20, 20);

    cmdLoad = new QPushButton(QStringLiteral("Load Image"), this);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    cmdLoad->setFont(Arial(14, true));
    cmdLoad->setCursor(Qt::PointingHandCursor);
    cmdLoad->setStyleSheet(platform::ui::sheet(QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a67c4, stop:1 #1c3a80);"
        " color: white; border: 1px solid #142a5c; border-radius: 6px; }"
        "QPushButton:hover { background: #2f5cb8; }")));
    placeTwips(cmdLoad, 480, 960, 2295, 735);
    auto* hint = caption(
        this, QStringLiteral("Drag the picture to move it; drag the frame to choose the part to keep."), 3000,
        1020, 8100, 10);
    Set_Label_Colour(hint, QColor(0x50, 0x50, 0x50));

    auto* displaySize = caption(this, QStringLiteral("500w x 450h"), 4980, 1440, 3000);
    displaySize->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    MyPic = new Avatar_Display(this, this);
    placeTwips(MyPic, 480, 1800, 7500, 6750);

    // Border and frame are children of the display, so their places are relative to it and they
    // are clipped at its edges. Both must exist before Move_Frame, which places the two together.
    shpGreen = new Green_Border(MyPic);
    shpGreen->setObjectName(QStringLiteral("shpGreen"));
    Crp_Lbl = new Crop_Frame(this, MyPic);
    Move_Frame(kFrameLeft, kFrameTop);

    caption(this, QStringLiteral("168w x 200h"), 8640, 1440, 2550);
    Crp_Pic = new QLabel(this);
    Crp_Pic->setObjectName(QStringLiteral("Crp_Pic"));
    Crp_Pic->setAutoFillBackground(true);
    Crp_Pic->setStyleSheet(QStringLiteral("QLabel { background: white; }"));
    placeTwips(Crp_Pic, 8640, 1800, kFrameWidth, kFrameHeight);

    Save = makeShapeButton(this, 8895, 5280, 2040, 735, QStringLiteral("Use Image"), 14);
    Cancel = makeShapeButton(this, 9135, 6240, 1575, 735, QStringLiteral("Cancel"), 14);
    connect(Save.click, &ClickLabel::clicked, this, &frmAvatar::lblSave_Click);
    connect(Cancel.click, &ClickLabel::clicked, this, &frmAvatar::lblCancel_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmAvatar::lblClose_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmAvatar::cmdLoad_Click);

    // Zoom slider in its plain rectangle.
    auto* box = new QFrame(this);
    box->setStyleSheet(
        platform::ui::sheet(QStringLiteral("QFrame { background: #d8d8d8; border: 1px solid #808080; }")));
    placeTwips(box, 480, 8700, 7500, 615);
    auto* size = new QLabel(QStringLiteral("Size"), this);
    size->setFont(Arial(12, true));
    Set_Label_Colour(size, QColor(0x20, 0x20, 0x20));
    placeTwips(size, 600, 8760, 700, 495);
    sldResize = new Zoom_Slider(this);
    sldResize->setObjectName(QStringLiteral("sldResize"));
    sldResize->setRange(0, 100);
    sldResize->setValue(100);
    sldResize->setSingleStep(10);
    sldResize->setPageStep(10);
    sldResize->setTickInterval(10);
    sldResize->setTickPosition(QSlider::TicksBelow);
    placeTwips(sldResize, 1320, 8760, 5895, 495);
    lblResize = new QLabel(QStringLiteral("100"), this);
    lblResize->setObjectName(QStringLiteral("lblResize"));
    lblResize->setFont(Arial(12, true));
    lblResize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Set_Label_Colour(lblResize, QColor(0x20, 0x20, 0x20));
    placeTwips(lblResize, 7260, 8760, 600, 495);
    // The two signals share the work: valueChanged only rewrites the number while the slider
    // moves, and released does the costlier zoom and crop once at the end.
    connect(sldResize, &Zoom_Slider::released, this, &frmAvatar::sldResize_MouseUp);
    connect(sldResize, &QSlider::valueChanged, this,
            [this](int v) { lblResize->setText(QString::number(v)); });

    // Hover colours.
    auto rest = [this] {
        Save.shape->setFillColor(buttonColor());
        Cancel.shape->setFillColor(buttonColor());
    };
    onMouseMove(Save.click, [this, rest] {
        rest();
        Save.shape->setFillColor(buttonHoverColor());
    });
    onMouseMove(Cancel.click, [this, rest] {
        rest();
        Cancel.shape->setFillColor(buttonHoverColor());
    });
    onMouseMove(this, [this, rest] {
        rest();
        lblClose->setHot(false);
    });
    onMouseMove(lblTitleText, [this] { lblClose->setHot(false); });

    // Starts with the frame hidden and the display and slider disabled; Load_Picture turns them
    // on.
    Set_Loaded(false);
}

void frmAvatar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmAvatar::Form_Activate() {
    const QColor back = Menus::Theme_Color(G_Colours.Color_Background);
    const QColor text = Menus::Theme_Color(G_Colours.Color_Text);
    Menus::Set_Back_Color(lblTitleBack, back);
    Set_Label_Colour(lblTitleText, text);
    lblClose->setTextColor(text);
    Decoy();
}

// Gives the shared key handler the same two actions as the Cancel and Use Image buttons, so
// keyboard and mouse take the same path.
bool frmAvatar::Form_KeyDown(QKeyEvent& key) {
    return Menus::Cancel_Or_Save_Key(
        key, [this] { lblCancel_Click(); }, [this] { lblSave_Click(); });
}

void frmAvatar::Decoy() {
    Menus::Set_Focus(picDecoy);
}

void frmAvatar::Set_Loaded(bool on) {
    Crp_Lbl->setVisible(on);
    shpGreen->setVisible(on);
    MyPic->setEnabled(on);
    sldResize->setEnabled(on);
}

void frmAvatar::Move_Frame(int left, int top) {
    // The twips are kept beside the widget's geometry because that geometry is in display pixels;
    // reading the place back from it would add a rounding error at each step of a drag.
    Crp_Lbl->Left = left;
    Crp_Lbl->Top = top;
    placeTwips(Crp_Lbl, left, top, kFrameWidth, kFrameHeight);
    placeTwips(shpGreen, left - kGreenOffset, top - kGreenOffset, kFrameWidth + 2 * kGreenOffset,
               kFrameHeight + 2 * kGreenOffset);
}

// ---- Loading --------------------------------------------------------------------------------------

void frmAvatar::cmdLoad_Click() {
    Players_UI::File_Choice choice;
    try {
        choice = Players_UI::Choose_File(this, QStringLiteral("Load Avatar File"),
                                         QStringLiteral("Pictures (*.jpg *.bmp *.gif *.JPG *.BMP *.GIF)"),
                                         platform::programPath(QStringLiteral("Avatars")));
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("cmdLoad_Click"),
                          kComponent + QStringLiteral(" (selecting the file)"), e);
        return;
    }
    // A cancelled dialog leaves picture, preview and focus as they were; an empty file name also
    // loads nothing but moves the focus to the decoy.
    if (choice.cancelled) return;
    if (choice.file.isEmpty()) {
        Decoy();
        return;
    }
    Load_Picture(choice.file);
}

void frmAvatar::Load_Picture(const QString& file) {
    try {
        Canvas.Load(file);
        // The size of the unscaled picture in twips: 640 pixels wide gives 9600.
        AvatarWidth = Canvas.Original().width() * platform::kTwipsPerPixel;
        AvatarHeight = Canvas.Original().height() * platform::kTwipsPerPixel;
        AvatarPicture = file;
        Set_Loaded(true);
        Committed = QPoint(0, 0);
        {
            // With its signals blocked the slider does not update the label through valueChanged,
            // so the label is set by hand below.
            const QSignalBlocker block(sldResize);
            sldResize->setValue(100);
        }
        lblResize->setText(QStringLiteral("100"));
        // The picture must be placed before it is cropped, or the preview would show the state
        // before the reset. The crop frame is not reset: it stays where the user last left it.
        Draw_Picture_At(0, 0);
        Crop_To_Preview();
        Decoy();
    } catch (const std::exception& e) {
        Set_Loaded(false);
        Decoy();
        Menus::Error_Trap(QStringLiteral("cmdLoad_Click"), kComponent, e);
    }
}

void frmAvatar::Draw_Picture_At(int x, int y) {
    Canvas.Draw_At(Picture_Pixels(x), Picture_Pixels(y));
    MyPic->update();
}

// ---- Panning --------------------------------------------------------------------------------------

void frmAvatar::MyPic_MouseDown(int button, int x, int y) {
    if (!Canvas.Loaded() || button != 1) return;
    // Only notes where the drag starts. ReadyToMove marks that the first move is still to come, so
    // a click without a move never reaches Remove_Background.
    Press = QPoint(x, y);
    ReadyToMove = true;
}

void frmAvatar::MyPic_MouseMove(int button, int x, int y) {
    if (!Canvas.Loaded()) return;
    // With no button held, Press follows the pointer, so a drag is measured from the pointer's
    // latest place.
    if (button == 0) {
        Press = QPoint(x, y);
        return;
    }
    if (!(button & 1)) return;
    if (ReadyToMove) {
        Canvas.Remove_Background();
        ReadyToMove = false;
    }
    // The offset is taken from the start of the drag, not from the last move, so rounding does not
    // build up. With Committed (300, 0), a press at (1000, 1000) and the pointer at (1150, 940),
    // the picture goes to (450, -60) twips, which is (30, -4) pixels.
    const QPoint at = Committed + QPoint(x, y) - Press;
    Draw_Picture_At(at.x(), at.y());
}

void frmAvatar::MyPic_MouseUp(int button, int x, int y) {
    if (!Canvas.Loaded() || button != 1) return;
    // Makes the drag's offset the base for the next one. Press moves to the release point at once,
    // so the same distance is not added twice.
    Committed += QPoint(x, y) - Press;
    Press = QPoint(x, y);
    Crop_To_Preview();
    ReadyToMove = false;
}

// ---- The crop frame -------------------------------------------------------------------------------

void frmAvatar::Crp_Lbl_MouseDown(int button, int x, int y) {
    if (button != 1) return;
    dragX_ = x;
    dragY_ = y;
}

void frmAvatar::Crp_Lbl_MouseMove(int button, int x, int y) {
    if (!(button & 1)) return;
    // x and y are relative to the frame, which moves along with the pointer, so the difference
    // from the press point is the step still to make. Pressed at x 300 and now at 450, a frame at
    // Left 2540 goes to 2690, and the pointer is then at about 300 in it again.
    Move_Frame(Crp_Lbl->Left + x - dragX_, Crp_Lbl->Top + y - dragY_);
}

void frmAvatar::Crp_Lbl_MouseUp(int button, int, int) {
    if (button != 1) return;
    // The frame follows the pointer freely during the drag; only here does Rest_Frame settle its
    // final place, and the preview is cropped from that place.
    const QPoint rest = Players::Rest_Frame(Frame_Pos());
    Move_Frame(rest.x(), rest.y());
    Crop_To_Preview();
}

// ---- Zoom and preview -----------------------------------------------------------------------------

void frmAvatar::sldResize_MouseUp() {
    if (!Canvas.Loaded()) return;
    const int p = sldResize->value();
    lblResize->setText(QString::number(p));
    Canvas.Zoom(p);
    Crop_To_Preview();
    MyPic->update();
}

void frmAvatar::Crop_To_Preview() {
    // The frame in picture pixels: 2550 by 3030 twips give 170 by 202, and the starting place
    // (2540, 1710) gives (169, 114).
    const QRect frame(Picture_Pixels(Crp_Lbl->Left), Picture_Pixels(Crp_Lbl->Top),
                      Picture_Pixels(kFrameWidth), Picture_Pixels(kFrameHeight));
    if (frame.width() <= 0 || frame.height() <= 0) return;
    Preview = Canvas.Crop(frame);
    Crp_Pic->resize(px(kFrameWidth), px(kFrameHeight));
    // Only the copy on screen is scaled to the display. Preview keeps its own pixels, because it
    // is what gets saved.
    Crp_Pic->setPixmap(platform::ui::scaledPicture(QPixmap::fromImage(Preview)));
}

// ---- Use Image ------------------------------------------------------------------------------------

void frmAvatar::lblSave_Click() {
    if (Preview.isNull()) {
        Menus::Message_Popup(QStringLiteral("Please Load an Image."), QStringLiteral("No Image"), Message_Kind::OK,
                             QStringLiteral("Blue"), 14);
        return;
    }
    try {
        // Saving comes first and may throw; then the editor is left untouched and the window stays
        // open for another try.
        const QString path = Players::Save_New_Avatar(Preview);
        // The guarded pointer is null if the setup screen has been destroyed meanwhile; the file
        // is still saved then.
        if (editor_) {
            editor_->Crp_Pic->setPicture(Preview);
            editor_->Crp_Pic->Tag = path;
        }
        Unload();
    } catch (const std::exception& e) {
        Decoy();
        Menus::Error_Trap(QStringLiteral("lblSave_Click"), kComponent, e);
    }
}

#include "moc_frm_avatar.cpp"

/*
 * Edits the picture sets of the show in a modal window that works on a copy: row r of lstImage
 * carries the caption of entry r in paths_, and edits change both together. Choosing a set fills
 * the copy through cboImageSet_Click, choosing a row draws the preview through lstImage_Click, and
 * Save_Set writes the copy back under the name in the set box. Where the program itself changes a
 * selection, it blocks the control's signals and then calls the handler directly, so the handler
 * runs once. ImageSetChanged and ImageSetNameChanged decide what lblClose_Click asks before it
 * stores the show's settings in G_Pictures and saves them.
 */
#include "settings/ui/frm_image_setup.h"

#include "platform/app_error.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "settings/image_set_files.h"
#include "shell/ui/help.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "shell/ui/window_parts.h"
#include "store/field_text.h"
#include "store/file_io_basics.h"
#include "store/image_sets.h"
#include "store/settings_file.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_locks.h"
#include "store/state_pictures.h"
#include "store/state_setup.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

using namespace platform::ui;

// Starts out empty, which makes chooseFile open the real file dialog until a function is assigned.
std::function<QString(QWidget*, const QString&, const QString&, const QString&)> frmImageSetup::File_Chooser;

namespace {

const QString kForm = QStringLiteral("frmImageSetup");
constexpr int kTitleHeight = 600;
const QColor kGround(0x10, 0x1c, 0x58);
const QString kCrLf = QStringLiteral("\r\n");

using Menus::Sans;

// The label becomes a child of parent, which deletes it, so callers keep only a plain pointer.
// Position and size are in twips.
QLabel* caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                int height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(Sans(11, true));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    placeTwips(l, left, top, width, height);
    return l;
}

// The small picture buttons of the list: plus, remove, up and down, drawn here.
enum class Glyph { Plus, Remove, Up, Down };
// Paints a rounded coloured tile and lays a white sign over it. All measures derive from the side
// s, so the sign keeps its proportions at another screen scale.
QPixmap glyphPicture(Glyph g) {
    // The same 480 twips that Build gives the buttons, so the picture fills its label.
    const int s = px(480);
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = g == Glyph::Plus     ? QColor(0x2e, 0xa0, 0x44)
                        : g == Glyph::Remove ? QColor(0xc8, 0x30, 0x30)
                                             : QColor(0x30, 0x60, 0xc8);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(fill);
    // The outline is 1.5 pixels wide and centred on this rectangle, so it reaches 0.75 pixels
    // outwards. The inset of 1 keeps it from being cut off at the edge of the pixmap.
    p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // c is the centre, a half the length of a bar and t half its thickness. With s = 32 they are
    // 16, 9.6 and 2.88, so a bar measures 19.2 by 5.76 pixels.
    const double c = s / 2.0, a = s * 0.3, t = s * 0.09;
    switch (g) {
    case Glyph::Plus:
        p.drawRect(QRectF(c - a, c - t, 2 * a, 2 * t));
        p.drawRect(QRectF(c - t, c - a, 2 * t, 2 * a));
        break;
    case Glyph::Remove:
        p.drawRect(QRectF(c - a, c - t, 2 * a, 2 * t));
        break;
    case Glyph::Up:
    case Glyph::Down: {
        // One path serves both arrows because d flips it, with y growing downwards. For s = 32 and
        // Up, the tip is at y = 16 - 9.6 = 6.4 and the base at 16 + 5.76 = 21.76; Down mirrors
        // this around the centre.
        const double d = g == Glyph::Up ? -1 : 1;
        QPainterPath path;
        path.moveTo(c, c + d * a);
        path.lineTo(c - a, c - d * a * 0.6);
        path.lineTo(c + a, c - d * a * 0.6);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    }
    return pm;
}

// "Text|*.a;*.b" as the file dialog's "Text (*.a *.b)".
QString dialogFilter(const QString& filter) {
    // Example: "Pictures (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif" splits at the bar. The text is cut
    // at its bracket to "Pictures", and the patterns are put back with spaces, giving "Pictures
    // (*.jpg *.bmp *.gif)".
    const QString text = filter.section(QLatin1Char('|'), 0, 0);
    const QString patterns = filter.section(QLatin1Char('|'), 1, 1);
    const QString shown = text.section(QLatin1Char('('), 0, 0).trimmed();
    return shown + QStringLiteral(" (") + QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
           QLatin1Char(')');
}

// File_Chooser gets the filter in its original bar form; only the real dialog needs the converted
// one.
QString chooseFile(QWidget* parent, const QString& title, const QString& filter, const QString& folder) {
    if (frmImageSetup::File_Chooser) return frmImageSetup::File_Chooser(parent, title, filter, folder);
    return platform::ui::Choose_Open_File(parent, title, folder, dialogFilter(filter));
}

void yellow(const QString& body, const QString& title) {
    Menus::Message_Popup(body, title, Message_Kind::OK, QStringLiteral("Yellow"), 14);
}

// Only an explicit Yes counts; whatever else the popup returns is taken as a refusal.
bool askYes(const QString& body, const QString& title, const QString& colour) {
    return Menus::Message_Popup(body, title, Message_Kind::Yes_No, colour, 14) == Popup_Answer::Yes;
}

} // namespace

// ==== Construction (Form_Load) =================================================================

frmImageSetup::frmImageSetup(QWidget* owner) : Form(owner) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Image Setup"));
    Move(0, 0, kWidth, kHeight);
    Build();
    setCursor(programCursor());

    // The set list with the default set selected (which loads it), then the show's settings.
    Refresh_Image_List();
    // The show's settings are filled in after the set list. An interval or delay without a text
    // leaves the default that Build put in its box, and lblClose_Click will read that default
    // back.
    txtImagesTitle->setText(G_Pictures.Images_Title);
    const QString interval = Image_Sets::Interval_Text(G_Pictures.Display_Interval);
    if (!interval.isEmpty()) cboImageInterval->setEditText(interval);
    const QString delay = Image_Sets::Close_Delay_Text(G_Pictures.Close_Delay);
    if (!delay.isEmpty()) cboCloseDelay->setEditText(delay);
    ImageSetChanged = false;
    ImageSetNameChanged = false;
    // From here on, changes in the interval box and the picture list reach their handlers. The
    // first preview was still drawn, because Select_Picture calls lstImage_Click directly instead
    // of relying on the signal.
    loading_ = false;
}

frmImageSetup::~frmImageSetup() = default;

// Creates the controls as children of the window and connects them, but loads no data. It must run
// before anything else in the constructor touches a control.
void frmImageSetup::Build() {
    const Menus::Window_Title title = Menus::Build_Window_Title(this, QStringLiteral("Image Setup"), kWidth,
                                                                kTitleHeight, Sans(16, true), Sans(14, true));
    lblTileBack = title.back;
    lblTitleText = title.text;
    lblCircle = title.circle;
    lblHelp = title.help;
    lblClose = title.close;
    connect(lblHelp, &ClickLabel::clicked, this, &frmImageSetup::lblHelp_Click);
    connect(lblClose, &CloseCross::clicked, this, &frmImageSetup::lblClose_Click);

    // Focus sink outside the visible area.
    picDecoy = new QWidget(this);
    picDecoy->setObjectName(QStringLiteral("picDecoy"));
    // A plain QWidget takes no focus by default, so without this policy Decoy could not move the
    // focus here.
    picDecoy->setFocusPolicy(Qt::StrongFocus);
    picDecoy->setGeometry(-100, -100, 10, 10);

    // ---- Set box, buttons, show settings (left) ----
    lblImageSets =
        caption(this, QStringLiteral("lblImageSets"), QStringLiteral("Image Set"), 240, 780, 1800, 420);
    cboImageSet = new QComboBox(this);
    cboImageSet->setObjectName(QStringLiteral("cboImageSet"));
    cboImageSet->setEditable(true);
    // A typed name must not become an entry by itself; a new name joins the list through Save_Set.
    cboImageSet->setInsertPolicy(QComboBox::NoInsert);
    cboImageSet->setFont(Sans(11));
    placeTwips(cboImageSet, 2100, 760, 3900, 450);
    // Qt emits activated for a user's choice, not for setCurrentIndex, which is why Select_Set
    // calls the handler itself.
    connect(cboImageSet, qOverload<int>(&QComboBox::activated), this, [this] { cboImageSet_Click(); });
    // textEdited reports the user's typing but not setEditText, so loading a set does not mark its
    // name as changed.
    connect(cboImageSet->lineEdit(), &QLineEdit::textEdited, this, [this] { cboImageSet_Change(); });

    lblKB = new ClickLabel(QString(QChar(0x2328)), this); // keyboard glyph
    lblKB->setObjectName(QStringLiteral("lblKB"));
    lblKB->setFont(Sans(20));
    lblKB->setAlignment(Qt::AlignCenter);
    lblKB->setToolTip(QStringLiteral("On-screen keyboard"));
    lblKB->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    placeTwips(lblKB, 6120, 700, 600, 540);
    connect(lblKB, &ClickLabel::clicked, this, &frmImageSetup::lblKB_Click);

    // The click part receives the mouse, while the shape part shows the resting and hover colours.
    Save = makeShapeButton(this, 2100, 1380, 1850, 540, QStringLiteral("Save"), 14);
    Save.shape->setObjectName(QStringLiteral("shpSave"));
    Save.caption->setObjectName(QStringLiteral("lblSaveText"));
    Save.click->setObjectName(QStringLiteral("lblSave"));
    connect(Save.click, &ClickLabel::clicked, this, &frmImageSetup::lblSave_Click);
    Delete = makeShapeButton(this, 4150, 1380, 1850, 540, QStringLiteral("Delete"), 14);
    Delete.shape->setObjectName(QStringLiteral("shpDelete"));
    Delete.caption->setObjectName(QStringLiteral("lblDeleteText"));
    Delete.click->setObjectName(QStringLiteral("lblDelete"));
    connect(Delete.click, &ClickLabel::clicked, this, &frmImageSetup::lblDelete_Click);

    lblImagesTitle = caption(this, QStringLiteral("lblImagesTitle"), QStringLiteral("Display Title"), 240,
                             2130, 1850, 420);
    txtImagesTitle = new QLineEdit(this);
    txtImagesTitle->setObjectName(QStringLiteral("txtImagesTitle"));
    txtImagesTitle->setFont(Sans(11));
    placeTwips(txtImagesTitle, 2100, 2110, 5400, 450);

    lblImageInterval = caption(this, QStringLiteral("lblImageInterval"), QStringLiteral("Display interval"),
                               240, 2760, 1850, 420);
    cboImageInterval = new QComboBox(this);
    cboImageInterval->setObjectName(QStringLiteral("cboImageInterval"));
    cboImageInterval->setEditable(true);
    cboImageInterval->setInsertPolicy(QComboBox::NoInsert);
    cboImageInterval->setFont(Sans(11));
    cboImageInterval->addItems(Image_Sets::Interval_Texts());
    cboImageInterval->setEditText(QStringLiteral("15 Minutes"));
    placeTwips(cboImageInterval, 2100, 2740, 2100, 450);
    // editTextChanged also fires for setEditText, so the loading_ test keeps the constructor's own
    // filling of the box from being handled as a change by the user.
    connect(cboImageInterval, &QComboBox::editTextChanged, this, [this] {
        if (!loading_) cboImageInterval_Change();
    });

    lblCloseDelay =
        caption(this, QStringLiteral("lblCloseDelay"), QStringLiteral("Close delay"), 4380, 2760, 1350, 420);
    cboCloseDelay = new QComboBox(this);
    cboCloseDelay->setObjectName(QStringLiteral("cboCloseDelay"));
    cboCloseDelay->setEditable(true);
    cboCloseDelay->setInsertPolicy(QComboBox::NoInsert);
    cboCloseDelay->setFont(Sans(11));
    cboCloseDelay->addItems(Image_Sets::Close_Delay_Texts());
    cboCloseDelay->setEditText(QStringLiteral("5 Seconds"));
    placeTwips(cboCloseDelay, 5730, 2740, 1770, 450);
    // Fires when an entry is chosen. A delay that is merely typed is picked up by lblClose_Click.
    connect(cboCloseDelay, &QComboBox::textActivated, this, [this] { cboCloseDelay_Click(); });

    // ---- Picture list (right) ----
    lblImageList =
        caption(this, QStringLiteral("lblImageList"), QStringLiteral("Images"), 8040, 700, 3000, 380);
    lstImage = new QListWidget(this);
    lstImage->setObjectName(QStringLiteral("lstImage"));
    lstImage->setFont(Sans(11));
    placeTwips(lstImage, 8040, 1080, 8040, 2160);
    // Covers mouse and arrow keys alike, since both move the current row.
    connect(lstImage, &QListWidget::currentRowChanged, this, [this] {
        if (!loading_) lstImage_Click();
    });

    const auto pictureButton = [this](const QString& name, Glyph g, const QString& tip, int top) {
        auto* b = new ClickLabel(this);
        b->setObjectName(name);
        b->setPixmap(glyphPicture(g));
        b->setToolTip(tip);
        placeTwips(b, 16320, top, 480, 480);
        return b;
    };
    imgPlus = pictureButton(QStringLiteral("imgPlus"), Glyph::Plus, QStringLiteral("Add an image"), 1080);
    imgRemove = pictureButton(QStringLiteral("imgRemove"), Glyph::Remove,
                              QStringLiteral("Delete selected image"), 1640);
    imgUp =
        pictureButton(QStringLiteral("imgUp"), Glyph::Up, QStringLiteral("Move image up in the list"), 2200);
    imgDown = pictureButton(QStringLiteral("imgDown"), Glyph::Down,
                            QStringLiteral("Move image down in the list"), 2760);
    connect(imgPlus, &ClickLabel::clicked, this, &frmImageSetup::imgPlus_Click);
    connect(imgRemove, &ClickLabel::clicked, this, &frmImageSetup::imgRemove_Click);
    connect(imgUp, &ClickLabel::clicked, this, &frmImageSetup::imgUp_Click);
    connect(imgDown, &ClickLabel::clicked, this, &frmImageSetup::imgDown_Click);

    // ---- Preview ----
    shpImagePreview = new QFrame(this);
    // The style sheet below selects the frame by this name, so the two must be changed together.
    shpImagePreview->setObjectName(QStringLiteral("shpImagePreview"));
    shpImagePreview->setStyleSheet(platform::ui::sheet(
        QStringLiteral("QFrame#shpImagePreview { border: 1px solid #8090d0; background: #0a1240; }")));
    placeTwips(shpImagePreview, kPreviewLeft, kPreviewTop, kPreviewWidth, kPreviewHeight);
    imgPreview = new QLabel(this);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    // The label scales its pixmap to its own size, so the geometry set in lstImage_Click decides
    // how large the picture appears.
    imgPreview->setScaledContents(true);
    imgPreview->hide();

    // Hover colours of the buttons and the close cross.
    onMouseMove(Save.click, [this] { Save.shape->setFillColor(buttonHoverColor()); });
    onMouseMove(Delete.click, [this] { Delete.shape->setFillColor(dangerHoverColor()); });
    // A move over the window's own ground means the pointer has left the buttons and the cross, so
    // their hover colours are taken back. The list and the keyboard label do the same for the two
    // buttons, for a pointer that goes straight onto them.
    onMouseMove(this, [this] {
        Rest_Buttons();
        lblClose->setHot(false);
        lblClose->setTextColor(Menus::Theme_Color(G_Colours.Color_Text));
    });
    onMouseMove(lstImage, [this] { Rest_Buttons(); });
    onMouseMove(lblKB, [this] { Rest_Buttons(); });
}

void frmImageSetup::Show() {
    // Tested at each opening, before the window is built, so a locked screen opens nothing and
    // reads no files.
    if (G_Locks.Lock_Image_Setup) return;
    auto* screen = new frmImageSetup(G_Game.Current_Form);
    screen->centerOnOwner();
    Show_Modal(screen);
}

void frmImageSetup::paintEvent(QPaintEvent*) {
    Menus::Paint_Setup_Ground(this, kGround);
}

// Applies the current theme colours to the title bar, which Build leaves to this step, and puts
// the focus on the picture list.
void frmImageSetup::Form_Activate() {
    const QColor back = Menus::Theme_Color(G_Colours.Color_Background);
    const QColor text = Menus::Theme_Color(G_Colours.Color_Text);
    Menus::Set_Back_Color(lblTileBack, back);
    Menus::Set_Text_Color(lblTitleText, text);
    Menus::Set_Text_Color(lblHelp, back);
    lblCircle->setStyleSheet(
        QStringLiteral("background: %1; border-radius: %2px;").arg(text.name()).arg(px(450) / 2));
    lblClose->setTextColor(text);
    Menus::Set_Focus(lstImage);
}

bool frmImageSetup::Form_KeyDown(QKeyEvent& key) {
    // Esc leaves at once: no question, nothing written, the show's list untouched.
    return Menus::Close_Or_Help_Key(this, key, [this] { lblHelp_Click(); });
}

void frmImageSetup::Rest_Buttons() {
    Save.shape->setFillColor(buttonColor());
    Delete.shape->setFillColor(buttonColor());
}

// Takes the focus away from the visible controls by giving it to the widget placed at -100, -100.
void frmImageSetup::Decoy() {
    Menus::Set_Focus(picDecoy);
}

// ==== The set list ==============================================================================

void frmImageSetup::Refresh_Image_List() {
    // Entry 0 is the fallback when the default set is not in the list.
    ImageSetIndex = 0;
    {
        // The box is emptied before the list file is looked for, so a missing file leaves no stale
        // names behind.
        const QSignalBlocker block(cboImageSet);
        cboImageSet->clear();
    }
    try {
        const QString list = Image_Sets::List_Path();
        if (File_IO::File_Exists(list)) {
            const QStringList names = File_IO::Read_Whole_File(list, QStringLiteral("Refresh_Image_List"));
            const QSignalBlocker block(cboImageSet);
            for (int i = 0; i < names.size(); ++i) {
                cboImageSet->addItem(names.at(i));
                // Box and file positions agree because the box was just emptied. The loop runs on
                // after a match, so of two equal names the later one is selected.
                if (names.at(i) == G_Pictures.Default_Image_Set) ImageSetIndex = i;
            }
        }
        // An empty list has no entry to select; the picture list then stays as it was, which is
        // why lblDelete_Click clears it beforehand.
        if (cboImageSet->count() > 0) Select_Set(ImageSetIndex);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Refresh_Image_List"), kForm, e);
    }
}

// Expects a valid list position. The text is set along with the index because cboImageSet_Click
// loads by the text in the box.
void frmImageSetup::Select_Set(int index) {
    {
        const QSignalBlocker block(cboImageSet);
        cboImageSet->setCurrentIndex(index);
        cboImageSet->setEditText(cboImageSet->itemText(index));
    }
    cboImageSet_Click();
}

void frmImageSetup::cboImageSet_Change() {
    ImageSetNameChanged = true;
}

void frmImageSetup::cboImageSet_Click() {
    const QString name = cboImageSet->currentText();
    // A blank name or "None" stands for no set: nothing is loaded, and the pictures and both
    // change flags stay as they are.
    if (name.isEmpty() || name == QLatin1String("None")) return;
    ImageSetChanged = false;
    ImageSetNameChanged = false;
    // Emptied before the read, so a set that is missing or fails to load leaves an empty list and
    // not the pictures of the previous set under the new name.
    Clear_Pictures();
    try {
        // An empty result means the set was not found and brings a popup; other failures arrive as
        // exceptions.
        const auto set = Image_Sets::Read_Set(name, QStringLiteral("cboImageSet_Click"));
        if (set) {
            // Paths and captions must have the same length and order, because the row number is
            // the only link between them.
            paths_ = set->paths;
            {
                const QSignalBlocker block(lstImage);
                lstImage->addItems(set->captions);
            }
            if (!paths_.isEmpty()) Select_Picture(0);
        } else {
            yellow(QStringLiteral("Image Set ") + name + QStringLiteral(" Not Found"),
                   QStringLiteral("File Not Found"));
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("cboImageSet_Click"), kForm, e);
    }
    // Moves the focus out of the set box, so that further keys do not alter the name just loaded.
    Decoy();
}

// ==== The picture list ==========================================================================

void frmImageSetup::Clear_Pictures() {
    // Clearing the list changes the current row. Unblocked, that would run lstImage_Click while
    // paths_ still holds the old entries.
    const QSignalBlocker block(lstImage);
    lstImage->clear();
    paths_.clear();
}

void frmImageSetup::Clear_Preview() {
    imgPreview->clear();
    imgPreview->hide();
    previewPath_.clear();
}

// Calling the handler directly also redraws the preview when row is already current. Qt sends no
// signal in that case, yet after a removal the same row can hold another picture.
void frmImageSetup::Select_Picture(int row) {
    {
        const QSignalBlocker block(lstImage);
        lstImage->setCurrentRow(row);
    }
    lstImage_Click();
}

// Converted back from the label's pixel geometry, so rounding may make it differ slightly from the
// fitted twips.
QRect frmImageSetup::Preview_Rect_Twips() const {
    return QRect(twips(imgPreview->x()), twips(imgPreview->y()), twips(imgPreview->width()),
                 twips(imgPreview->height()));
}

bool frmImageSetup::Preview_Visible() const {
    // isVisible would be false as long as the window itself is not on screen; isHidden asks about
    // the label alone.
    return !imgPreview->isHidden();
}

// Turns the current row into a path, falls back to the not-found picture, fits the image into the
// preview frame and places the label there.
void frmImageSetup::lstImage_Click() {
    // Hidden first, so that a failure further down does not leave the previous picture showing for
    // the new row.
    imgPreview->hide();
    try {
        const int row = lstImage->currentRow();
        // With nothing selected the row is -1, which must not be used as an index into paths_.
        const QString path = row >= 0 && row < paths_.size() ? paths_.at(row) : QString();
        const QString file = File_IO::File_Exists(path)
                                 ? path
                                 : platform::programPath(QStringLiteral("Images/ImageNotFound.jpg"));
        int error = 0;
        QImage picture = platform::readPicture(file, true, &error);
        // A path that names no regular file of a picture's size (a FIFO, a device) shows the
        // not-found picture, as a missing file does.
        if (picture.isNull() && platform::isNoPictureFile(error))
            picture = platform::readPicture(platform::programPath(QStringLiteral("Images/ImageNotFound.jpg")),
                                            true);
        // Reached when a file exists but cannot be decoded, or when the not-found picture itself
        // cannot be read. The exception goes to the catch below, which reports it and leaves the
        // preview hidden.
        if (picture.isNull())
            throw AppError(481, QStringLiteral("lstImage_Click"),
                           QStringLiteral("Invalid picture (%1)").arg(File_IO::File_Name_Of(file)));
        // The frame constants are in twips, so the picture's pixel size is converted before
        // fitting and the result is converted back.
        const File_IO::Picture_Fit fit =
            File_IO::Fit_Picture(twips(picture.width()), twips(picture.height()), kPreviewLeft, kPreviewTop,
                                 kPreviewWidth, kPreviewHeight);
        // A very long, thin picture can shrink to less than one pixel on its short side; the lower
        // bound keeps the label from getting a zero size.
        const int w = std::max(1, px(fit.width));
        const int h = std::max(1, px(fit.height));
        // Both sides come from the fit already, so the scaling must hit exactly w by h and not
        // work out a ratio of its own.
        imgPreview->setPixmap(QPixmap::fromImage(
            fit.stretch ? picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : picture));
        imgPreview->setGeometry(px(fit.left), px(fit.top), w, h);
        // The frame is a sibling control in the same place and would otherwise be able to cover
        // the picture.
        imgPreview->raise();
        imgPreview->show();
        // For a listed file that is missing, this is the path of the not-found picture, not the
        // listed path.
        previewPath_ = file;
    } catch (const std::exception& e) {
        previewPath_.clear();
        Menus::Error_Trap(QStringLiteral("lstImage_Click"), kForm, e);
    }
}

// Tests run from the cheapest to the dearest: room in the set, a file chosen, a path that fits on
// one line, a readable picture. The lists are touched only after all have passed.
void frmImageSetup::imgPlus_Click() {
    // Checked before the dialog opens, so the user does not pick a file that would then be
    // refused.
    if (paths_.size() >= File_IO::kMaxImageSetPictures) {
        yellow(QStringLiteral("An image set holds at most %1 images.").arg(File_IO::kMaxImageSetPictures),
               QStringLiteral("Image Set Full"));
        return;
    }
    const QString file = chooseFile(this, QStringLiteral("Select Image File"),
                                    QStringLiteral("Pictures (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif"),
                                    platform::programPath(QStringLiteral("Images")));
    if (file.isEmpty()) return; // cancelled
    // The path becomes a line of the set file.
    if (const QString refused = store::Chosen_File_Fault_Message(file); !refused.isEmpty()) {
        yellow(refused, QStringLiteral("Invalid File"));
        return;
    }
    // The dialog's filter goes by file name only, so a file with a picture's extension may still
    // hold something else.
    if (!File_IO::File_Exists(file) || !platform::canReadPicture(file)) {
        yellow(QStringLiteral("The file ") + File_IO::File_Name_Of(file) +
                   QStringLiteral(" is not a picture.") + kCrLf +
                   QStringLiteral("It was not added to the image set."),
               QStringLiteral("Invalid Picture"));
        return;
    }
    {
        // Caption and path are added as a pair; signals stay blocked so that no handler sees a row
        // without its path.
        const QSignalBlocker block(lstImage);
        lstImage->addItem(File_IO::File_Name_Of(file));
    }
    paths_ << file;
    // The new picture is the last row: after adding to three pictures, count is 4 and row 3 is
    // selected.
    Select_Picture(lstImage->count() - 1);
    ImageSetChanged = true;
    // A change to the pictures replaces the pending rename question. Closing then asks only about
    // saving, and Save_Set uses the typed name anyway.
    ImageSetNameChanged = false;
}

void frmImageSetup::imgRemove_Click() {
    const int r = lstImage->currentRow();
    // Row -1 means no selection. With an empty list there is also no picture left to preview.
    if (r < 0 || r >= lstImage->count() || lstImage->item(r)->text().isEmpty()) {
        if (lstImage->count() == 0) Clear_Preview();
        return;
    }
    {
        const QSignalBlocker block(lstImage);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete lstImage->takeItem(r);
    }
    paths_.removeAt(r);
    if (lstImage->count() > 0) {
        // count is already one less here. Of rows 0 to 2, removing row 2 leaves count 2, so row 1
        // is selected; removing row 1 selects row 1 again, which now holds the former row 2.
        Select_Picture(r == lstImage->count() ? r - 1 : r);
        ImageSetChanged = true;
        ImageSetNameChanged = false;
    } else {
        // An emptied set is never saved, so emptying an unchanged set leaves it unchanged.
        Clear_Preview();
    }
}

// Both arguments must be valid rows, which imgUp_Click and imgDown_Click check. Selecting b keeps
// the moved picture selected, so repeated clicks carry it further along the list.
void frmImageSetup::Swap_Pictures(int a, int b) {
    {
        const QSignalBlocker block(lstImage);
        const QString text = lstImage->item(a)->text();
        lstImage->item(a)->setText(lstImage->item(b)->text());
        lstImage->item(b)->setText(text);
    }
    paths_.swapItemsAt(a, b);
    Select_Picture(b);
    ImageSetChanged = true;
    ImageSetNameChanged = false;
}

void frmImageSetup::imgUp_Click() {
    const int r = lstImage->currentRow();
    // Stops both for no selection (-1) and for the first row, which has no row above it.
    if (r <= 0 || r >= lstImage->count() || lstImage->item(r)->text().isEmpty()) return;
    Swap_Pictures(r, r - 1);
}

void frmImageSetup::imgDown_Click() {
    const int r = lstImage->currentRow();
    // The last row has none below it: with three pictures, row 2 is refused.
    if (r < 0 || r >= lstImage->count() - 1 || lstImage->item(r)->text().isEmpty()) return;
    Swap_Pictures(r, r + 1);
}

// ==== Save and delete ===========================================================================

void frmImageSetup::lblSave_Click() {
    // The outcome is dropped because Save_Set has already told the user about failures; only
    // lblClose_Click acts on it.
    Save_Set();
}

// Writes the pictures under the name in the box, makes that set the default and reloads the list.
// An existing set is overwritten only after a Yes or with Image_Set_Auto_Save on.
frmImageSetup::Save_Outcome frmImageSetup::Save_Set() {
    Rest_Buttons();
    const QString name = cboImageSet->currentText();
    // Not treated as an error: no message appears, and a close in progress carries on.
    if (name.isEmpty() || lstImage->count() == 0) return Save_Outcome::Nothing;
    if (!Image_Sets::Is_Valid_Set_Name(name)) {
        // The auto-save permission is meant for a single save. Left on, it would let a later save
        // overwrite a set without asking.
        G_Setup.Image_Set_Auto_Save = false;
        yellow(QStringLiteral("The name ") + name + QStringLiteral(" cannot be used for an image set.") +
                   kCrLf + QStringLiteral("A name may not hold \\ / | .. or control characters."),
               QStringLiteral("Invalid Name"));
        return Save_Outcome::Failed;
    }
    try {
        const QString source = QStringLiteral("lblSave_Click");
        if (Image_Sets::Set_Exists(name)) {
            if (!G_Setup.Image_Set_Auto_Save &&
                !askYes(QStringLiteral("Image Set ") + name.toUpper() + QStringLiteral(" already exists.") +
                            kCrLf + QStringLiteral("Do you wish to Overwrite?"),
                        QStringLiteral("File Name Exists"), QStringLiteral("Yellow"))) {
                G_Setup.Image_Set_Auto_Save = false;
                return Save_Outcome::Declined;
            }
            Image_Sets::Write_Set(name, paths_, source);
        } else {
            // The set file first, so that a failed write never leaves a listed name without a file.
            Image_Sets::Write_Set(name, paths_, source);
            Image_Sets::Append_To_List(name, source);
        }
        // Must come before the refresh, which selects and loads the default set; otherwise the
        // screen would jump back to the previous default.
        G_Pictures.Default_Image_Set = name;
        Refresh_Image_List();
        ImageSetChanged = false;
        ImageSetNameChanged = false;
        G_Setup.Image_Set_Auto_Save = false;
        return Save_Outcome::Saved;
    } catch (const std::exception& e) {
        G_Setup.Image_Set_Auto_Save = false;
        Menus::Error_Trap(QStringLiteral("lblSave_Click"), kForm, e);
        return Save_Outcome::Failed;
    }
}

// Goes by the name in the box. If the set exists, its deletion is confirmed and carried out; if
// not, the user is offered the removal of the list entry alone. Both ways end in rewriting the
// list.
void frmImageSetup::lblDelete_Click() {
    Rest_Buttons();
    const QString name = cboImageSet->currentText();
    if (name.isEmpty()) return;
    try {
        // Only the entry that holds this name is removed (a typed name leaves the others alone).
        const int index = cboImageSet->currentIndex();
        // The current index can still point to the entry chosen last while another name has been
        // typed over it, so the text is compared too.
        const bool listed = index >= 0 && cboImageSet->itemText(index) == name;
        if (Image_Sets::Set_Exists(name)) {
            if (!askYes(QStringLiteral("Are you sure you want to") + kCrLf +
                            QStringLiteral("Delete Image Set ") + name + QLatin1Char('?'),
                        QStringLiteral("Delete Image Set"), QStringLiteral("Red")))
                return;
            // A failed deletion leaves through the exception before the box or the list file is
            // changed, so the set stays listed.
            if (!Image_Sets::Delete_Set(name))
                throw AppError(75, QStringLiteral("lblDelete_Click"),
                               QStringLiteral("Path/File access error (%1.set)").arg(name));
        } else {
            if (!askYes(QStringLiteral("Image Set ") + name.toUpper() + QStringLiteral(" Not Found") + kCrLf +
                            QStringLiteral("Do You Want To Remove It From The List?"),
                        QStringLiteral("File Not Found"), QStringLiteral("Yellow")))
                return;
        }
        if (listed) {
            const QSignalBlocker block(cboImageSet);
            cboImageSet->removeItem(index);
        }
        // The list file is rebuilt from the entries left in the box, in their order.
        QStringList names;
        for (int i = 0; i < cboImageSet->count(); ++i)
            names << cboImageSet->itemText(i);
        Image_Sets::Write_List(names, QStringLiteral("lblDelete_Click"));
        // The refresh loads nothing when no set is left, so the deleted set's pictures are cleared
        // here first.
        Clear_Pictures();
        Clear_Preview();
        Refresh_Image_List();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblDelete_Click"), kForm, e);
    }
}

// ==== Show settings and closing ==================================================================

void frmImageSetup::cboImageInterval_Change() {
    // Runs at each keystroke, when the text may be half typed. A text that yields no value leaves
    // the interval alone until lblClose_Click reads the box.
    if (const auto v = Image_Sets::Interval_Of_List_Text(cboImageInterval->currentText()))
        G_Pictures.Display_Interval = *v;
}

void frmImageSetup::cboCloseDelay_Click() {
    if (const auto v = Image_Sets::Close_Delay_Of_List_Text(cboCloseDelay->currentText())) G_Pictures.Close_Delay = *v;
}

void frmImageSetup::lblClose_Click() {
    try {
        // The title is one line of the settings file.
        if (const auto fault = store::Field_Text_Fault(txtImagesTitle->text(), false);
            fault != store::Field_Fault::None) {
            Menus::Message_Popup(store::Field_Fault_Message(fault, QStringLiteral("The picture show title")),
                                 QStringLiteral("Invalid Entry"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
            return;
        }
        const QString title = QStringLiteral("Image Set Changed");
        // Asked before the rename question: a successful save clears both flags, so the user is
        // not asked twice.
        if (ImageSetChanged && askYes(QStringLiteral("This image set has changed.") + kCrLf +
                                          QStringLiteral("Do you want to save the changes?"),
                                      title, QStringLiteral("Blue"))) {
            // The user has just agreed to save, so Save_Set should not ask again about
            // overwriting.
            G_Setup.Image_Set_Auto_Save = true;
            const Save_Outcome saved = Save_Set();
            // Needed because Save_Set returns early, without clearing the flag, when there is no
            // name or no picture.
            G_Setup.Image_Set_Auto_Save = false;
            // The user asked for the save: when it could not be made, the edits stay on the screen.
            if (saved == Save_Outcome::Failed) return;
        }
        if (ImageSetNameChanged) {
            if (askYes(QStringLiteral("This image set NAME has changed.") + kCrLf +
                           QStringLiteral("Do you want to rename the image set?"),
                       title, QStringLiteral("Blue"))) {
                // Auto-save is off here, so a typed name that already belongs to a set still
                // brings up the overwrite question. Refusing it does not stop the closing.
                if (Save_Set() == Save_Outcome::Failed) return;
            } else {
                // Puts the default set's name back in the box, so that the rejected text is not
                // stored as the default just below.
                Refresh_Image_List();
            }
        }
        G_Pictures.Default_Image_Set = cboImageSet->currentText();
        G_Pictures.Images_Title = txtImagesTitle->text();
        // Read once more from the boxes, because the handlers pass over texts that are not list
        // entries and a typed delay triggers no handler.
        G_Pictures.Display_Interval = Image_Sets::Interval_From_Text(cboImageInterval->currentText());
        G_Pictures.Close_Delay = Image_Sets::Close_Delay_From_Text(cboCloseDelay->currentText());
        if (!File_IO::Save_Settings()) return; // its error popup has been shown; the screen stays open
        // Done only after the settings have been saved; a failed save returns above without
        // loading a set.
        File_IO::Load_Image_Set();
        Unload();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblClose_Click"), kForm, e);
    }
}

void frmImageSetup::lblHelp_Click() {
    Menus::Show_Help(this);
}

void frmImageSetup::lblKB_Click() {
    Menus::Show_Keyboard(this);
    // Gives the focus to the set box, so that the keys go to the set name.
    Menus::Set_Focus(cboImageSet);
}

// ==== Installation ==============================================================================

void Install_Image_Set_Screen() {
    // Only the opener is registered here; the window is built anew by Show at each opening, so it
    // starts from the current settings.
    Menus::Register_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Images"),
                                [] { frmImageSetup::Show(); });
}

#include "moc_frm_image_setup.cpp"

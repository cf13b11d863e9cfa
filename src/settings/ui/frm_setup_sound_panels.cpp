// The settings screen: the sound rows, the colour panel and the settings model the data store fills.
#include "settings/ui/frm_setup_sound.h"
#include "store/state_colours.h"
#include "store/state_pictures.h"
#include "store/state_popup.h"
#include "store/state_setup.h"
#include "store/state_sounds.h"

#include "shell/ui/game_screen.h"
#include "platform/app_error.h"
#include "platform/do_events.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/steps.h"
#include "platform/ui/twips.h"
#include "settings/settings_screen_rules.h"
#include "settings/ui/setup_sound_look.h"
#include "settings/ui/sound_preview.h"
#include "shell/ui/help.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "store/backgrounds_file.h"
#include "store/field_text.h"
#include "store/file_io_basics.h"
#include "store/settings_file.h"
#include "store/sounds_file.h"
#include "store/themes_file.h"
#include "store/validation.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

using namespace platform::ui;
using namespace setup_sound;
using Settings_Rules::Category_Texts;

// Builds the colour panel, answers clicks on the sound and background controls, and lets callers
// read and set the screen's controls by name or by slot and row. A colour slot from 0 to 6 is the
// shared key: the same number picks the text box, the swatch, the invalid mark and the part of the
// preview it paints. Typed colours are marked when a box loses focus, and cmdPreview_Click refuses
// to paint while a mark stands. Theme loading and saving both pass through that method. Sound rows
// keep their on flag and picture in Row, while the file entries live in G_Sounds.
void frmSetupSound::Build_Colors(QFrame* f) {
    auto* colors = group(f, QStringLiteral("fraColors"), QStringLiteral("Header Colors (Hexadecimal format)"),
                         360, 780, 10500, 4860);
    controls_.insert(QStringLiteral("fraColors"), colors);
    for (int i = 0; i < 7; ++i) {
        const Color_Slot& s = kColorSlots[i];
        // Rows are 600 twips apart: slot 0 sits at 480 and slot 6 at 480 + 6 * 600 = 4080, inside
        // the frame's height of 4860.
        const int top = 480 + i * 600;
        auto* cap = Caption(colors, QString::fromLatin1(s.caption), 240, top + 30, 3300, 330, 10, true);
        Name(cap, QStringLiteral("lblColorText"), i);
        QLineEdit* box = TextBox(colors, QString::fromLatin1(s.box), 6, 3600, top, 1200);
        box->setText(QString::fromLatin1(s.designText));
        txtColor[std::size_t(i)] = box;
        auto* swatch = new ClickLabel(colors);
        Name(swatch, QString::fromLatin1(s.swatch));
        swatch->setToolTip(QStringLiteral("Click to pick a colour"));
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setLineWidth(1);
        placeTwips(swatch, 4980, top, 720, 375);
        lblColorSwatch[std::size_t(i)] = swatch;
        Menus::Set_Back_Color(swatch, bgr(File_IO::Color_From_RGB_Hex(box->text())));
        connect(swatch, &ClickLabel::clicked, this, [this, i] { Pick_Color(i); });
        // Connected after the design text is set, so filling the box above doesn't reach this
        // handler. That order matters because cmdPreview is created only further down. Later
        // changes, typed or set by code, enable the button.
        connect(box, &QLineEdit::textChanged, this, [this] { cmdPreview->setEnabled(true); });
    }

    // The imitation of the header bar.
    auto* previewCaption = Caption(colors, QStringLiteral("Preview"), 6240, 330, 3960, 330, 10, true);
    previewCaption->setAlignment(Qt::AlignCenter);
    // The five strips are 480 high and start at 720, 1200, 1680, 2160 and 2640, so they touch and
    // read as one bar ending at 3120.
    for (int i = 0; i < 5; ++i) {
        auto* strip = new QLabel(colors);
        Name(strip, QStringLiteral("lblPreviewBackground"), i);
        placeTwips(strip, 6240, 720 + i * 480, 3960, 480);
    }
    // These labels are created after the strips, and Qt stacks later siblings on top, so they show
    // over the background. Their names must match the ones Paint_Preview looks up.
    const auto previewLabel = [&](const QString& name, const QString& text, int left, int top, int width) {
        auto* l = new QLabel(text, colors);
        Name(l, name);
        l->setFont(face(12, true));
        placeTwips(l, left, top, width, 480);
        return l;
    };
    previewLabel(QStringLiteral("lblPreviewFont"), QStringLiteral(" Games"), 6360, 720, 1500);
    auto* arrow = previewLabel(QStringLiteral("lblArrow"), QStringLiteral("▼"), 7680, 720, 600);
    arrow->setFont(face(9));
    previewLabel(QStringLiteral("lblTime"), QStringLiteral("Time: 00"), 6360, 1200, 3000);
    previewLabel(QStringLiteral("lblLegsSets"), QStringLiteral("Legs: 3"), 6360, 1680, 3000);
    auto* start = previewLabel(QStringLiteral("lblStart"), QStringLiteral("START"), 7020, 2205, 2400);
    start->setAlignment(Qt::AlignCenter);
    // Replaces the 480 twips given by the helper, so the start button's back colour doesn't fill
    // the whole height of a strip.
    start->setFixedHeight(px(420));
    previewLabel(QStringLiteral("lblDisabled"), QStringLiteral("Disabled"), 6360, 2640, 3000);

    cmdPreview = new QPushButton(QStringLiteral("Update Changes"), colors);
    Name(cmdPreview, QStringLiteral("cmdPreview"));
    cmdPreview->setFont(face(10, true));
    // Nothing has changed yet; the first textChanged from a colour box enables it, and a
    // successful cmdPreview_Click disables it again.
    cmdPreview->setEnabled(false);
    placeTwips(cmdPreview, 6240, 3420, 3360, 480);
    connect(cmdPreview, &QPushButton::clicked, this, &frmSetupSound::cmdPreview_Click);
    Keyboard_Label(colors, 3, 9660, 3420);

    auto* themes = Caption(f, QStringLiteral("Saved Themes"), 480, 6000, 1800, 330, 11, true);
    themes->setObjectName(QStringLiteral("lblColorThemes"));
    cboColorThemes = List(f, QStringLiteral("cboColorThemes"), {}, 2340, 5960, 3480);
    listClick_.insert(QStringLiteral("cboColorThemes"), [this] { cboColorThemes_Click(); });
    cmdSaveTheme = new QPushButton(QStringLiteral("Save Theme as"), f);
    Name(cmdSaveTheme, QStringLiteral("cmdSaveTheme"));
    cmdSaveTheme->setFont(face(10, true));
    placeTwips(cmdSaveTheme, 6060, 5940, 2280, 450);
    connect(cmdSaveTheme, &QPushButton::clicked, this, &frmSetupSound::cmdSaveTheme_Click);
    cmdDeleteTheme = new QPushButton(QStringLiteral("Delete Theme"), f);
    Name(cmdDeleteTheme, QStringLiteral("cmdDeleteTheme"));
    cmdDeleteTheme->setFont(face(10, true));
    // Stays off until enableDeleteTheme is called.
    cmdDeleteTheme->setEnabled(false);
    cmdDeleteTheme->setStyleSheet(QStringLiteral("QPushButton:hover { background: #ff7878; }"));
    placeTwips(cmdDeleteTheme, 8520, 5940, 2280, 450);
    connect(cmdDeleteTheme, &QPushButton::clicked, this, &frmSetupSound::cmdDeleteTheme_Click);

    // Runs last because Paint_Preview finds the labels by name, so they must exist by now. It
    // gives the preview the design colours.
    for (int i = 0; i < 7; ++i)
        Paint_Preview(i, File_IO::Color_From_RGB_Hex(txtColor[std::size_t(i)]->text()));
}

// ==== Sounds and backgrounds ======================================================================

void frmSetupSound::Selected_Sound(const QString& soundFile, int index, int play) {
    try {
        // Remembered before the checks below, so lblChange_Click knows which row to give a new
        // file to.
        Sound_Event_Index = index;
        const int k = G_Setup.Sound_Category;
        // With a category that has no slot, the highlight is skipped but the player is still
        // updated below.
        if (k >= 0 && k < store::Slot_Count()) {
            // The throw lands in this method's own catch, so the caller sees no exception and the
            // player isn't touched for a row that doesn't exist.
            if (index < 0 || index >= File_IO::Sound_Row_Count(k))
                throw AppError(340, QStringLiteral("Selected_Sound"),
                               QStringLiteral("Control array element '%1' doesn't exist").arg(index));
            QLabel* sel = lblSelectBox[std::size_t(k)];
            // Only the height changes: the bar starts 120 twips above the row's event label and
            // keeps its left edge.
            sel->move(sel->x(), rows_[std::size_t(k)][std::size_t(index)].event->y() - px(120));
            sel->setProperty("Tag", QString::number(index));
            // The whole slot is recoloured, which also resets the row selected before. The chosen
            // row takes the form's dark blue and the others white.
            for (int i = 0; i < File_IO::Sound_Row_Count(k); ++i) {
                const Row& r = rows_[std::size_t(k)][std::size_t(i)];
                const QColor c = i == index ? bgr(kFormBackColor) : QColor(Qt::white);
                Menus::Set_Text_Color(r.event, c);
                Menus::Set_Text_Color(r.file, c);
            }
        }
        // A trailing capital X on an entry is a marker and not part of the file name, so it is cut
        // off. With play at 0, "ding.wavX" gives "ding.wav" while "ding.wav" leaves the name
        // empty; with play at -1 both give "ding.wav".
        QString file;
        if (play == -1 || soundFile.endsWith(QLatin1Char('X')))
            file = soundFile.endsWith(QLatin1Char('X')) ? soundFile.chopped(1) : soundFile;
        mmcSound->FileName = file;
        mmcSound->Close();
        // The player is closed on each selection but opened only for -1, so a play value of 0
        // selects the row without opening its file.
        if (play == -1) mmcSound->Open();
        Update_Save_Button(QStringLiteral("Sounds"));
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Selected_Sound"), QStringLiteral("frmSetupSound"), e);
    }
}

void frmSetupSound::Row_Click(int slot, int row) {
    // Clicks count only for the slot of the current sound category; Selected_Sound reads that
    // category itself and would otherwise move the highlight in another slot.
    if (slot != G_Setup.Sound_Category) return;
    // A row that is switched off is still selected, but its file isn't opened.
    Selected_Sound(G_Sounds.Sound_Files[std::size_t(slot)][std::size_t(row)], row, soundRowOn(slot, row) ? -1 : 0);
}

void frmSetupSound::Tick_Click(int slot, int row) {
    const Row& r = rows_[std::size_t(slot)][std::size_t(row)];
    // A row without a file can't be switched on.
    if (r.file->text() == QLatin1String("None")) return;
    const bool on = !r.on;
    Set_Row_On(slot, row, on);
    // The tick has already changed here; only the selection and the player are left alone for a
    // slot that isn't current. The stored entry isn't rewritten by this method, so the row's on
    // flag, not the entry's ending, tells the new state.
    if (slot != G_Setup.Sound_Category) return;
    Selected_Sound(G_Sounds.Sound_Files[std::size_t(slot)][std::size_t(row)], row, on ? -1 : 0);
}

// Changes the flag and the picture together. Go through here to switch a row, or the tick shown
// and the value soundRowOn returns will drift apart.
void frmSetupSound::Set_Row_On(int slot, int row, bool on) {
    Row& r = rows_[std::size_t(slot)][std::size_t(row)];
    r.on = on;
    r.tick->setPixmap(on ? imgCheckOn : imgCheckOff);
}

void frmSetupSound::lblChange_Click() {
    Change.shape->setFillColor(buttonColor());
    if (tab_ == Tab::Sounds) {
        Update_Save_Button(QStringLiteral("Sounds"));
        const QString path = Choose_File(QStringLiteral("Select sound effect"),
                                         QStringLiteral("Sound Files (*.mp3,*.wav)|*.mp3;*.wav"),
                                         platform::programPath(QStringLiteral("Sounds")));
        if (path.isEmpty()) return;
        const int k = G_Setup.Sound_Category, i = Sound_Event_Index;
        // Covers a category without a slot and a selected row that the current slot doesn't have,
        // since Sound_Event_Index may have been set while another category was current.
        if (k < 0 || k >= store::Slot_Count() || i < 0 || i >= File_IO::Sound_Row_Count(k)) return;
        // The marker is stored with the full path, while the label shows only the file name:
        // ".../ding.wav" is stored as ".../ding.wavX" and shown as "ding.wav".
        const QString entry = path + QLatin1Char('X');
        G_Sounds.Sound_Files[std::size_t(k)][std::size_t(i)] = entry;
        rows_[std::size_t(k)][std::size_t(i)].file->setText(File_IO::File_Name_Of(path));
        // A newly chosen sound is switched on: tick, entry and the saved line agree at once.
        Set_Row_On(k, i, true);
        Selected_Sound(entry, i, -1);
    } else if (tab_ == Tab::Background) {
        Update_Save_Button(QStringLiteral("Images"));
        const QString path = Choose_File(QStringLiteral("Select Background File"),
                                         QStringLiteral("Pictures (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif"),
                                         platform::programPath(QStringLiteral("Images")));
        if (path.isEmpty()) return;
        const int k = G_Setup.Background_Category;
        if (k < 0 || k >= store::Slot_Count()) return;
        // Background entries are plain paths, without the trailing X that sound entries carry.
        G_Pictures.Background_Files[std::size_t(k)] = path;
        lbBackgroundName[std::size_t(k)]->setText(File_IO::File_Name_Of(path));
        showBackground(k, path);
    }
}

void frmSetupSound::mmcSound_Done() {
    mmcSound->Prev();
    mmcSound->Close();
    mmcSound->Open();
}

void frmSetupSound::chkMute_Click() {
    G_Sounds.Mute_Sounds = chkMute->isChecked();
    Update_Save_Button(QStringLiteral("Sounds"));
}

void frmSetupSound::chkPlaySong_Click() {
    G_Sounds.Play_Victory_Song = chkPlaySong->isChecked();
    Update_Save_Button(QStringLiteral("Sounds"));
}

// ==== Colour panel =================================================================================

Color_Themes::Theme_Values frmSetupSound::Color_Texts() const {
    // Takes the texts as they stand in slot order, without checking them. The theme functions rely
    // on this order when they match, load and save.
    Color_Themes::Theme_Values v;
    for (int i = 0; i < 7; ++i)
        v[std::size_t(i)] = txtColor[std::size_t(i)]->text();
    return v;
}

// Keeps the flag and the box's back colour in step. cmdPreview_Click reads only the flag, so a box
// recoloured elsewhere wouldn't stop it.
void frmSetupSound::Mark_Color(int slot, bool invalid) {
    colorInvalid_[std::size_t(slot)] = invalid;
    txtColor[std::size_t(slot)]->setStyleSheet(platform::ui::sheet(
        QStringLiteral(
            "QLineEdit { background: %1; color: black; border: 1px solid #44507a; border-radius: 3px;"
            " padding: 1px 4px; }")
            .arg(invalid ? bgr(kInvalidMark).name() : QStringLiteral("white"))));
}

// Takes a blue-green-red number, not the order typed in the boxes: red is typed as FF0000 but
// arrives here as 0x0000FF. The cases follow kColorSlots, and slots 2 and 3 share one label, as
// its back and its text.
void frmSetupSound::Paint_Preview(int slot, int colour) {
    const QColor c = bgr(colour);
    const auto named = [this](const char* n) { return Control(QString::fromLatin1(n)); };
    switch (slot) {
    case 0:
        for (int i = 0; i < 5; ++i)
            Menus::Set_Back_Color(Control(QStringLiteral("lblPreviewBackground"), i), c);
        break;
    case 1:
        Menus::Set_Text_Color(named("lblPreviewFont"), c);
        Menus::Set_Text_Color(named("lblArrow"), c);
        break;
    case 2:
        Menus::Set_Back_Color(named("lblStart"), c);
        break;
    case 3:
        Menus::Set_Text_Color(named("lblStart"), c);
        break;
    case 4:
        Menus::Set_Text_Color(named("lblTime"), c);
        break;
    case 5:
        Menus::Set_Text_Color(named("lblLegsSets"), c);
        break;
    case 6:
        Menus::Set_Text_Color(named("lblDisabled"), c);
        break;
    default:
        break;
    }
}

void frmSetupSound::Show_Swatch(int slot) {
    Menus::Set_Back_Color(lblColorSwatch[std::size_t(slot)],
                          bgr(File_IO::Color_From_RGB_Hex(txtColor[std::size_t(slot)]->text())));
}

void frmSetupSound::Color_LostFocus(int slot) {
    QLineEdit* box = txtColor[std::size_t(slot)];
    // Lower case is accepted and rewritten, so "00ff7f" becomes "00FF7F" before it is checked.
    const QString upper = box->text().toUpper();
    if (upper != box->text()) box->setText(upper);
    // A short text is marked without asking the hex check, and the swatch keeps its last valid
    // colour. "FFF" ends here, as there is no three-digit form.
    if (upper.size() < 6) {
        Mark_Color(slot, true);
        return;
    }
    // The result comes back through G_Setup.Hex_Text_Valid, so it must be read before another
    // check overwrites it.
    Validation::Check_Hex_Text(upper);
    if (G_Setup.Hex_Text_Valid) {
        Mark_Color(slot, false);
        Show_Swatch(slot);
    } else {
        Mark_Color(slot, true);
    }
}

int frmSetupSound::ShowColorDialog(QWidget*, bool bFullOpen, int initColor) {
    // A chooser that has been set replaces the dialog entirely and must follow the same contract:
    // a blue-green-red number, or -1 for no choice.
    if (Color_Chooser) return Color_Chooser(this, initColor);
    QColorDialog::ColorDialogOptions options;
    // With bFullOpen false, Qt's own dialog is used in place of the platform's.
    if (!bFullOpen) options |= QColorDialog::DontUseNativeDialog;
    // A negative start colour opens the dialog on black. Cancelling gives an invalid QColor, which
    // is returned as -1.
    const QColor c =
        QColorDialog::getColor(bgr(initColor < 0 ? 0 : initColor), this, QStringLiteral("Color"), options);
    return c.isValid() ? int(toBgr(c)) : -1;
}

void frmSetupSound::Pick_Color(int slot) {
    ClickLabel* swatch = lblColorSwatch[std::size_t(slot)];
    // Starts from the swatch and not from the text, so an unfinished or invalid text doesn't
    // affect the start colour.
    const int colour = ShowColorDialog(this, false, int(toBgr(Menus::Back_Color(swatch))));
    if (colour == -1) return;
    // Setting the text enables Update Changes through textChanged. The mark is cleared here
    // because the new text is made from a real colour; the header preview waits for
    // cmdPreview_Click.
    txtColor[std::size_t(slot)]->setText(File_IO::Color_To_RGB_Hex(colour));
    Mark_Color(slot, false);
    Menus::Set_Back_Color(swatch, bgr(colour));
}

void frmSetupSound::cmdPreview_Click() {
    // Cleared first, because cmdSaveTheme_Click reads this flag after the call to learn whether
    // the colours were accepted.
    G_Setup.Color_Error = false;
    // Stops at the first marked box, before anything is painted, so the preview never shows a
    // half-applied set. It trusts the marks and doesn't check the texts again, so a box being
    // edited must lose focus first.
    for (int i = 0; i < 7; ++i) {
        if (!colorInvalid_[std::size_t(i)]) continue;
        Menus::Message_Popup(
            QStringLiteral(
                "- Invalid HEX value - \r\nHex value must be 6 characters long\r\nand be (0-9) or (A-F)"),
            QString::fromLatin1(kColorSlots[i].popupTitle), Message_Kind::OK, QStringLiteral("Yellow"), 14);
        txtColor[std::size_t(i)]->setFocus();
        G_Setup.Color_Error = true;
        platform::doEvents();
        return;
    }
    // Swatches are repainted too, since a loaded theme changes the texts without touching them.
    for (int i = 0; i < 7; ++i) {
        const int colour = File_IO::Color_From_RGB_Hex(txtColor[std::size_t(i)]->text());
        Menus::Set_Back_Color(lblColorSwatch[std::size_t(i)], bgr(colour));
        Paint_Preview(i, colour);
    }
    Update_Save_Button(QStringLiteral("Defaults"));
    cmdPreview->setEnabled(false);
}

// Answers false when there is no themes file and also when reading or matching throws, so callers
// need no error handling of their own.
bool frmSetupSound::Theme_Matches_Colors(const QString& name) const {
    try {
        const QString path = Color_Themes::Themes_Path();
        if (!File_IO::File_Exists(path)) return false;
        return Color_Themes::Theme_Matches(
            File_IO::Read_Whole_File(path, QStringLiteral("Theme_Matches_Colors")), name, Color_Texts());
    } catch (...) {
        return false;
    }
}

void frmSetupSound::Remember_Theme() {
    const Color_Themes::Theme_Values texts = Color_Texts();
    // The order must be that of kColorSlots, because each value is compared with the text of the
    // same slot.
    const int inForce[7] = {G_Colours.Color_Background, G_Colours.Color_Text,     G_Colours.Color_StartButton, G_Colours.Color_StartText,
                            G_Colours.Color_GameTime,   G_Colours.Color_LegsSets, G_Colours.Color_Disabled};
    // One difference is enough to leave: the name is stored only when the colours in the boxes are
    // the ones in force, not when they are merely previewed.
    for (int i = 0; i < 7; ++i)
        if (File_IO::Color_From_RGB_Hex(texts[std::size_t(i)]) != inForce[i]) return;
    G_Colours.Color_Theme_Name = cboColorThemes->currentText();
    File_IO::Save_Settings();
}

void frmSetupSound::cboColorThemes_Click() {
    try {
        const QString path = Color_Themes::Themes_Path();
        if (File_IO::File_Exists(path) && cboColorThemes->currentIndex() >= 0) {
            const QStringList lines = File_IO::Read_Whole_File(path, QStringLiteral("cboColorThemes_Click"));
            // Starts from the texts now in the boxes; the found flags then tell which slots the
            // theme supplied, and the other boxes are left as they are.
            Color_Themes::Theme_Values values = Color_Texts();
            const Color_Themes::Theme_Found found =
                Color_Themes::Load_Theme(lines, cboColorThemes->currentText(), values);
            for (int i = 0; i < 7; ++i) {
                if (!found[std::size_t(i)]) continue;
                txtColor[std::size_t(i)]->setText(values[std::size_t(i)]);
                // Clears a mark left by earlier typing, which would otherwise make
                // cmdPreview_Click reject the newly loaded colours.
                Mark_Color(i, false);
            }
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("cboColorThemes_Click"), QStringLiteral("frmSetupSound"), e);
        // A failed load must not go on to the preview, as some boxes may already hold new texts.
        return;
    }
    // Reached without a chosen theme or a themes file as well; the present texts are then simply
    // painted again.
    cmdPreview_Click();
}

void frmSetupSound::cmdSaveTheme_Click() {
    try {
        // The waits (pending events, the name's box, the overwrite question) may close the screen:
        // the runner stops there.
        QString name;
        // Shared by the steps below, so they live outside them. An empty entry means a new theme;
        // otherwise it holds the list's own text for the theme to overwrite.
        std::optional<QString> entry;
        QString saved;
        platform::ui::Run_Steps(
            *this,
            {[this] {
                 // Takes the focus away from a colour box still being edited, so that its text is
                 // checked and marked before the next step relies on the marks.
                 Menus::Set_Focus(picDecoy);
                 // Covers the case where the focus stayed on another control of this screen; focus
                 // outside the screen is left alone.
                 if (QWidget* focused = QApplication::focusWidget();
                     focused && focused != picDecoy && isAncestorOf(focused))
                     focused->clearFocus();
                 platform::doEvents();
             },
             [this] {
                 // Paints the colours and checks the marks in one call. With an invalid colour the
                 // save ends before a name is asked for.
                 cmdPreview_Click();
                 if (G_Setup.Color_Error) return false;
                 // Offers the chosen theme's name, so saving over it needs no typing.
                 G_Popup.Input_Text = cboColorThemes->currentText();
                 return Menus::Input_Popup(QStringLiteral("Enter Color Theme Name"), G_Popup.Input_Text) !=
                        Popup_Answer::Cancel;
             },
             [&] {
                 // Outer spaces are dropped before the name is checked and looked up, so " Night "
                 // and "Night" mean the same theme.
                 name = G_Popup.Input_Text.trimmed();
                 saved = name;
                 // The name heads its section of the themes file and is one line of the settings file.
                 if (const auto fault = store::Field_Text_Fault(name, false); fault != store::Field_Fault::None) {
                     Menus::Message_Popup(store::Field_Fault_Message(fault, QStringLiteral("A theme name")),
                                          QStringLiteral("Save Color Theme"), Message_Kind::OK,
                                          QStringLiteral("Yellow"), 14);
                     return false;
                 }
                 QStringList entries;
                 for (int i = 0; i < cboColorThemes->count(); ++i)
                     entries << cboColorThemes->itemText(i);
                 entry = Color_Themes::Find_Entry(entries, name);
                 // A new name needs no question; only a name already in the list leads to the
                 // overwrite prompt.
                 if (!entry) return true;
                 G_Popup.Message_Text = QStringLiteral("'") + *entry +
                                  QStringLiteral("' already exits.\r\nDo you wish to overwrite?");
                 return Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("Save Color Theme"),
                                             Message_Kind::Yes_No, QStringLiteral("Yellow"), 18) == Popup_Answer::Yes;
             },
             [&] {
                 const QString path = Color_Themes::Themes_Path();
                 if (entry) {
                     // The list is searched by exact text below, so the entry's own spelling is
                     // needed and not the one just typed.
                     saved = *entry;
                     if (File_IO::File_Exists(path))
                         File_IO::Write_Whole_File(
                             path,
                             Color_Themes::Overwrite_Theme(
                                 File_IO::Read_Whole_File(path, QStringLiteral("cmdSaveTheme_Click")), name,
                                 Color_Texts()),
                             QStringLiteral("cmdSaveTheme_Click"));
                 } else {
                     // Without a themes file the new theme is appended to an empty list of lines,
                     // which makes it the first one.
                     const QStringList lines =
                         File_IO::File_Exists(path)
                             ? File_IO::Read_Whole_File(path, QStringLiteral("cmdSaveTheme_Click"))
                             : QStringList();
                     File_IO::Write_Whole_File(path, Color_Themes::Append_Theme(lines, name, Color_Texts()),
                                               QStringLiteral("cmdSaveTheme_Click"));
                 }
                 File_IO::Get_Color_Themes();
                 // Looked up after the themes are read again, because an index taken earlier may
                 // no longer point to the same entry. No match gives -1, which leaves nothing
                 // selected.
                 const int idx = cboColorThemes->findText(saved, Qt::MatchExactly);
                 cboColorThemes->setCurrentIndex(idx);
                 // Called directly to load the saved theme into the boxes and paint it.
                 if (idx >= 0) cboColorThemes_Click();
                 // Must follow the selection, since it stores the list's current text as the theme
                 // name.
                 Remember_Theme();
             }});
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("cmdSaveTheme_Click"), QStringLiteral("frmSetupSound"), e);
    }
}

void frmSetupSound::cmdDeleteTheme_Click() {
    try {
        // Nothing is chosen: there is no theme to delete.
        if (cboColorThemes->currentIndex() < 0) return;
        // Copied before the question, so the theme deleted is the one named in it even if the
        // selection changes during the wait.
        const QString entry = cboColorThemes->currentText();
        // The question's wait may close the screen: the runner stops there.
        platform::ui::Run_Steps(
            *this,
            {[&] {
                 G_Popup.Message_Text = QStringLiteral("Are you sure you want to\r\ndelete the ") + entry +
                                  QStringLiteral(" color theme?");
                 return Menus::Message_Popup(G_Popup.Message_Text, QStringLiteral("Delete Color Theme"),
                                             Message_Kind::Yes_No, QStringLiteral("Yellow"), 18) == Popup_Answer::Yes;
             },
             [&] {
                 const QString path = Color_Themes::Themes_Path();
                 if (File_IO::File_Exists(path))
                     File_IO::Write_Whole_File(
                         path,
                         Color_Themes::Delete_Theme(
                             File_IO::Read_Whole_File(path, QStringLiteral("cmdDeleteTheme_Click")), entry),
                         QStringLiteral("cmdDeleteTheme_Click"));
                 File_IO::Get_Color_Themes();
                 // Leaves no theme selected. The colour boxes keep their texts, so deleting a
                 // theme doesn't change the colours on the screen.
                 cboColorThemes->setCurrentIndex(-1);
             }});
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("cmdDeleteTheme_Click"), QStringLiteral("frmSetupSound"), e);
    }
}

// ==== The settings model ==========================================================================

void frmSetupSound::selectOption(const QString& name, int index) {
    auto* o = Control_As<QRadioButton>(name, index);
    if (!o) return;
    o->setChecked(true);
    // The Dart In and Dart Out buttons react only to the user: the variable keeps the text read.
    static const QStringList userOnly{QStringLiteral("optSIn"), QStringLiteral("optDIn"),
                                      QStringLiteral("optSOut"), QStringLiteral("optDOut")};
    if (!userOnly.contains(name)) Run_Option(name, index);
}

void frmSetupSound::setCheckValue(const QString& name, int value) {
    auto* c = Control_As<QCheckBox>(name);
    if (!c) return;
    if (value == 2) c->setTristate(true);
    // 0 is off, 1 is on, and other values show the partial state.
    c->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
    // Other boxes run their reaction as if clicked; this one only shows the value.
    if (name != QLatin1String("chk7thInning")) Run_Check(name);
}

void frmSetupSound::setText(const QString& name, const QString& text) {
    QWidget* w = Control(name);
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
        t->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Only an exact entry is selected and runs the list's reaction. Otherwise an editable list
        // shows the text without a selection, and a fixed list is left blank.
        const int idx = c->findText(text, Qt::MatchExactly);
        if (idx >= 0) {
            c->setCurrentIndex(idx);
            Run_List(name);
        } else if (c->isEditable()) {
            // The index is cleared first because that also empties the edit field; after
            // setEditText it would wipe the new text.
            c->setCurrentIndex(-1);
            c->setEditText(text);
        } else {
            c->setCurrentIndex(-1);
        }
    }
}

void frmSetupSound::selectListEntry(const QString& name, int index) {
    auto* c = Control_As<QComboBox>(name);
    if (!c) return;
    // An index outside the list clears the selection and doesn't run the list's reaction. With 4
    // entries, 0 to 3 are accepted.
    if (index < 0 || index >= c->count()) {
        c->setCurrentIndex(-1);
        return;
    }
    c->setCurrentIndex(index);
    Run_List(name);
}

void frmSetupSound::setEnabled(const QString& name, bool enabled) {
    if (QWidget* w = Control(name)) w->setEnabled(enabled);
}

bool frmSetupSound::loadPicture(const QString& name, const QString& path) {
    auto* l = Control_As<QLabel>(name);
    if (!l) return false;
    // An empty path is a request for no picture and counts as success. An unreadable file returns
    // false and leaves the old picture in place.
    if (path.isEmpty()) {
        l->clear();
        return true;
    }
    const QImage img = platform::readPicture(path);
    if (img.isNull()) return false;
    // Fits the picture inside the label's present size and keeps its proportions: 400 by 200 in a
    // label of 100 by 100 becomes 100 by 50. The label must therefore have its final size before
    // this call.
    l->setPixmap(QPixmap::fromImage(img.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

void frmSetupSound::setBackColor(const QString& name, int index, int colour) {
    if (QWidget* w = Control(name, index)) Menus::Set_Back_Color(w, bgr(colour));
}

void frmSetupSound::setForeColor(const QString& name, int index, int colour) {
    if (QWidget* w = Control(name, index)) Menus::Set_Text_Color(w, bgr(colour));
}

int frmSetupSound::soundRowCount(int slot) const {
    // The count is kept as text in the frame's Tag property; a missing or non-numeric value reads
    // as 0.
    return fraGame.at(std::size_t(slot))->property("Tag").toString().toInt();
}

QString frmSetupSound::soundEventCaption(int slot, int row) const {
    const Row& r = rows_.at(std::size_t(slot)).at(std::size_t(row));
    // There is no check against the row count here, so a row without a label gives an empty text.
    return r.event ? r.event->text() : QString();
}

void frmSetupSound::setSoundEventCaption(int slot, int row, const QString& caption) {
    // A row at or past the slot's count is ignored. With 12 rows, 0 to 11 are accepted and 12 is
    // dropped without an error.
    if (row >= File_IO::Sound_Row_Count(slot)) return;
    rows_.at(std::size_t(slot)).at(std::size_t(row)).event->setText(caption);
}

void frmSetupSound::setSoundFileCaption(int slot, int row, const QString& caption) {
    if (row >= File_IO::Sound_Row_Count(slot)) return;
    rows_.at(std::size_t(slot)).at(std::size_t(row)).file->setText(caption);
}

bool frmSetupSound::soundRowOn(int slot, int row) const {
    // A row that doesn't exist reads as off, so callers may ask without checking the range first.
    if (row < 0 || row >= File_IO::Sound_Row_Count(slot)) return false;
    return rows_.at(std::size_t(slot)).at(std::size_t(row)).on;
}

// Can only switch a row on; calling it for some rows doesn't switch the others off.
void frmSetupSound::setSoundRowOn(int slot, int row) {
    if (row >= File_IO::Sound_Row_Count(slot)) return;
    Set_Row_On(slot, row, true);
}

void frmSetupSound::setBackgroundName(int slot, const QString& fileName) {
    lbBackgroundName.at(std::size_t(slot))->setText(fileName);
}

bool frmSetupSound::showBackground(int slot, const QString& path) {
    const QImage img = platform::readPicture(path);
    // An unreadable picture leaves the preview as it was, and the caller learns of it only from
    // the result.
    if (img.isNull()) return false;
    QLabel* l = imgBackGround.at(std::size_t(slot));
    // Fills the whole 9600 by 5400 area and ignores the picture's proportions, unlike loadPicture.
    // A 4:3 picture is stretched wider to fit 16:9.
    l->setPixmap(stretched(img, QSize(px(9600), px(5400))));
    return true;
}

void frmSetupSound::clearThemes() {
    cboColorThemes->clear();
    cboColorThemes->setCurrentIndex(-1);
}

void frmSetupSound::addTheme(const QString& name) {
    // Qt selects the first item added to an empty combo box by itself. The earlier state is noted
    // and put back, so filling the list doesn't appear to choose a theme.
    const bool none = cboColorThemes->currentIndex() < 0;
    cboColorThemes->addItem(name);
    if (none) cboColorThemes->setCurrentIndex(-1);
}

int frmSetupSound::themeCount() const {
    return cboColorThemes->count();
}

QString frmSetupSound::themeText() const {
    // The index decides, not the text, so callers get an empty string whenever no entry is
    // selected.
    return cboColorThemes->currentIndex() < 0 ? QString() : cboColorThemes->currentText();
}

void frmSetupSound::enableDeleteTheme() {
    cmdDeleteTheme->setEnabled(true);
}

// The three editing frames of the administration screen: a player's statistics for one game, the
// records of the hall of fame, and a player's achievements. Every save reads its file afresh and
// writes it through a temporary file and the safe replace.
#include "settings/admin_rules.h"
#include "settings/ui/frm_admin.h"
#include "store/state_achievements.h"
#include "store/state_records.h"

#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/program_folder.h"
#include "platform/ui/twips.h"
#include "platform/user_locale.h"
#include "shell/ui/popups.h"
#include "shell/ui/window_parts.h"
#include "store/achievements_file.h"
#include "store/field_text.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/safe_names.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>

using namespace platform::ui;

namespace {
// True when the user answers Yes.
bool ask(const QString& body, const QString& title) {
    return Menus::Message_Popup(body, title, Message_Kind::Yes_No, QStringLiteral("Red"), 14) == Popup_Answer::Yes;
}
void tell(const QString& body, const QString& title, const QString& colour) {
    Menus::Message_Popup(body, title, Message_Kind::OK, colour, 14);
}
using Menus::Set_Label_Colour;
} // namespace

// A player's file below Players/, or empty when the name may not name a file.
static QString playerFile(const QString& name, const QString& extension) {
    // Callers have to test for the empty path before they touch the disk, since a refused name and
    // a missing file end the same way for them.
    return store::Safe_Program_File(QStringLiteral("Players"), name, extension).value_or(QString());
}

// ---- Player lists and the statistics frame -------------------------------------------------------

void frmAdmin::cboPlayer_Click(int Index) {
    // Both player boxes are read here directly and Index goes unused, so a call for either box
    // refreshes the statistics and the achievement controls together.
    const QString player = cboPlayer[1]->currentText();
    if (!cboGame->currentText().isEmpty() && !player.isEmpty()) {
        Load_Stats_Old(player, cboGame->currentText());
        // setBlack changes only the caption colour. Whether a click is accepted depends on the
        // enabled flag, which setEnabled changes along with the colour.
        Delete.setBlack(true);
        ResetStats.setBlack(true);
        ResetFields.setBlack(true);
    }
    if (!player.isEmpty()) {
        // Deleting needs only a player, so this stands outside the test that also asks for a game.
        Delete.setEnabled(true);
        ResetStats.setBlack(true);
    }
    if (!cboPlayer[2]->currentText().isEmpty()) cboAchievements->setEnabled(true);
    ResetA.setEnabled(true);
    (void)Index;
    decoy();
}

// Does the same for a change of game as cboPlayer_Click does for a change of player. The
// statistics load once both boxes hold a choice, whichever was made first.
void frmAdmin::cboGame_Click() {
    const QString player = cboPlayer[1]->currentText();
    if (!player.isEmpty() && !cboGame->currentText().isEmpty()) {
        Load_Stats_Old(player, cboGame->currentText());
        Delete.setBlack(true);
        ResetStats.setBlack(true);
        ResetFields.setBlack(true);
    }
    decoy();
}

// Puts every row into the free state: the label " -" and an empty, disabled box.
// lblResetFields_Click recognises a free row by exactly this text, so the two must stay the same.
void frmAdmin::clearStatRows() {
    for (int i = 0; i < Admin::kStatRows; ++i) {
        lblStatEdit[i]->setText(QStringLiteral(" -"));
        txtStatEdit[i]->clear();
        txtStatEdit[i]->setEnabled(false);
    }
}

// Fills the rows from the player's file for the category that belongs to the chosen game entry.
// The rows are cleared first, so a missing file or a failed read doesn't leave the previous
// player's values on screen.
void frmAdmin::Load_Stats_Old(const QString& player, const QString& entry) {
    try {
        clearStatRows();
        const QString category = Admin::Stats_Category(entry);
        const QString path = playerFile(player, QStringLiteral(".stats"));
        if (path.isEmpty() || !File_IO::File_Exists(path)) {
            tell(QStringLiteral("Cannot Find File For ") + player.toUpper(), QStringLiteral("File Not Found"),
                 QStringLiteral("Yellow"));
            return;
        }
        const auto rows = Admin::Stats_Rows(File_IO::Read_Whole_File(path, QStringLiteral("Load_Stats_Old")), category);
        // Row i goes to label i and box i. Stats_Rows may therefore return at most as many rows as
        // the arrays hold, which is ten; the rows after the last one stay free and disabled.
        for (size_t i = 0; i < rows.size(); ++i) {
            // The leading space is part of the label text: "Wins" is shown as " Wins", and
            // lblResetFields_Click cuts the first character off again to get the name back.
            lblStatEdit[i]->setText(QStringLiteral(" ") + rows[i].label);
            txtStatEdit[i]->setEnabled(true);
            txtStatEdit[i]->setText(File_IO::Format_Number_For_Display(rows[i].value));
        }
        if (!cboGame->currentText().isEmpty()) {
            SaveStats.setEnabled(true);
            // Only the flag is set here, because cboPlayer_Click and cboGame_Click both turn the
            // caption black after this method returns.
            ResetFields.enabled = true;
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Load_Stats_Old"), QStringLiteral("frmAdmin"), e);
    }
}

// Cuts one character off the end until the rest is a number in the user's locale or nothing is
// left. With "12x" the x goes and "12" stays. Each setText shortens the text, so the repeated
// check comes to an end.
void frmAdmin::valueBoxChanged(QLineEdit* box) {
    const platform::UserLocale loc = platform::userLocale();
    const QString t = box->text();
    if (!t.isEmpty() && !Admin::Is_Locale_Number(t, loc.decimalPoint, loc.groupSeparator)) {
        box->setText(t.left(t.size() - 1)); // runs this check again on the shorter text
        box->setCursorPosition(int(box->text().size()));
    }
}

// Serves two purposes: it colours the statistics boxes as they gain and lose the focus, and it
// limits what can be typed into the date box. Focus events are only watched and still go on to the
// base class.
bool frmAdmin::eventFilter(QObject* obj, QEvent* e) {
    for (QLineEdit* box : txtStatEdit) {
        if (obj != box) continue;
        if (e->type() == QEvent::FocusIn) {
            box->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFF80; }"));
            box->selectAll();
        } else if (e->type() == QEvent::FocusOut) {
            box->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFC0; }"));
        }
    }
    // Lets digits through and turns a space, dot, slash or hyphen into "-", so typing 3/4/2024
    // gives 3-4-2024.
    if (obj == txtDate && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // The clipboard shortcuts must be tested before the character rules, which would drop
        // them. Pasted text is not filtered here; it is checked by Validate_Date when the record
        // is saved.
        if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut))
            return Form::eventFilter(obj, e);
        // Keys without text, such as the arrows, have to pass, or the cursor could not be moved
        // with the keyboard.
        if (k->key() == Qt::Key_Backspace || t.isEmpty()) return Form::eventFilter(obj, e);
        const QChar c = t.at(0);
        // isDigit also accepts the digits of other scripts, so the second test narrows it to 0 to
        // 9.
        if (c.isDigit() && c.unicode() < 128) return Form::eventFilter(obj, e);
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('/'))
            txtDate->insert(QStringLiteral("-"));
        return true; // every other key is dropped
    }
    return Form::eventFilter(obj, e);
}

// Writes the ten boxes back into the player's file for the chosen game. The fill colour is set
// before the enabled test, so it is applied even when the click is then ignored.
void frmAdmin::lblSaveStats_Click() {
    SaveStats.parts.shape->setFillColor(buttonColor());
    if (!SaveStats.enabled) return;
    try {
        const QString player = cboPlayer[1]->currentText();
        const QString path = playerFile(player, QStringLiteral(".stats"));
        // Checked again although loading did so too, because the file may have gone since then.
        if (path.isEmpty() || !File_IO::File_Exists(path)) {
            tell(QStringLiteral("Can't find Stats file for ") + player + QLatin1Char('.'),
                 QStringLiteral("File Not Found"), QStringLiteral("Yellow"));
            return;
        }
        // The values go by position: entry i comes from box i, which Load_Stats_Old filled from
        // row i, so the order must not change. Free rows are included. Passing through a number
        // turns what the user typed into the form used for storing.
        QStringList values;
        for (QLineEdit* box : txtStatEdit)
            values << File_IO::Number_To_Text(File_IO::Text_To_Number(box->text()));
        const QStringList lines = Admin::Stats_Lines_With_Values(
            File_IO::Read_Whole_File(path, QStringLiteral("lblSaveStats_Click")),
            Admin::Stats_Category(cboGame->currentText()), values);
        File_IO::Write_Whole_File(path, lines, QStringLiteral("lblSaveStats_Click"));
        tell(QStringLiteral("Stats Were Updated Successfully"), QStringLiteral("Edit Stats"), QStringLiteral("Blue"));
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblSaveStats_Click"), QStringLiteral("frmAdmin"), e);
    }
}

// Changes only the boxes on screen; the file stays as it is until lblSaveStats_Click writes it.
// Each row's reset value depends on its name and on whether the row is free.
void frmAdmin::lblResetFields_Click() {
    if (!ResetFields.enabled) return;
    for (int i = 0; i < Admin::kStatRows; ++i) {
        const QString label = lblStatEdit[i]->text();
        const bool freeRow = label == QLatin1String(" -");
        txtStatEdit[i]->setText(Admin::Reset_Value(label.mid(1), freeRow));
    }
}

void frmAdmin::lblResetStats_Click() {
    ResetStats.parts.shape->setFillColor(buttonColor());
    if (!ResetStats.enabled) return;
    try {
        const QString player = cboPlayer[1]->currentText();
        const QString path = playerFile(player, QStringLiteral(".stats"));
        if (player.isEmpty() || path.isEmpty() || !File_IO::File_Exists(path)) return;
        if (!ask(QStringLiteral("This will DELETE all stats for ") + player.toUpper() +
                     QStringLiteral(".\r\nDo you want to continue?"),
                 QStringLiteral("Delete Player Stats")))
            return;
        // The template replaces the whole file, so the statistics of all games are reset, not just
        // those of the game on screen.
        File_IO::Copy_Whole_File(platform::programPath(QStringLiteral("Players/PlayerStats.bak")), path, QStringLiteral("lblResetStats_Click"));
        // lblResetFields_Click returns at once while its button is disabled. The flag is raised
        // for this one call, so the boxes follow the file just replaced, and then gets its earlier
        // value back.
        const bool was = ResetFields.enabled;
        ResetFields.enabled = true;
        lblResetFields_Click();
        ResetFields.enabled = was;
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblResetStats_Click"), QStringLiteral("frmAdmin"), e);
    }
}

// ---- Records -------------------------------------------------------------------------------------

void frmAdmin::Populate_Records_Listbox() {
    // The earlier value is put back at the end instead of false, because loading_ starts as true
    // and a call made during loading must not end that state.
    const bool wasLoading = loading_;
    loading_ = true;
    try {
        cboRec->clear();
        const QString path = platform::programPath(QStringLiteral("Data/Records.txt"));
        if (File_IO::File_Exists(path)) {
            cboRec->addItems(Admin::Record_Names_Of(File_IO::Read_Whole_File(path, QStringLiteral("Populate_Records_Listbox"))));
            // Qt selects the first entry added to an empty list box. Taking the selection away
            // makes the user choose a record before anything is loaded.
            cboRec->setCurrentIndex(-1);
        } else {
            Menus::Message_Popup(QStringLiteral("Records File Not Found\r\n") + platform::appPath() +
                                     QStringLiteral("\r\n\\Data\\Records.txt"),
                                 QStringLiteral("File Not Found"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Populate_Records_Listbox"), QStringLiteral("frmAdmin"), e);
    }
    loading_ = wasLoading;
}

void frmAdmin::cboRec_Click() {
    // With no record selected there is nothing to load, and Reset and Save keep their state.
    if (cboRec->currentText().isEmpty()) return;
    Load_Records_Admin(cboRec->currentText());
    Reset.setEnabled(true);
    SaveRecs.setEnabled(true);
}

// Fills the three fields from G_Records in memory, not from the file, so whoever changes the file
// has to call Load_Records before the new values can appear here.
void frmAdmin::Load_Records_Admin(const QString& name) {
    try {
        txtRecord->clear();
        txtPlayer->clear();
        txtDate->clear();
        // Slots count from 1. A slot without a holder is a record not set, and its fields stay
        // blank whatever value it carries.
        for (int k = 1; k <= store::Record_Slot_Count(); ++k) {
            if (G_Records.Record_Names[k] != name) continue;
            if (G_Records.Record_Holders[k].isEmpty()) break;
            const platform::UserLocale loc = platform::userLocale();
            // QString::number writes a dot whatever the locale, so it is replaced by the user's
            // sign: 1234.5 becomes "1234,5" where the comma is the decimal sign.
            QString value = QString::number(G_Records.Record_Values[k], 'g', 7);
            value.replace(QLatin1Char('.'), loc.decimalPoint);
            txtRecord->setText(value);
            txtPlayer->setText(G_Records.Record_Holders[k]);
            txtDate->setText(File_IO::Date_To_Local_Order(G_Records.Record_Dates[k]));
            break;
        }
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Load_Records_Admin"), QStringLiteral("frmAdmin"), e);
    }
}

// Supplies the user's date order and today's date to the rule. An empty result means that the date
// was refused.
QString frmAdmin::Validate_Date(const QString& text) {
    return Admin::Validate_Date(text, File_IO::Get_Date_Order(), platform::now().date());
}

// Checks the name, the value and the date in turn, and each refusal returns before anything is
// written.
void frmAdmin::lblSaveRecs_Click() {
    SaveRecs.parts.shape->setFillColor(buttonColor());
    if (!SaveRecs.enabled) return;
    try {
        // The holder is one field of a "|"-separated line: a "|" or a line break would shift the date.
        if (const auto fault = store::Field_Text_Fault(txtPlayer->text(), true);
            fault != store::Field_Fault::None) {
            tell(store::Field_Fault_Message(fault, QStringLiteral("The player name")),
                 QStringLiteral("Edit Records"), QStringLiteral("Yellow"));
            return;
        }
        // The holder decides whether the record counts as set. A name of spaces only counts as
        // none, and then the date stays empty and is not checked.
        const bool holder = !txtPlayer->text().trimmed().isEmpty();
        if (txtRecord->text().trimmed().isEmpty() && holder) {
            tell(QStringLiteral("Enter the record, or clear the player name\r\nto leave this record not set."),
                 QStringLiteral("Edit Records"), QStringLiteral("Yellow"));
            return;
        }
        QString date;
        if (holder) {
            // A blank date with a holder means today.
            if (txtDate->text().trimmed().isEmpty()) {
                date = store::records_io::Today_Stored_Date();
            } else {
                date = Validate_Date(txtDate->text());
                if (date.isEmpty()) {
                    tell(QStringLiteral("Enter the date as ") + File_IO::Get_Date_Order_Text() +
                             QStringLiteral(",\r\ne.g. ") +
                             File_IO::Date_To_Local_Order(store::records_io::Today_Stored_Date()) +
                             QStringLiteral(".\r\n\r\nIt can't be in the future."),
                         QStringLiteral("Edit Records"), QStringLiteral("Yellow"));
                    return;
                }
            }
            // Shows the user the date that is about to be stored, including today's date when the
            // field was left blank.
            txtDate->setText(File_IO::Date_To_Local_Order(date));
        }
        const QString path = platform::programPath(QStringLiteral("Data/Records.txt"));
        // The exception is caught at the end of this method, so a missing file is reported through
        // Error_Trap like a failed write.
        if (!File_IO::File_Exists(path))
            throw AppError(kReplaceFileError, QStringLiteral("Replace_File"),
                           QStringLiteral("Could not save Records.txt (the file is missing). Nothing was saved."));
        // The typed value is read like a stored one ("," counts as the decimal sign).
        const QString value = File_IO::Number_To_Text(File_IO::Text_To_Number(txtRecord->text()));
        const QStringList lines =
            Admin::Records_Lines_With(File_IO::Read_Whole_File(path, QStringLiteral("lblSaveRecs_Click")),
                                      cboRec->currentText(), value, txtPlayer->text(), date);
        File_IO::Write_Whole_File(path, lines, QStringLiteral("lblSaveRecs_Click"));
        tell(QStringLiteral("Records Were Updated Successfully"), QStringLiteral("Edit Records"), QStringLiteral("Blue"));
        // Brings G_Records in line with the file, so that choosing the record again shows what was
        // just saved.
        File_IO::Load_Records();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblSaveRecs_Click"), QStringLiteral("frmAdmin"), e);
    }
}

// Empties the fields without saving. A save after this passes the checks, because an empty value
// is refused only when there is a holder, and the record becomes not set.
void frmAdmin::lblReset_Click() {
    if (!Reset.enabled) return;
    txtRecord->clear();
    txtPlayer->clear();
    txtDate->clear();
}

void frmAdmin::lblResetRecs_Click() {
    ResetRecs.parts.shape->setFillColor(buttonColor());
    if (!ResetRecs.enabled) return;
    if (ask(QStringLiteral("This will RESET all records.\r\nDo you want to continue?"), QStringLiteral("Reset Records"))) {
        try {
            File_IO::Copy_Whole_File(platform::programPath(QStringLiteral("Data/Records.bak")), platform::programPath(QStringLiteral("Data/Records.txt")),
                                     QStringLiteral("lblResetRecs_Click"));
            File_IO::Load_Records();
        } catch (const std::exception& e) {
            // The records file keeps its previous content.
            Menus::Error_Trap(QStringLiteral("lblResetRecs_Click"), QStringLiteral("frmAdmin"), e);
        }
    }
    // This part also runs after a No or a failed copy: the list is filled again with nothing
    // selected, and the fields are blanked to match.
    Populate_Records_Listbox();
    txtRecord->clear();
    txtPlayer->clear();
    txtDate->clear();
}

// ---- Achievements --------------------------------------------------------------------------------

void frmAdmin::Load_Achievement_Combo() {
    const bool wasLoading = loading_;
    loading_ = true;
    File_IO::Load_Achievement_List();
    cboAchievements->clear();
    // The award arrays count from 1 while the list box counts from 0. Each entry therefore carries
    // its achievement number as item data, and the other methods use that instead of the position.
    for (int i = 1; i <= G_Awards.Achievement_Count; ++i)
        cboAchievements->addItem(QStringLiteral("#%1: %2").arg(G_Awards.Achievement_Numbers[i]).arg(G_Awards.Achievement_Names[i]),
                                 G_Awards.Achievement_Numbers[i]);
    cboAchievements->setCurrentIndex(-1);
    loading_ = wasLoading;
}

// The label is more than display: lblChange_Click and lblUpdate_Click read the status back from
// its text, so the words "Locked" and "Unlocked" must be spelled the same everywhere.
void frmAdmin::setStatus(const QString& status) {
    lblStatusText->setText(status);
    // The colours are in blue-green-red order, so 0x00C000 is green and 0x0000FF is red.
    if (status == QLatin1String("Unlocked"))
        Set_Label_Colour(lblStatusText, fromBgr(0x00C000));
    else if (status == QLatin1String("Locked"))
        Set_Label_Colour(lblStatusText, fromBgr(0x0000FF));
}

// Shows the text and the status of the selected achievement for the player in the second box.
// Exceptions are left to the callers, which both catch them.
void frmAdmin::showAchievement() {
    if (cboAchievements->currentIndex() < 0) return;
    const int number = cboAchievements->currentData().toInt();
    // Turns the achievement number into a position in the award arrays. Positions start at 1, so
    // anything lower means not found and leaves the text unchanged.
    const int at = File_IO::Find_Achievement(number);
    if (at > 0) lblText->setText(G_Awards.Achievement_Texts[at]); // plain text: an "&" shows as itself
    // AchievementUnlocked takes no arguments; the number and the player have to be in G_Awards
    // before it is called.
    G_Awards.Achievement_Id = number;
    G_Awards.Achievement_Player = cboPlayer[2]->currentText();
    setStatus(File_IO::AchievementUnlocked() ? QStringLiteral("Unlocked") : QStringLiteral("Locked"));
    Change.setEnabled(true);
    ResetA.setEnabled(true);
    decoy();
}

void frmAdmin::cboAchievements_Click() {
    try {
        showAchievement();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("cboAchievements_Click"), QStringLiteral("frmAdmin"), e);
    }
}

// Flips the status on screen only. From a stored "Locked", the first click shows "Unlocked" and
// turns Update on; the second shows "Locked" again and turns it off, as there is nothing left to
// save.
void frmAdmin::lblChange_Click() {
    if (!Change.enabled) return;
    setStatus(lblStatusText->text() == QLatin1String("Locked") ? QStringLiteral("Unlocked") : QStringLiteral("Locked"));
    updateOn_ = !updateOn_;
    Update.setEnabled(updateOn_);
}

void frmAdmin::lblUpdate_Click() {
    Update.parts.shape->setFillColor(buttonColor());
    if (!Update.enabled) return;
    try {
        const QString player = cboPlayer[2]->currentText();
        if (player.isEmpty() || cboAchievements->currentIndex() < 0) return;
        const QString path = playerFile(player, QStringLiteral(".Achievements"));
        if (path.isEmpty() || !File_IO::File_Exists(path)) return;
        // The status to save comes from the label, where lblChange_Click put it.
        const bool unlocked = lblStatusText->text() != QLatin1String("Locked");
        const QStringList lines = Admin::Achievement_Lines_With(
            File_IO::Read_Whole_File(path, QStringLiteral("lblUpdate_Click")), cboAchievements->currentData().toInt(),
            unlocked);
        File_IO::Write_Whole_File(path, lines, QStringLiteral("lblUpdate_Click"));
        tell(QStringLiteral("Achievement changed to ") + lblStatusText->text(), QStringLiteral("Achievement Updated"),
             QStringLiteral("Blue"));
        // The status shown is now the stored one. Without this reset the next click on Change
        // would turn Update off instead of on.
        updateOn_ = false;
        Update.setEnabled(false);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblUpdate_Click"), QStringLiteral("frmAdmin"), e);
    }
}

void frmAdmin::lblResetA_Click() {
    ResetA.parts.shape->setFillColor(buttonColor());
    if (!ResetA.enabled) return;
    try {
        const QString player = cboPlayer[2]->currentText();
        // The button can be enabled before a player is chosen, so the click has to check for one.
        if (player.isEmpty()) return;
        if (Menus::Message_Popup(QStringLiteral("This will RESET all achievements\r\nfor ") + player +
                                     QStringLiteral(" to locked.\r\n\r\nDo you want to continue?"),
                                 QStringLiteral("Reset Achievements"), Message_Kind::Yes_No, QStringLiteral("Red"),
                                 14) != Popup_Answer::Yes)
            return;
        const QString path = playerFile(player, QStringLiteral(".Achievements"));
        if (path.isEmpty()) return;
        // Replaces the player's whole file with the blank one. Unlike lblUpdate_Click, this
        // doesn't ask for the file to exist already.
        File_IO::Copy_Whole_File(platform::programPath(QStringLiteral("Players/BlankAchievements.txt")), path, QStringLiteral("lblResetA_Click"));
        lblText->clear();
        lblStatusText->clear();
        // Reads the status again after the copy. With no achievement selected it returns at once,
        // and the two labels stay blank.
        showAchievement();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("lblResetA_Click"), QStringLiteral("frmAdmin"), e);
    }
}

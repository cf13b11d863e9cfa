/*
 * Names, writes, lists and deletes saved games in the Saves folder. The file name carries the
 * game's word, date and time in fixed widths: Save_File_Name builds it, List_Saves cuts it apart
 * for display and Save_Row_File_Name puts it together again, so the three must change together.
 * Save_Game_File runs a whole save and ends by remembering the path for the current form, and
 * Delete_Remembered_Saves later removes the remembered files if that form is still current.
 */
#include "store/saves.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/players_hooks.h"
#include "store/safe_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace File_IO {
namespace {

// 7 becomes "07". The constant width is what lets List_Saves cut date and time out by position.
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString savesFolder() {
    return platform::programPath(QStringLiteral("Saves"));
}

// Line breaks, tabs and other control characters are dropped, so a description cannot spill into
// the game's own lines.
QString oneLine(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 32 && c.unicode() != 127) out.append(c);
    return out;
}

} // namespace

Remembered_Saves& Remembered() {
    static Remembered_Saves saves;
    return saves;
}

std::function<QString()>& Current_Form_Name_Hook() {
    static std::function<QString()> hook;
    return hook;
}

// Without a hook the name is empty; saves are then remembered under the empty name and still match
// it later.
QString Current_Form_Name() {
    return Current_Form_Name_Hook() ? Current_Form_Name_Hook()() : QString();
}

QStringList Save_Game_Words() {
    QStringList words;
    for (const store::Game_Descriptor* game : store::Games())
        if (game->save_word) words << QString::fromUtf8(game->save_word);
    return words;
}

QString Save_File_Name(const QString& gameWord, const QDateTime& when) {
    if (!store::Game_Of_Save_Word(gameWord)) return QString();
    const QDate d = when.date();
    const QTime t = when.time();
    // Hour 0 becomes 12 and 15 becomes 3, so 0:05 is written "12-05 AM" and 15:07 "03-07 PM". A
    // "-" replaces the ":", which Windows does not allow in file names.
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return gameWord + QLatin1Char(' ') + twoDigits(d.month()) + QLatin1Char('-') + twoDigits(d.day()) +
           QLatin1Char('-') + twoDigits(d.year() % 100) + QLatin1Char(' ') + twoDigits(hour12) +
           QLatin1Char('-') + twoDigits(t.minute()) +
           (t.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM")) + QStringLiteral(".save");
}

std::optional<QString> Saved_Game_Path(const QString& fileName) {
    // The ending is matched with its case and its five characters are cut off before the name is
    // checked. A bare ".save" leaves an empty name and is refused.
    if (!fileName.endsWith(QLatin1String(".save"))) return std::nullopt;
    return store::Safe_Program_File(QStringLiteral("Saves"), fileName.chopped(5), QStringLiteral(".save"));
}

void Write_Save_File(const QString& path, const QString& description, const QStringList& gameLines) {
    const QFileInfo target(path);
    // The folder is not created here; a missing one ends in error 76 before anything is written.
    if (!QFileInfo(target.absolutePath()).isDir())
        throw AppError(76, QStringLiteral("Write_Save_File"),
                       QStringLiteral("Path not found: ") + target.absolutePath());
    // The description has to come first: Read_Save_Description answers the first line with that
    // key, so a game line of the same key cannot hide it.
    QStringList lines{QStringLiteral("Description: ") + oneLine(description)};
    lines += gameLines;
    Write_Whole_File(path, lines, QStringLiteral("Write_Save_File"));
}

QString Read_Save_Description(const QString& path) {
    const auto lines = Read_Whole_File(path, QStringLiteral("Read_Save_Description"));
    QString value;
    for (const QString& line : lines)
        if (Read_Key_Value(line, QStringLiteral("Description"), value)) return value;
    return QString();
}

bool Save_Game_File(const QString& gameWord, const QString& defaultDescription, const QStringList& gameLines,
                    const QString& procedure, const QDateTime& when) {
    try {
        const auto description =
            store::Players_Input(QStringLiteral("Game Save Description"), defaultDescription);
        // No answer means the input was cancelled, which ends the save without an error; an empty
        // description goes on.
        if (!description) return false;
        const QString name = Save_File_Name(gameWord, when);
        const auto path = Saved_Game_Path(name);
        // An unknown game word gives an empty file name, which is refused as a path and so arrives
        // here.
        if (!path) throw AppError(52, procedure, QStringLiteral("Bad file name: ") + gameWord);
        // Names go down to the minute only, so a second save of the same game within a minute
        // meets the first one's file.
        if (File_Exists(*path)) {
            const Popup_Answer answer = store::Players_Ask(
                store::Popup_Request{QStringLiteral("Do you want to overwrite this save?"),
                                     QStringLiteral("File Already Exists"), Message_Kind::Yes_No, QStringLiteral("Yellow"), 14});
            if (answer != Popup_Answer::Yes) return false;
        }
        Write_Save_File(*path, *description, gameLines);
        // Only after the write has succeeded, so a failed save never puts an older file on the
        // list for deletion.
        Remember_Save_File(*path);
        return true;
    } catch (const std::exception& e) {
        store::Players_Error(procedure, e);
    }
    return false;
}

void Remember_Save_File(const QString& path) {
    const QString form = Current_Form_Name();
    // The list belongs to one form at a time. Saving from another form drops the earlier paths
    // from the list, but their files stay on disk.
    if (form != Remembered().Save_File_Form) {
        Remembered().Save_File_List.clear();
        Remembered().Save_File_Form = form;
    }
    // Each path is stored with its closing bar and looked up with it, so saving over a file twice
    // keeps one entry.
    if (Remembered().Save_File_List.contains(path + QLatin1Char('|'), Qt::CaseInsensitive)) return;
    Remembered().Save_File_List += path + QLatin1Char('|');
}

void Forget_Save_Files() {
    Remembered().Save_File_List.clear();
    Remembered().Save_File_Form.clear();
}

void Delete_Remembered_Saves() {
    if (!Remembered().Save_File_List.isEmpty() && Remembered().Save_File_Form == Current_Form_Name()) {
        // The canonical path is empty when the folder does not exist. The loop tests for that,
        // since two empty paths would otherwise compare as equal.
        const QString folder = QFileInfo(savesFolder()).canonicalFilePath();
        for (const QString& piece : Remembered().Save_File_List.split(QLatin1Char('|'))) {
            if (piece.isEmpty()) continue;
            const QFileInfo info(platform::resolvePath(piece));
            // Only ordinary save files of the Saves folder are ever deleted here.
            if (!info.isFile() || info.isHidden() || info.isSymLink()) continue;
            // Compared with links resolved, so a file in a subfolder or reached by another route
            // outside Saves is left alone.
            if (folder.isEmpty() || QFileInfo(info.absolutePath()).canonicalFilePath() != folder) continue;
            if (!info.fileName().endsWith(QLatin1String(".save"))) continue;
            QFile::remove(info.absoluteFilePath());
        }
    }
    // Emptied even when the form did not match: the list is used up by this call either way.
    Remembered().Save_File_List.clear();
    Remembered().Save_File_Form.clear();
}

Save_Listing List_Saves() {
    Save_Listing listing;
    const QDir dir(savesFolder());
    if (!dir.exists()) return listing;
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    const QStringList words = Save_Game_Words();
    for (const QString& name : names) {
        if (!name.endsWith(QLatin1String(".save"))) continue;
        // Set for every ".save" file, even one whose game word is unknown and which gets no row.
        listing.any_counted = true;
        for (const QString& word : words) {
            // The blank after the word keeps it from matching a longer word that merely begins
            // with the same letters.
            if (!name.startsWith(word + QLatin1Char(' '))) continue;
            Save_Row row;
            row.game = QLatin1Char(' ') + word;
            // The eight characters after the word and its blank, "mm-dd-yy", shown with slashes.
            row.date = name.mid(word.size() + 1, 8).replace(QLatin1Char('-'), QLatin1Char('/'));
            // The last eight characters before the ending: "03-07 PM" is shown as "03:07 PM".
            row.time = name.chopped(5).right(8).replace(QLatin1Char('-'), QLatin1Char(':'));
            listing.rows.push_back(row);
            break;
        }
    }
    // Compared as text, by game, then date with the month in front, then time.
    std::sort(listing.rows.begin(), listing.rows.end(), [](const Save_Row& a, const Save_Row& b) {
        if (int c = QString::compare(a.game, b.game, Qt::CaseSensitive)) return c < 0;
        if (int c = QString::compare(a.date, b.date, Qt::CaseSensitive)) return c < 0;
        return QString::compare(a.time, b.time, Qt::CaseSensitive) < 0;
    });
    return listing;
}

// The blank in front of the game is trimmed and the separators are turned back, so "03:07 PM"
// becomes "03-07 PM" again. The copies are needed because replace() changes the string it is
// called on.
QString Save_Row_File_Name(const Save_Row& row) {
    QString date = row.date.trimmed();
    QString time = row.time.trimmed();
    return row.game.trimmed() + QLatin1Char(' ') + date.replace(QLatin1Char('/'), QLatin1Char('-')) +
           QLatin1Char(' ') + time.replace(QLatin1Char(':'), QLatin1Char('-')) + QStringLiteral(".save");
}

} // namespace File_IO

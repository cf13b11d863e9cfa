/*
 * Moves three games between their rules objects, their saved files and the shared Globals. Saving
 * turns a game's save data into text lines and passes them to File_IO::Save_Game_File. Restoring
 * runs the other way, through readSave, the game's parser and the game's own Restore, and reports
 * bad content as an AppError. At the end of a game the record functions publish state and table
 * before they check records; Hand_Over_Game_End then writes statistics and awards. Player arrays
 * are indexed from 1, with slot 0 unused.
 */
#include "games/baseball_killer_pint/bkp_files.h"

#include "games/x01_cricket/x01_save.h"
#include "games/x01_cricket/x01_shared_state.h"
#include "platform/app_error.h"
#include "platform/text_file.h"
#include "store/achievements_file.h"
#include "store/file_io_basics.h"
#include "store/saves.h"
#include "store/stats_file.h"

#include <stdexcept>

namespace {

// The error sources for loading. Load and Restore of one game share a constant, so a bad file and
// a bad game state are reported under the same procedure.
const QString kLoadBaseball = QStringLiteral("Load_Baseball_Game in frmBaseBall");
const QString kLoadKiller = QStringLiteral("Load_Killer_Game in frmKiller");
const QString kLoadPint = QStringLiteral("Load_PintBattle_Game in frmPintBattle");

// Reads the text as UTF-8, matching toStdString in readSave, so accented names survive a save and
// a load.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QStringList gameLines(const std::vector<std::string>& lines) {
    QStringList out;
    // The first line is the description, which the shared save steps write themselves.
    for (size_t i = 1; i < lines.size(); ++i)
        out << q(lines[i]);
    return out;
}

std::vector<std::string> readSave(const QString& fileName, const QString& procedure) {
    // The path is tested before it is dereferenced; a name that yields no path gets the same error
    // 53 as an absent file.
    const auto path = File_IO::Saved_Game_Path(fileName);
    if (!path || !File_IO::File_Exists(*path))
        throw AppError(53, procedure, QStringLiteral("Saved game not found: ") + fileName);
    const auto lines = platform::readTextLines(*path);
    if (!lines) throw AppError(57, procedure, QStringLiteral("Saved game could not be read: ") + fileName);
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(lines->size()));
    for (const QString& line : *lines)
        out.push_back(line.toStdString());
    return out;
}

AppError damaged(const QString& procedure, const char* what) {
    return AppError(13, procedure, QStringLiteral("Saved game is damaged (") + QString::fromUtf8(what) + ")");
}

// Serves all three save types, because the return type follows from the reader. readSave stands
// outside the try, so its errors 53 and 57 pass through unchanged; only a SaveFormatError from the
// reader becomes error 13.
template <typename Reader> auto parse(const QString& fileName, const QString& procedure, Reader reader) {
    const auto lines = readSave(fileName, procedure);
    try {
        return reader(lines);
    } catch (const SaveFormatError& e) {
        throw damaged(procedure, e.what());
    }
}

QString versus(const std::string& a, const std::string& b) {
    return q(a) + QStringLiteral(" vs ") + q(b);
}

} // namespace

QStringList Baseball_Save_Game_Lines(const BaseballSaveData& data) {
    return gameLines(Write_Baseball_Save(data));
}

QStringList Killer_Save_Game_Lines(const KillerSaveData& data) {
    return gameLines(Write_Killer_Save(data));
}

QStringList Pint_Save_Game_Lines(const PintSaveData& data) {
    return gameLines(Write_Pint_Save(data));
}

QString Baseball_Save_Description(const BaseballGame& game) {
    return versus(game.state().Names[1], game.state().Names[2]);
}

QString Killer_Save_Description(const KillerGame& game) {
    const KillerState& s = game.state();
    QString text = versus(s.Names[1], s.Names[2]);
    // Only the players beyond the two named are counted: 5 players give 5 - 2, so " +3", and 2
    // players give no suffix.
    if (s.Number_Of_Players > 2) text += QStringLiteral(" +") + QString::number(s.Number_Of_Players - 2);
    return text;
}

QString Pint_Save_Description(const PintGame& game) {
    return versus(game.state().Names[1], game.state().Names[2]);
}

bool Save_Game_Baseball(const BaseballGame& game, const QDateTime& when) {
    // Tested first, so that without a running game no save data is built and the save steps are
    // not entered.
    if (!game.state().Game_In_Progress) return false;
    return File_IO::Save_Game_File(QStringLiteral("Baseball"), Baseball_Save_Description(game),
                                   Baseball_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_Baseball in frmBaseBall"), when);
}

bool Save_Game_Killer(const KillerGame& game, const QDateTime& when) {
    if (!game.state().Game_In_Progress) return false;
    return File_IO::Save_Game_File(QStringLiteral("Killer"), Killer_Save_Description(game),
                                   Killer_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_Killer in frmKiller"), when);
}

bool Save_Game_PintBattle(const PintGame& game, const QDateTime& when) {
    if (!game.state().Game_In_Progress) return false;
    return File_IO::Save_Game_File(QStringLiteral("PintBattle"), Pint_Save_Description(game),
                                   Pint_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_PintBattle in frmPintBattle"), when);
}

BaseballSaveData Load_Baseball_Save_File(const QString& fileName) {
    return parse(fileName, kLoadBaseball, Read_Baseball_Save);
}

KillerSaveData Load_Killer_Save_File(const QString& fileName) {
    return parse(fileName, kLoadKiller, Read_Killer_Save);
}

PintSaveData Load_Pint_Save_File(const QString& fileName) {
    return parse(fileName, kLoadPint, Read_Pint_Save);
}

// Damage shows up at two stages: text the parser rejects is translated inside parse, while values
// that parse but that the game refuses arrive here as std::invalid_argument. Both become error 13.
// The file is read completely into data first, so a failed load never touches the game.
void Restore_Baseball_Game(BaseballGame& game, const QString& fileName) {
    const BaseballSaveData data = Load_Baseball_Save_File(fileName);
    try {
        game.Restore(data);
    } catch (const std::invalid_argument& e) {
        throw damaged(kLoadBaseball, e.what());
    }
}

void Restore_Killer_Game(KillerGame& game, const QString& fileName) {
    const KillerSaveData data = Load_Killer_Save_File(fileName);
    try {
        game.Restore(data);
    } catch (const std::invalid_argument& e) {
        throw damaged(kLoadKiller, e.what());
    }
}

void Restore_Pint_Game(PintGame& game, const QString& fileName, const std::function<float()>& random) {
    const PintSaveData data = Load_Pint_Save_File(fileName);
    try {
        game.Restore(data, random);
    } catch (const std::invalid_argument& e) {
        throw damaged(kLoadPint, e.what());
    }
}

void Publish_Baseball(const BaseballGame& game, Globals& g) {
    const BaseballState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Current_Player = s.Current_Player;
    g.Round_Number = s.Round_Number;
    // Runs to the maximum rather than to Number_Of_Players, so slots above the current count are
    // overwritten too and keep nothing from an earlier, larger game.
    for (int k = 1; k <= Baseball_Max_Players; ++k) {
        g.Game_Player_Names[static_cast<size_t>(k)] = q(s.Names[k]);
        g.Baseball_Runs[k] = s.Baseball_Runs[k];
        g.Baseball_Innings_Played[k] = s.Baseball_Innings_Played[k];
        g.Baseball_Won[k] = s.Baseball_Won[k];
        g.Baseball_Lost[k] = s.Baseball_Lost[k];
        g.Baseball_Wins[k] = s.Baseball_Wins[k];
        g.Baseball_Losses[k] = s.Baseball_Losses[k];
        g.Baseball_Hold_Total[k] = s.Baseball_Hold_Total[k];
        g.Baseball_Playing[k] = s.Baseball_Playing[k];
    }
    g.Baseball_Inning = s.Baseball_Inning;
    g.Baseball_Hold_Innings = s.Baseball_Hold_Innings;
    g.Baseball_Extra_Innings = s.Baseball_Extra_Innings;
    g.Baseball_Winner = s.Baseball_Winner;
}

void Publish_Killer(const KillerGame& game, Globals& g) {
    const KillerState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Current_Player = s.Current_Player;
    g.Round_Number = s.Round_Number;
    for (int i = 1; i <= Killer_Max_Players; ++i)
        g.Game_Player_Names[static_cast<size_t>(i)] = q(s.Names[i]);
}

void Publish_Pint(const PintGame& game, Globals& g) {
    const PintState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    // The count is fixed at two here, and the loop below relies on the same number.
    g.Number_Of_Players = 2;
    g.Current_Player = s.Current_Player;
    g.Round_Number = s.Round_Number;
    for (int i = 1; i <= 2; ++i) {
        g.Game_Player_Names[static_cast<size_t>(i)] = q(s.Names[i]);
        g.Pint_Marks_Scored[i] = s.Pint_Marks_Scored[i];
        g.Pint_Throws[i] = s.Pint_Throws[i];
        g.Pint_Won[i] = s.Pint_Won[i];
        g.Pint_Lost[i] = s.Pint_Lost[i];
        g.Pint_Wins[i] = s.Pint_Wins[i];
        g.Pint_Losses[i] = s.Pint_Losses[i];
    }
}

void Publish_End_Table(const std::vector<GameOverRow>& rows, int winner, const QString& caption, Globals& g) {
    Publish_Game_Over(rows, winner, true, caption, g);
}

Validation::Record_Screen Record_Screen_Of(const std::vector<GameOverRow>& rows) {
    Validation::Record_Screen screen;
    // Stops at the shorter of the two lists. Three rows, for example, fill captions 1 and 2, and
    // the remaining captions keep their initial value.
    for (size_t i = 1; i < rows.size() && i < screen.Player_Captions.size(); ++i)
        screen.Player_Captions[i] = q(rows[i].name);
    return screen;
}

void Baseball_Game_End_Records(const BaseballGame& game, const BaseballEnd& end, Globals& g) {
    Publish_Baseball(game, g);
    Publish_End_Table(end.rows, end.winner, q(end.statCaption), g);
    // Reset outside the condition, so a game that skips the record check does not keep the
    // previous game's count.
    g.New_Record_Count = 0;
    if (end.checkRecords)
        Validation::CheckRecords(end.winner, QStringLiteral("Baseball"), Record_Screen_Of(end.rows));
}

void Killer_Game_End_Records(const KillerGame& game, const KillerEnd& end, Globals& g) {
    Publish_Killer(game, g);
    Publish_End_Table(end.rows, end.winner, q(end.statCaption), g);
    g.New_Record_Count = 0;
    Validation::CheckRecords(end.winner, QStringLiteral("Killer"), Record_Screen_Of(end.rows));
}

void Pint_Game_End_Records(const PintGame& game, const PintEnd& end, Globals& g) {
    Publish_Pint(game, g);
    Publish_End_Table(end.rows, end.winner, q(end.statCaption), g);
    g.New_Record_Count = 0;
    // A tie has no positive winner, so it skips the check; its table has already been published
    // above.
    if (end.winner > 0 && end.checkRecords)
        Validation::CheckRecords(end.winner, QStringLiteral("PintBattle"), Record_Screen_Of(end.rows));
}

void Hand_Over_Game_End(const GameEndAwards& awards, const std::vector<GameOverRow>& rows,
                        const QString& category) {
    // The players' statistics files are written together, before the winner's awards (the computer
    // level goes into the winner's statistics file).
    File_IO::Stats_Batch stats;
    // Publish_Stats runs for every player in both lists, ticked or not; only the file entry
    // depends on write. Add receives just a name and a category, so the same player's figures have
    // to be published immediately before it.
    for (size_t k = 1; k < awards.stats.size() && k < rows.size(); ++k) {
        Publish_Stats(awards.stats[k]);
        if (awards.stats[k].write) stats.Add(q(rows[k].name), category);
    }
    stats.Write();
    // Without a winner to reward the work ends here, after the statistics have been written.
    if (awards.winnerName.empty()) return;
    const QString winner = q(awards.winnerName);
    G.Achievement_Player = winner;
    for (int n : awards.achievements)
        File_IO::Award_Achievement(winner, n);
    // The count says how often the level is recorded: 0 skips it, 2 calls it twice. The level's
    // achievements follow once these entries are made.
    for (int k = 0; k < awards.cpuLevelWrites; ++k)
        File_IO::Update_CPU_Level(winner);
    for (int n : awards.cpuAchievements)
        File_IO::Award_Achievement(winner, n);
}

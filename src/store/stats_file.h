#pragma once
// Player statistics: Players/<name>.stats, one statistic a line of four fields each ended by "|":
// category ("Overall" or a game word), key, label, value. A finished game adds one player's results
// (the statistics hand-off, G_Stats) to the lines of its category and of "Overall".
#include <QString>

#include <vector>

namespace File_IO {

// Adds the hand-off values (Stats_Wins ... Stats_MostA) to the player's statistics for the game word
// and "Overall", recomputes the averages ("0.0#"), keeps the best and most values, and awards the
// win-count achievements 30, 31 and 32 once the overall wins pass 9, 49 and 99. Reserved names
// ("Computer" included) keep no statistics. A listed player without a statistics file is told and
// gets a fresh one from the template; an unlisted one is passed over. On return Stats_TotalA and
// Stats_TotalB hold the new totals. Errors are shown under "Update_Stats in File_IO" and leave the
// previous file in place.
void Update_Stats(const QString& Name, const QString& Game);

// The statistics of several players at the end of one game. Add works as Update_Stats (hand-off,
// achievements, new totals, the popup for a missing file, errors while reading) but keeps the file's
// new lines; Write writes all kept files at the same time, each through its temporary file, and then
// shows the errors, in the order the players were added, as Update_Stats shows them.
class Stats_Batch {
  public:
    Stats_Batch();
    ~Stats_Batch();
    Stats_Batch(const Stats_Batch&) = delete;
    Stats_Batch& operator=(const Stats_Batch&) = delete;
    void Add(const QString& Name, const QString& Game);
    void Write();

  private:
    struct Pending;
    std::vector<Pending> pending_;
};

// Writes CPU_Level into the player's "Overall|CPU|" line; nothing when the player has no statistics
// file. Errors are shown under "Update_CPU_Level in File_IO".
void Update_CPU_Level(const QString& Name);

} // namespace File_IO

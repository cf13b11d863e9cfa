#pragma once
// The values of a saved-game file, shared by every game's save reader: "Key: value" lines, whole
// and real numbers, and the error a damaged value raises; and the table of a game's keys, from
// which both its writer and its reader run, so that each key is spelled once. Plain C++, no Qt.
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

struct SaveFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Shared by the save readers: the value after "key: " when the line starts with it.
bool Read_Key_Value(const std::string& line, const std::string& key, std::string& value);
// A whole number ("4", " 4 "; "3.5" rounds half to even); throws SaveFormatError otherwise.
int Save_Integer(const std::string& key, const std::string& value);
// A real number; throws SaveFormatError when the value is not a number.
double Save_Real(const std::string& key, const std::string& value);
// A real number written in its shortest form ("2.5", "3").
std::string Real_Text(const double& value);

// "Player n", or "Player n <what>": how every player's key of a save begins.
std::string Player_Key(int n, const std::string& what = {});

// One key of a game's saved-game file: its value written from the game's data, read into it, and
// whether the key is written for this data (a player's key only for the players who play).
template <typename Data> struct Save_Key {
    std::string key;
    std::function<std::string(const Data&)> write;
    std::function<void(Data&, const std::string& value)> read;
    std::function<bool(const Data&)> written = {};
};
template <typename Data> using Save_Keys = std::vector<Save_Key<Data>>;

// "key: value" for each key of the table written for `d`, in the table's order.
template <typename Data>
void Write_Save_Keys(const Save_Keys<Data>& keys, const Data& d, std::vector<std::string>& out) {
    for (const Save_Key<Data>& k : keys)
        if (!k.written || k.written(d)) out.push_back(k.key + ": " + k.write(d));
}

// The same as the lines of a file: the game's save lines of `d`.
template <typename Data> std::vector<std::string> Write_Save_Keys(const Save_Keys<Data>& keys, const Data& d) {
    std::vector<std::string> out;
    Write_Save_Keys(keys, d, out);
    return out;
}

// One line read by the key it starts with; a line of no key of the table is passed over.
template <typename Data> void Read_Save_Line(const Save_Keys<Data>& keys, const std::string& line, Data& d) {
    std::string v;
    for (const Save_Key<Data>& k : keys)
        if (Read_Key_Value(line, k.key, v)) k.read(d, v);
}

// The lines read in their order (a later line of the same key wins) into `d`, the values no line
// names as they are there.
template <typename Data>
Data Read_Save_Keys(const Save_Keys<Data>& keys, const std::vector<std::string>& lines, Data d = {}) {
    for (const std::string& line : lines)
        Read_Save_Line(keys, line, d);
    return d;
}

template <typename Data> Save_Keys<Data>& operator+=(Save_Keys<Data>& keys, Save_Keys<Data> more) {
    keys.insert(keys.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return keys;
}
template <typename Data> Save_Keys<Data> operator+(Save_Keys<Data> keys, Save_Keys<Data> more) {
    return std::move(keys += std::move(more));
}

// A reader of a whole number, given its key and value (Save_Integer, or a game's own form).
using Whole_Reader = std::function<int(const std::string& key, const std::string& value)>;

// The keys of the shapes most values have: text as it stands, a whole number (read by `read`), a
// flag written "1" or "0" (read as set when it is 1).
namespace save_key {

template <typename Data> Save_Key<Data> Text(std::string key, std::string Data::*field) {
    return {std::move(key), [field](const Data& d) { return d.*field; },
            [field](Data& d, const std::string& v) { d.*field = v; }};
}

template <typename Data>
Save_Key<Data> Whole(std::string key, int Data::*field, Whole_Reader read = Save_Integer) {
    return {key, [field](const Data& d) { return std::to_string(d.*field); },
            [key, field, read](Data& d, const std::string& v) { d.*field = read(key, v); }};
}

template <typename Data> Save_Key<Data> Flag(std::string key, bool Data::*field) {
    return {key, [field](const Data& d) { return std::string(d.*field ? "1" : "0"); },
            [key, field](Data& d, const std::string& v) { d.*field = Save_Integer(key, v) == 1; }};
}

// "Player n <what>" for players 1 to `last` of the file's readers (the reader takes every one); the
// writer writes players 1 to `players(d)`. `write` and `read` are given the player's value.
template <typename Data, typename T, std::size_t N>
Save_Keys<Data> Players(const std::string& what, std::array<T, N> Data::*field, int last,
                        std::function<int(const Data&)> players,
                        std::function<std::string(const T&)> write,
                        std::function<T(const std::string& key, const std::string& value)> read) {
    Save_Keys<Data> keys;
    for (int n = 1; n <= last && std::size_t(n) < N; ++n) {
        const std::string key = Player_Key(n, what);
        keys.push_back({key, [=](const Data& d) { return write((d.*field)[std::size_t(n)]); },
                        [=](Data& d, const std::string& v) { (d.*field)[std::size_t(n)] = read(key, v); },
                        [=](const Data& d) { return n <= players(d); }});
    }
    return keys;
}

// The same for the common shapes of a player's value: text as it stands, a whole number (read by
// `read`), a real number in its shortest form.
template <typename Data, std::size_t N>
Save_Keys<Data> Player_Texts(const std::string& what, std::array<std::string, N> Data::*field, int last,
                             std::function<int(const Data&)> players) {
    return Players<Data, std::string, N>(
        what, field, last, std::move(players), [](const std::string& s) { return s; },
        [](const std::string&, const std::string& v) { return v; });
}
template <typename Data, std::size_t N>
Save_Keys<Data> Player_Wholes(const std::string& what, std::array<int, N> Data::*field, int last,
                              std::function<int(const Data&)> players, Whole_Reader read = Save_Integer) {
    return Players<Data, int, N>(
        what, field, last, std::move(players), [](const int& v) { return std::to_string(v); },
        std::move(read));
}
template <typename Data, std::size_t N>
Save_Keys<Data> Player_Reals(const std::string& what, std::array<double, N> Data::*field, int last,
                             std::function<int(const Data&)> players) {
    return Players<Data, double, N>(what, field, last, std::move(players), Real_Text, Save_Real);
}

// ---- The block every game's save shares --------------------------------------------------------
// Each key of it is spelled here once, over the fields every save data names alike (description,
// round, currentPlayer, numberPlayers, names, scores); a game's table puts its own keys around it.
// `last` and `players` as for Players.

// "Description", the first line of every save.
template <typename Data> Save_Key<Data> Description() {
    return Text<Data>("Description", &Data::description);
}

// "Round", the round being played; `read` takes it back (a whole number unless the game reads it
// by another form).
template <typename Data> Save_Key<Data> Round(Whole_Reader read = Save_Integer) {
    return Whole<Data>("Round", &Data::round, std::move(read));
}

// Whose turn it is and how many play: "Current Player" and "Number Players".
template <typename Data> Save_Keys<Data> Whose_Turn() {
    return {Whole<Data>("Current Player", &Data::currentPlayer),
            Whole<Data>("Number Players", &Data::numberPlayers)};
}

// Each player's "Name".
template <typename Data> Save_Keys<Data> Names(int last, std::function<int(const Data&)> players) {
    return Player_Texts<Data>("Name", &Data::names, last, std::move(players));
}

// Each player's "Score": a whole number (read by `read`), or a text as it stands where the game
// keeps its scores as their captions.
template <typename Data>
Save_Keys<Data> Scores(int last, std::function<int(const Data&)> players, Whole_Reader read = Save_Integer) {
    using Score = typename decltype(Data::scores)::value_type;
    const std::string key = "Score";
    if constexpr (std::is_same_v<Score, std::string>)
        return Player_Texts<Data>(key, &Data::scores, last, std::move(players));
    else
        return Player_Wholes<Data>(key, &Data::scores, last, std::move(players), std::move(read));
}

// The round and whose turn it is (a game whose names ride on lines of its own, as Killer's do).
template <typename Data> Save_Keys<Data> Turn() {
    return Save_Keys<Data>{Round<Data>()} + Whose_Turn<Data>();
}

// Whose turn it is and who plays: Whose_Turn, then the Names. Games that count their turns by
// something other than a round (Golf's holes, Baseball's innings) write their own keys before it.
template <typename Data> Save_Keys<Data> Seating(int last, std::function<int(const Data&)> players) {
    return Whose_Turn<Data>() + Names<Data>(last, std::move(players));
}
// The same, then the Scores.
template <typename Data>
Save_Keys<Data> Seating_With_Scores(int last, std::function<int(const Data&)> players) {
    return Seating<Data>(last, players) + Scores<Data>(last, players);
}

// What every game's save that counts rounds holds of its turn and players: the Round, then Seating.
template <typename Data> Save_Keys<Data> Game(int last, std::function<int(const Data&)> players) {
    return Turn<Data>() + Names<Data>(last, std::move(players));
}
// The same with the players' Scores (Seating_With_Scores).
template <typename Data> Save_Keys<Data> Game_With_Scores(int last, std::function<int(const Data&)> players) {
    return Game<Data>(last, players) + Scores<Data>(last, players);
}

} // namespace save_key

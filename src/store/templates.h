#pragma once
// The shipped templates of the data files (Data/*.bak, Players/PlayerStats.bak) as the installed
// list makes them. What a template holds for a Games menu entry follows from its descriptor: its
// section of Settings.bak and Sounds.bak, its line of Backgrounds.bak, its record lines of
// Records.bak and its category of PlayerStats.bak. The rest of a template (the program's own
// sections, the Overall category) is the program's and is kept as the file has it. The shipped files
// are written from here (the write_templates tool); the start-up merge then hands what a new entry
// brings to every user's files.
#include "store/game_descriptor.h"

#include <QByteArray>
#include <QString>

#include <span>

namespace store {

enum class Template { Settings, Sounds, Backgrounds, Records, Player_Stats };

// Every template, in the order above.
std::span<const Template> All_Templates();

// Its path below the program folder: "Data/Settings.bak".
QString Template_Path(Template which);

// The template made from the list and the file as it stands (its bytes): the list's entries' parts
// first, in list order (the record lines in line order), then the file's own lines that belong to
// none of them, as they stand. CR LF after every line. An entry's settings keys come in the settings
// writer's order, each with the value the file gives it (a key the file lacks: its option row's
// default, store/game_options.h; a key of no row: the value a fresh shared state holds).
QByteArray Template_Bytes(Template which, const QByteArray& current);

// An entry's shipped background picture, its path below the program folder as its line of
// Backgrounds.bak names it: "Images/BgPintBattle.jpg" (the picture name without blanks).
QString Background_Path(const Game_Descriptor& game);

} // namespace store

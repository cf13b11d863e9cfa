#pragma once
// Files and values behind the image-set setup screen: the list of set names (Data/ImageSets.lst),
// one Data/<name>.set file per set, and the texts of the display interval and the close delay.
// Set names go through the store's name check before they touch a path; a refused name never
// reaches the file system. Whole files are written through their temporary file.
#include <QString>
#include <QStringList>

#include <optional>

namespace Image_Sets {

// Absolute path of Data/ImageSets.lst.
QString List_Path();

// True when the name can be the file name of a set (see store::Is_Safe_Name_Part).
bool Is_Valid_Set_Name(const QString& name);

// Absolute path of Data/<name>.set; nothing for a refused name.
std::optional<QString> Set_File(const QString& name);

// True when the set's file exists (false for a refused name).
bool Set_Exists(const QString& name);

// A set as read from its file: the expanded paths and, paired with them, the captions (the text
// after the last "\" of each line as it stands). At most kMaxImageSetPictures entries; longer files
// keep their first ones and set truncated.
struct Set_Contents {
    QStringList paths;
    QStringList captions;
    bool truncated = false;
};

// Reads the set; nothing when the name is refused or its file is missing. Read errors throw
// AppError with the given source.
std::optional<Set_Contents> Read_Set(const QString& name, const QString& source);

// Writes the paths, one a line in the given order (those below the program folder in their stored
// form, store/program_paths.h), through the temporary file. Throws
// AppError (with the given source) when the name is refused or the file cannot be written; the
// previous file is then kept.
void Write_Set(const QString& name, const QStringList& paths, const QString& source);

// Deletes the set's file; false when it could not be removed (a refused name has none to remove).
bool Delete_Set(const QString& name);

// Rewrites the list file whole (through its temporary file). Throws AppError on failure.
void Write_List(const QStringList& names, const QString& source);
// Adds the name as a new last line (the file is created when missing). Throws AppError on failure.
void Append_To_List(const QString& name, const QString& source);

// The caption of a picture path: the text after the last "\" or "/".
QString Caption_Of(const QString& path);

// ---- Display interval and close delay --------------------------------------------------------
// List texts of the interval box ("Never", "15 Minutes", ..., "End of Game") and their values.
QStringList Interval_Texts();
// The list text of a stored value; empty for a value without one.
QString Interval_Text(int minutes);
// The value of a list text; nothing for any other text.
std::optional<int> Interval_Of_List_Text(const QString& text);
// The value the close step stores: 99 for "End of Game", else the number at the start of the first
// two characters (0 when there is none).
int Interval_From_Text(const QString& text);

QStringList Close_Delay_Texts();
QString Close_Delay_Text(int seconds);
std::optional<int> Close_Delay_Of_List_Text(const QString& text);
// The number at the start of the text (0 when there is none, so "None" gives 0).
int Close_Delay_From_Text(const QString& text);

} // namespace Image_Sets

/*
 * Reads the out chart from the program folder into standard strings; a file that does not exist
 * and one that cannot be read both give nullopt, so the engine sees one kind of failure.
 */
#include "games/x01/out_chart_file.h"

#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "store/file_io_basics.h"

std::optional<std::vector<std::string>> Read_Out_Chart_File() {
    const QString path = platform::programPath(QStringLiteral("Data/OutChart.txt"));
    if (!File_IO::File_Exists(path)) return std::nullopt;
    const auto lines = platform::readTextLines(path);
    if (!lines) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(lines->size());
    for (const QString& line : *lines)
        out.push_back(line.toStdString());
    return out;
}

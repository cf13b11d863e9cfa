#pragma once
// The one error type of the program: a number, the procedure that raised it, and a description.
// Error traps catch it (and std::exception) and show it in the error popup.
#include <QString>
#include <stdexcept>

struct AppError : std::runtime_error {
    long number = 0;
    QString source;
    QString description;
    // The system's error number behind a failed file operation (errno), 0 for any other error: it lets
    // a caller tell a cause that will fail every file alike (no more open files) from one file's own.
    int system_error = 0;

    AppError(long num, QString src, QString desc, int systemError = 0)
        : std::runtime_error(desc.toStdString()), number(num), source(std::move(src)),
          description(std::move(desc)), system_error(systemError) {}
};

// Error number raised when a rewritten file cannot replace its target.
constexpr long kReplaceFileError = -2147220504; // 0x800403E8

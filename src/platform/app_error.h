#pragma once
// The one error type of the program: a number, the procedure that raised it, and a description.
// Error traps catch it (and std::exception) and show it in the error popup.
#include <QString>
#include <stdexcept>

struct AppError : std::runtime_error {
    long number = 0;
    QString source;
    QString description;

    AppError(long num, QString src, QString desc)
        : std::runtime_error(desc.toStdString()), number(num), source(std::move(src)),
          description(std::move(desc)) {}
};

// Error number raised when a rewritten file cannot replace its target.
constexpr long kReplaceFileError = -2147220504; // 0x800403E8

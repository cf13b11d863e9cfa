#pragma once
// Where the data store's error traps send an error: the procedure text ("Load_Settings in File_IO"),
// the error number and its description. The shell installs the error popup here at start-up; until
// then (and in tests that install nothing) the error is written to the debug log.
#include <QString>

#include <exception>
#include <functional>

struct AppError;

namespace File_IO {

using Error_Reporter = std::function<void(const QString& procedure, long number, const QString& description)>;

// Installs the reporter and returns the previous one (empty for the built-in debug-log reporter).
Error_Reporter Set_Error_Reporter(Error_Reporter reporter);

// Sends one error to the installed reporter.
void Report_Error(const QString& procedure, long number, const QString& description);
void Report_Error(const QString& procedure, const AppError& error);
// Any other exception an error trap catches: an AppError with its number and description, memory or
// a thread that could not be had by its cause (platform::shortageOf), anything else as number 0 with
// its message.
void Report_Error(const QString& procedure, const std::exception& error);

} // namespace File_IO

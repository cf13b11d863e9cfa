#pragma once
// The program folder: where the running executable lives, or what a test points it at.
#include <QString>

namespace platform {

// Absolute path of the program folder, without a trailing separator (also before the application
// object exists).
QString appPath();
// Points the program folder elsewhere (tests use a temporary folder). Empty resets to the executable's.
void setAppPath(const QString& path);

// Turns a path relative to the program folder (either "/" or "\" separators) into an absolute path.
// Every component that already exists is matched case-insensitively, so "data\settings.txt" finds
// "Data/Settings.txt"; components that do not exist keep the given spelling.
QString programPath(const QString& relative);

// Same resolution for any absolute or relative path: "\" becomes "/", existing components match
// case-insensitively.
QString resolvePath(const QString& path);

} // namespace platform

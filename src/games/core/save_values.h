#pragma once
// The values of a saved-game file, shared by every game's save reader: "Key: value" lines, whole
// and real numbers, and the error a damaged value raises. Plain C++, no Qt.
#include <stdexcept>
#include <string>

struct SaveFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Shared by the save readers: the value after "key: " when the line starts with it.
bool Read_Key_Value(const std::string& line, const std::string& key, std::string& value);
// A whole number ("4", " 4 "; "3.5" rounds half to even); throws SaveFormatError otherwise.
int Save_Integer(const std::string& key, const std::string& value);
// A real number; throws SaveFormatError when the value is not a number.
double Save_Real(const std::string& key, const std::string& value);

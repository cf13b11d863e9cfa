#pragma once
// Where the maker's web server is: "Update Server" (https base address, scheme and host) and
// "Support Address" in the [Online] section of Data/Settings.txt. Absent keys give the built-in
// values.
#include <QString>

namespace Online {

constexpr const char* kDefaultUpdateServer = "https://updates.vantorel.example";
constexpr const char* kDefaultSupportAddress = "support@vantorel.example";

// Reads the two keys into G_Update.Update_Server and G_Update.Support_Address (defaults when absent). A
// server address that is not https is not used (the default stays).
void Load_Server_Settings();

} // namespace Online

// Where the maker's server is: the [Online] keys of the settings file, https only.
#include "online/server_settings.h"
#include "store/state_update.h"
#include "support/program_folder_fixture.h"

namespace {

class ServerSettingsTest : public ProgramFolderTest {};

TEST_F(ServerSettingsTest, KeysOfTheOnlineSection) {
    struct Case {
        const char* name;
        // Each case writes its own settings file with these lines.
        QStringList lines;
        QString server, support;
    };
    const QString defServer = QString::fromLatin1(Online::kDefaultUpdateServer);
    const QString defSupport = QString::fromLatin1(Online::kDefaultSupportAddress);
    const Case cases[] = {
        {"no section", {QStringLiteral("[Ladder]"), QStringLiteral("Ladder Swap: 0")}, defServer, defSupport},
        {"both keys",
         {QStringLiteral("[Online]"), QStringLiteral("Update Server: https://dl.example.org/"),
          QStringLiteral("Support Address: me@example.org")},
         QStringLiteral("https://dl.example.org"), QStringLiteral("me@example.org")},
        {"plain http is not used", {QStringLiteral("[Online]"), QStringLiteral("Update Server: http://dl.example.org")},
         defServer, defSupport},
        {"key in another section", {QStringLiteral("[Images]"), QStringLiteral("Update Server: https://x.example")},
         defServer, defSupport},
    };
    for (const Case& c : cases) {
        writeFile(QStringLiteral("Data/Settings.txt"), c.lines);
        // The cases share one G_Update. The plain http case comes after the one that set both keys
        // and still expects the defaults, so a load has to put the defaults back and not keep
        // earlier values.
        Online::Load_Server_Settings();
        EXPECT_EQ(G_Update.Update_Server, c.server) << c.name;
        EXPECT_EQ(G_Update.Support_Address, c.support) << c.name;
    }
}

} // namespace

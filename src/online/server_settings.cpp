/*
 * Fills the two server values in G_Update, first with the built-in defaults and then with what the
 * settings file gives. Lines are read in order while the current section is remembered, so a key
 * counts only below its own section heading, and a repeated key takes its last accepted value.
 */
#include "online/server_settings.h"

#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "store/state_update.h"

#include <QUrl>

namespace Online {

void Load_Server_Settings() {
    G_Update.Update_Server = QString::fromLatin1(kDefaultUpdateServer);
    G_Update.Support_Address = QString::fromLatin1(kDefaultSupportAddress);
    const auto lines = platform::readTextLines(platform::programPath(QStringLiteral("Data/Settings.txt")));
    if (!lines) return;
    QString section;
    for (const QString& line : *lines) {
        if (line.startsWith(QLatin1Char('['))) {
            section = line.trimmed();
            continue;
        }
        if (section != QLatin1String("[Online]")) continue;
        // The prefix is 15 characters long, so mid(15) starts at the value; the one for the
        // support address is 17.
        if (line.startsWith(QLatin1String("Update Server: "))) {
            QString value = line.mid(15).trimmed();
            while (value.endsWith(QLatin1Char('/'))) value.chop(1);
            const QUrl url(value, QUrl::StrictMode);
            // A refused address leaves the earlier value in place.
            if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()) G_Update.Update_Server = value;
        } else if (line.startsWith(QLatin1String("Support Address: "))) {
            const QString value = line.mid(17).trimmed();
            if (!value.isEmpty()) G_Update.Support_Address = value;
        }
    }
}

} // namespace Online

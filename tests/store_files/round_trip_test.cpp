// The shipped data files as start-up leaves them, read and written straight back: every writer gives
// the bytes of its template again, line endings and the last line's ending included. A writer that
// drops, adds, renames or reorders a section, a key, a line or a blank line fails here.
#include "store/state_colours.h"
#include "store_files_fixture.h"

#include "store/backgrounds_file.h"
#include "store/lockouts_file.h"
#include "store/merge.h"
#include "store/records_file.h"
#include "store/settings_file.h"
#include "store/sounds_file.h"
#include "store/themes_file.h"
#include "support/golden_files.h"

#include <functional>

using RoundTripTest = StoreFilesTest;

TEST_F(RoundTripTest, EveryShippedTemplateSurvivesALoadAndASaveByteForByte) {
    // Start-up: the merge, then the readers in the order of the loading steps.
    File_IO::Merge_All_Defaults();
    File_IO::Load_Settings();
    File_IO::Load_Backgrounds();
    File_IO::Load_Records();
    File_IO::Load_Sounds();
    File_IO::Get_Color_Themes();
    File_IO::Settings_Screen().setText(QStringLiteral("cboColorThemes"), G_Colours.Color_Theme_Name);
    File_IO::Check_Lockouts();
    ASSERT_TRUE(errors.isEmpty()) << errors.value(0).procedure.toStdString();

    struct Case {
        const char* file;
        const char* templ;
        std::function<bool()> save;
    };
    const Case cases[] = {
        {"Data/Settings.txt", "Data/Settings.bak", [] { return File_IO::Save_Settings(); }},
        {"Data/Sounds.txt", "Data/Sounds.bak", [] { return File_IO::Save_Sounds(); }},
        {"Data/Backgrounds.txt", "Data/Backgrounds.bak", [] { return File_IO::Save_Backgrounds(); }},
        {"Data/Records.txt", "Data/Records.bak", [] { return File_IO::Save_Records(); }},
        {"Data/LockOut.txt", "Data/LockOut.bak", [] { return File_IO::Save_Lockouts(); }},
    };
    for (const Case& c : cases) {
        const QByteArray shipped = bytes(QString::fromLatin1(c.templ));
        ASSERT_FALSE(shipped.isEmpty()) << c.templ;
        ASSERT_TRUE(shipped.endsWith("\r\n")) << c.templ;
        ASSERT_EQ(bytes(QString::fromLatin1(c.file)), shipped) << c.file << ": the merge copies the template";
        // The file is removed first, so only the writer can put its bytes back.
        ASSERT_TRUE(QFile::remove(path(QString::fromLatin1(c.file)))) << c.file;
        ASSERT_TRUE(c.save()) << c.file;
        EXPECT_EQ(golden::First_Difference(shipped, bytes(QString::fromLatin1(c.file))), "") << c.file;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.value(0).procedure.toStdString();
}

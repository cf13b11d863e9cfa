// The image-set setup screen: loading, editing, saving, deleting sets and the show's settings.
#include "image_sets_fixture.h"
#include "store/state_locks.h"
#include "store/state_pictures.h"
#include "store/state_setup.h"

#include "settings/image_set_files.h"
#include "store/image_sets.h"

#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {
// The captions are the bare file names in the order of the lines in the shipped set file. Tests
// compare the whole list, so a swapped pair fails as surely as a missing picture.
const QStringList kShippedCaptions = {QStringLiteral("Board.jpg"), QStringLiteral("Dart.jpg"),
                                      QStringLiteral("Pint.jpg"), QStringLiteral("Trophy.jpg")};
} // namespace

// The expected values come from SetUp, which stores an interval of 30, a close delay of 3 and the
// title "Tonight" before any screen exists; the screen has to turn them into its own texts, such
// as "30 Minutes".
TEST_F(ImageSetsTest, OpensOnTheDefaultSetWithRelativeLinesExpanded) {
    QPointer<frmImageSetup> s = open();
    EXPECT_EQ(setNames(*s), QStringList{QStringLiteral("Vantorel")});
    EXPECT_EQ(s->cboImageSet->currentText(), QStringLiteral("Vantorel"));
    EXPECT_EQ(entries(*s), kShippedCaptions);
    ASSERT_EQ(s->Image_Paths().size(), 4);
    // Both sides are reduced to canonical paths, so a different spelling of the same file, through
    // a link or a ".." part, still compares equal.
    EXPECT_EQ(QFileInfo(s->Image_Paths().at(0)).canonicalFilePath(),
              QFileInfo(picture(QStringLiteral("Board.jpg"))).canonicalFilePath());
    // The first picture is selected and previewed.
    EXPECT_EQ(s->lstImage->currentRow(), 0);
    EXPECT_TRUE(s->Preview_Visible());
    EXPECT_EQ(QFileInfo(s->Preview_Path()).fileName(), QStringLiteral("Board.jpg"));
    EXPECT_EQ(s->txtImagesTitle->text(), QStringLiteral("Tonight"));
    EXPECT_EQ(s->cboImageInterval->currentText(), QStringLiteral("30 Minutes"));
    EXPECT_EQ(s->cboCloseDelay->currentText(), QStringLiteral("3 Seconds"));
    // Filling the controls while loading must not count as an edit, or closing an untouched screen
    // would ask to save.
    EXPECT_FALSE(s->ImageSetChanged);
    EXPECT_FALSE(s->ImageSetNameChanged);
}

// The file is removed and the answer scripted before open(), because the warning already appears
// while the screen loads. Popup texts are recorded as title, a bar, then the message.
TEST_F(ImageSetsTest, MissingDefaultSetFileWarnsOnceAndLeavesTheListEmpty) {
    QFile::remove(path(QStringLiteral("Data/Vantorel.set")));
    Popups popups{1};
    QPointer<frmImageSetup> s = open();
    EXPECT_TRUE(popups.allAnswered());
    EXPECT_EQ(popups.texts, QStringList{QStringLiteral("File Not Found|Image Set Vantorel Not Found")});
    EXPECT_EQ(s->lstImage->count(), 0);
}

// Follows one new set through its life: a typed name, an added picture, a first save without
// questions, then a second save under the same name that is answered with No and with Yes.
TEST_F(ImageSetsTest, NewSetIsSavedFromTheProgramFolderAndBecomesTheDefault) {
    const QStringList before = readFile(QStringLiteral("Data/Vantorel.set"));
    QPointer<frmImageSetup> s = open();
    Type_Set_Name(*s, QStringLiteral("Holiday Pics"));
    EXPECT_TRUE(s->ImageSetNameChanged);
    // The scripted file dialog hands out the front of this queue on each call and returns an empty
    // string, as a cancelled dialog does, once the queue is used up.
    chosen = {picture(QStringLiteral("Pint.jpg"))};
    s->imgPlus_Click();
    EXPECT_EQ(dialogTitle, QStringLiteral("Select Image File"));
    EXPECT_EQ(dialogFilter, QStringLiteral("Pictures (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif"));
    EXPECT_EQ(QFileInfo(dialogFolder).canonicalFilePath(),
              QFileInfo(path(QStringLiteral("Images"))).canonicalFilePath());
    // Adding a picture replaces the pending name change with a content change: the two flags are
    // not both set here, even though the typed name is still unsaved.
    EXPECT_TRUE(s->ImageSetChanged);
    EXPECT_FALSE(s->ImageSetNameChanged);
    // Rows count from 0, so the picture added after the four shipped ones is row 4, and it becomes
    // the selected one.
    EXPECT_EQ(s->lstImage->currentRow(), 4);
    EXPECT_EQ(s->lstImage->item(4)->text(), QStringLiteral("Pint.jpg"));

    {
        // No answer is scripted, as saving under a name that has no file yet is expected to ask
        // nothing.
        Popups none{};
        s->lblSave_Click();
    }
    // Pictures below the program folder are stored from there, so a moved folder keeps them.
    const QStringList written = readFile(QStringLiteral("Data/Holiday Pics.set"));
    // Each line starts with a backslash and continues from the program folder. Pint.jpg appears
    // twice because a set may hold the same picture more than once.
    EXPECT_EQ(written, (QStringList{"\\Images\\Sets\\Board.jpg", "\\Images\\Sets\\Dart.jpg",
                                    "\\Images\\Sets\\Pint.jpg", "\\Images\\Sets\\Trophy.jpg",
                                    "\\Images\\Sets\\Pint.jpg"}));
    EXPECT_EQ(readFile(QStringLiteral("Data/ImageSets.lst")),
              (QStringList{QStringLiteral("Vantorel"), QStringLiteral("Holiday Pics")}));
    // The new set started from the pictures of Vantorel, but saving it under another name must
    // leave the Vantorel file as it was.
    EXPECT_EQ(readFile(QStringLiteral("Data/Vantorel.set")), before);
    EXPECT_EQ(G_Pictures.Default_Image_Set, QStringLiteral("Holiday Pics"));
    EXPECT_EQ(s->cboImageSet->currentText(), QStringLiteral("Holiday Pics"));
    EXPECT_EQ(s->lstImage->count(), 5);
    EXPECT_FALSE(s->ImageSetChanged);
    // A finished save must leave no .tmp file in the Data folder.
    EXPECT_TRUE(dataFiles().filter(QStringLiteral(".tmp")).isEmpty());

    // Saving again under that name asks first; No keeps the file as it was.
    s->imgRemove_Click();
    {
        Popups no{7};
        s->lblSave_Click();
        // The question shows the set name in capitals, while the file and the list keep it as
        // typed.
        EXPECT_EQ(no.texts,
                  QStringList{QStringLiteral("File Name Exists|Image Set HOLIDAY PICS already exists.\n"
                                             "Do you wish to Overwrite?")});
    }
    EXPECT_EQ(readFile(QStringLiteral("Data/Holiday Pics.set")), written);
    {
        Popups yes{6};
        s->lblSave_Click();
    }
    // Four lines instead of five show that the removal made before the refused save is still on
    // screen and is written now.
    EXPECT_EQ(readFile(QStringLiteral("Data/Holiday Pics.set")).size(), 4);
    EXPECT_EQ(readFile(QStringLiteral("Data/ImageSets.lst")).size(), 2) << "an overwrite appends no name";
}

// Saves a set with one picture inside the program folder and one outside, copies the folder
// elsewhere, points the program at the copy and checks both readers of the set: the picture show
// and the setup screen.
TEST_F(ImageSetsTest, ASetKeepsItsPicturesWhenTheProgramFolderMoves) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/Cup.jpg");
    ASSERT_TRUE(QFile::copy(picture(QStringLiteral("Trophy.jpg")), outside));
    QPointer<frmImageSetup> s = open();
    Type_Set_Name(*s, QStringLiteral("Cup Night"));
    chosen = {picture(QStringLiteral("Dart.jpg")), outside};
    s->imgPlus_Click();
    s->imgPlus_Click();
    {
        Popups none{};
        s->lblSave_Click();
    }
    // mid(4) skips the four shipped lines. The picture inside the program folder is stored
    // relative to it; the outside one can't be, so it keeps its full path.
    EXPECT_EQ(readFile(QStringLiteral("Data/Cup Night.set")).mid(4),
              (QStringList{QStringLiteral("\\Images\\Sets\\Dart.jpg"), outside}));
    // The first screen is deleted before the program folder changes, so the screen opened later is
    // the only one and loads from the new place.
    delete s;

    QTemporaryDir other;
    const QString folder = other.path() + QStringLiteral("/Vantorel");
    ASSERT_TRUE(copyTree(dir.path(), folder));
    platform::setAppPath(folder);
    // The picture show reads the set from the moved folder...
    G_Pictures.Default_Image_Set = QStringLiteral("Cup Night");
    // The load goes by the default set's name, so both the name and the program folder have to be
    // set before this call.
    File_IO::Load_Image_Set();
    ASSERT_EQ(G_Pictures.Image_Set_Count, 6);
    // Image_Set_Files counts from 1, while the screen's Image_Paths counts from 0: the added
    // Dart.jpg is entry 5 here and entry 4 in the checks on the screen below.
    EXPECT_EQ(G_Pictures.Image_Set_Files[1], folder + QStringLiteral("/Images/Sets/Board.jpg"));
    EXPECT_EQ(G_Pictures.Image_Set_Files[5], folder + QStringLiteral("/Images/Sets/Dart.jpg"));
    EXPECT_EQ(G_Pictures.Image_Set_Files[6], outside);
    // ...and so does the setup screen, which finds and previews each picture there.
    QPointer<frmImageSetup> moved = open();
    ASSERT_EQ(moved->Image_Paths().size(), 6);
    EXPECT_EQ(moved->Image_Paths().at(4), folder + QStringLiteral("/Images/Sets/Dart.jpg"));
    moved->Choose_Picture(4);
    EXPECT_EQ(moved->Preview_Path(), folder + QStringLiteral("/Images/Sets/Dart.jpg"));
}

// A set file holds one path per line, so a path with a line break would be read back as two broken
// entries. It has to be refused when the picture is added.
TEST_F(ImageSetsTest, APictureWhosePathHoldsALineBreakIsNotAdded) {
    QTemporaryDir elsewhere;
    const QString bad = elsewhere.path() + QStringLiteral("/two\nlines.jpg");
    // The file is a copy of a real picture, so its name is the only reason left for refusing it.
    ASSERT_TRUE(QFile::copy(picture(QStringLiteral("Trophy.jpg")), bad));
    QPointer<frmImageSetup> s = open();
    chosen = {bad};
    {
        Popups ok{1};
        s->imgPlus_Click();
        EXPECT_EQ(ok.titles(), QStringList{QStringLiteral("Invalid File")});
        EXPECT_TRUE(ok.texts.value(0).contains(QStringLiteral("contains a line break")));
    }
    EXPECT_EQ(entries(*s), kShippedCaptions);
    EXPECT_EQ(s->Image_Paths().size(), 4);
    // A refused picture must not mark the set as changed, or closing would ask to save nothing.
    EXPECT_FALSE(s->ImageSetChanged);
}

TEST_F(ImageSetsTest, SetNamesThatCannotBeFileNamesAreRefused) {
    struct Case {
        const char* name;
    };
    // The cases cover both kinds of slash, the parent folder alone and as a prefix, a bar and a
    // tab.
    const Case cases[] = {{"../Escape"}, {"a/b"}, {"a\\b"}, {"bar|foo"}, {"tab\there"}, {".."}};
    QPointer<frmImageSetup> s = open();
    // The file names and the list are noted before the first attempt, and each refused name is
    // compared with them, so a stray file of any name in Data is noticed.
    const QStringList filesBefore = dataFiles();
    const QStringList listBefore = readFile(QStringLiteral("Data/ImageSets.lst"));
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        Type_Set_Name(*s, name);
        Popups ok{1};
        s->lblSave_Click();
        EXPECT_EQ(ok.titles(), QStringList{QStringLiteral("Invalid Name")}) << c.name;
        EXPECT_EQ(dataFiles(), filesBefore) << c.name;
        EXPECT_EQ(readFile(QStringLiteral("Data/ImageSets.lst")), listBefore) << c.name;
        // The name "../Escape" taken from Data would land one level up, in the program folder
        // itself, where the comparison of Data can't see it.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Escape.set")))) << c.name;
        EXPECT_EQ(G_Pictures.Default_Image_Set, QStringLiteral("Vantorel")) << c.name;
    }
    // The name check also sits in the store: Set_File gives no path at all for such a name,
    // whoever asks.
    EXPECT_FALSE(Image_Sets::Set_File(QStringLiteral("../Escape")).has_value());
}

TEST_F(ImageSetsTest, DeletingASetRemovesItsFileAndListEntry) {
    writeFile(QStringLiteral("Data/Spare.set"), {QStringLiteral("\\Images\\Sets\\Dart.jpg")});
    // "Gone" is listed without a file on purpose; the last part of the test needs such an entry.
    writeFile(QStringLiteral("Data/ImageSets.lst"),
              {QStringLiteral("Vantorel"), QStringLiteral("Spare"), QStringLiteral("Gone")});
    G_Pictures.Default_Image_Set = QStringLiteral("Spare");
    QPointer<frmImageSetup> s = open();
    // The index counts from 0 in the order of the list file, so Spare, the second line, is 1.
    EXPECT_EQ(s->ImageSetIndex, 1);
    EXPECT_EQ(entries(*s), QStringList{QStringLiteral("Dart.jpg")});

    {
        Popups no{7};
        s->lblDelete_Click();
        EXPECT_EQ(no.texts, QStringList{QStringLiteral("Delete Image Set|Are you sure you want to\n"
                                                       "Delete Image Set Spare?")});
    }
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Data/Spare.set"))));
    {
        Popups yes{6};
        s->lblDelete_Click();
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Data/Spare.set"))));
    // Only the deleted set's line goes. "Gone" stays listed although it has no file, since
    // deleting Spare is no reason to tidy up other entries.
    EXPECT_EQ(readFile(QStringLiteral("Data/ImageSets.lst")),
              (QStringList{QStringLiteral("Vantorel"), QStringLiteral("Gone")}));
    // The default set is gone: the first set is selected and loaded.
    EXPECT_EQ(s->cboImageSet->currentText(), QStringLiteral("Vantorel"));
    EXPECT_EQ(entries(*s), kShippedCaptions);

    // A listed name without a file is offered for removal from the list.
    Popups answers{1, 6};
    // Selecting the entry uses up the first answer, the OK to the warning. The delete that follows
    // takes the second, Yes, to the offer to drop the name.
    s->Select_Set(1); // "Gone": not found
    s->lblDelete_Click();
    EXPECT_EQ(answers.titles(),
              (QStringList{QStringLiteral("File Not Found"), QStringLiteral("File Not Found")}));
    EXPECT_TRUE(answers.texts.value(1).contains(QStringLiteral("Image Set GONE Not Found")));
    EXPECT_EQ(readFile(QStringLiteral("Data/ImageSets.lst")), QStringList{QStringLiteral("Vantorel")});
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Data/Vantorel.set"))));
}

TEST_F(ImageSetsTest, DeletingATypedNameRemovesNoOtherListEntry) {
    QPointer<frmImageSetup> s = open();
    Type_Set_Name(*s, QStringLiteral("Nowhere"));
    // Yes is at hand for whatever is asked, so nothing but the delete code itself keeps Vantorel,
    // the set loaded before the name was typed, from being removed.
    Popups yes{6};
    s->lblDelete_Click();
    EXPECT_EQ(readFile(QStringLiteral("Data/ImageSets.lst")), QStringList{QStringLiteral("Vantorel")});
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Data/Vantorel.set"))));
}

// Closing is the step that writes the settings file. The test first has it refused for a bad
// title, then lets it go through and checks the variables, the file and the reloaded picture show.
TEST_F(ImageSetsTest, ClosingStoresTheDefaultSetAndShowSettings) {
    writeFile(QStringLiteral("Data/Spare.set"),
              {QStringLiteral("\\Images\\Sets\\Dart.jpg"), QStringLiteral("\\Images\\Sets\\Pint.jpg")});
    writeFile(QStringLiteral("Data/ImageSets.lst"), {QStringLiteral("Vantorel"), QStringLiteral("Spare")});
    QPointer<frmImageSetup> s = open();
    s->Select_Set(1);
    // A title pasted over two lines would add a line to the settings file: refused, the screen stays.
    s->txtImagesTitle->setText(QStringLiteral("Darts\nNight"));
    {
        Popups ok{1};
        s->lblClose_Click();
        // The part before the first bar is the popup's title.
        EXPECT_EQ(ok.texts.value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("Invalid Entry"));
        EXPECT_TRUE(
            ok.texts.value(0).contains(QStringLiteral("The picture show title can't contain a line break")));
    }
    EXPECT_FALSE(s->isUnloaded());
    s->txtImagesTitle->setText(QStringLiteral("Darts Night"));
    // "End of Game" has no number of minutes; it is stored as 99.
    s->cboImageInterval->setCurrentIndex(4); // "End of Game"
    EXPECT_EQ(G_Pictures.Display_Interval, 99) << "the interval is in force at once";
    s->cboCloseDelay->setCurrentIndex(0);
    // The handler is called directly here, while the interval above took effect from the index
    // change alone.
    s->cboCloseDelay_Click();
    EXPECT_EQ(G_Pictures.Close_Delay, 0);
    s->lblClose_Click(); // nothing changed: no question
    QCoreApplication::processEvents(); // the closed screen deletes itself
    EXPECT_TRUE(isClosed(s));
    EXPECT_EQ(G_Pictures.Default_Image_Set, QStringLiteral("Spare"));
    const QStringList settings = readFile(QStringLiteral("Data/Settings.txt"));
    for (const char* line :
         {"Default Image Set: Spare", "Images Title: Darts Night", "Display Interval: 99", "Close Delay: 0"})
        EXPECT_TRUE(settings.contains(QString::fromLatin1(line))) << line;
    // The picture show's list was reloaded from the new default set.
    EXPECT_EQ(G_Pictures.Image_Set_Count, 2);
    // Entries count from 1, so index 2 is the second and last line of the Spare set.
    EXPECT_EQ(QFileInfo(G_Pictures.Image_Set_Files[2]).fileName(), QStringLiteral("Pint.jpg"));
}

// Runs stored intervals through opening and closing. A value that is not on offer is not kept: 45
// is shown as "15 Minutes", and closing then stores 15.
TEST_F(ImageSetsTest, IntervalTextsMapToStoredValues) {
    struct Case {
        int stored;
        const char* shown;
        int afterClose;
    };
    const Case cases[] = {{0, "Never", 0},
                          {15, "15 Minutes", 15},
                          {60, "60 Minutes", 60},
                          {99, "End of Game", 99},
                          {45, "15 Minutes", 15}};
    for (const Case& c : cases) {
        // The screen reads the interval while it opens, so it has to be set first.
        G_Pictures.Display_Interval = c.stored;
        QPointer<frmImageSetup> s = open();
        EXPECT_EQ(s->cboImageInterval->currentText(), QString::fromLatin1(c.shown)) << c.stored;
        s->lblClose_Click();
        EXPECT_EQ(G_Pictures.Display_Interval, c.afterClose) << c.stored;
        delete s;
    }
    EXPECT_EQ(Image_Sets::Interval_From_Text(QStringLiteral("Never")), 0);
    EXPECT_EQ(Image_Sets::Close_Delay_From_Text(QStringLiteral("None")), 0);
    EXPECT_EQ(Image_Sets::Close_Delay_From_Text(QStringLiteral("5 Seconds")), 5);
}

TEST_F(ImageSetsTest, ClosingAfterEditsSavesOverTheSetWithoutTheOverwriteQuestion) {
    QPointer<frmImageSetup> s = open();
    // Row 0 is selected after opening, so one step down swaps the first two pictures.
    s->imgDown_Click(); // Board moves below Dart
    EXPECT_TRUE(s->ImageSetChanged);
    // One Yes has to be enough. The set file exists already, but the user has just agreed to save,
    // so a second question about overwriting would show up as an extra text below.
    Popups yes{6};
    s->lblClose_Click();
    EXPECT_EQ(yes.texts, QStringList{QStringLiteral("Image Set Changed|This image set has changed.\n"
                                                    "Do you want to save the changes?")});
    // The auto-save flag must be off again after the close, or a later save might skip the
    // overwrite question.
    EXPECT_FALSE(G_Setup.Image_Set_Auto_Save);
    const QStringList lines = readFile(QStringLiteral("Data/Vantorel.set"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), QStringLiteral("\\Images\\Sets\\Dart.jpg"));
    EXPECT_EQ(lines.at(1), QStringLiteral("\\Images\\Sets\\Board.jpg"));
    EXPECT_TRUE(isClosed(s));
}

TEST_F(ImageSetsTest, EscLeavesFilesAndSettingsUntouched) {
    const QStringList set = readFile(QStringLiteral("Data/Vantorel.set"));
    QPointer<frmImageSetup> s = open();
    // Both kinds of edit are made, pictures and name, so Esc has to drop each without a question.
    s->imgRemove_Click();
    Type_Set_Name(*s, QStringLiteral("Other"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the picture list rather than to the window, so Esc has to work from a
    // control inside the screen. sendEvent returns only after the key was handled, so the result
    // can be checked at once.
    QApplication::sendEvent(s->lstImage, &esc);
    EXPECT_TRUE(isClosed(s));
    EXPECT_EQ(readFile(QStringLiteral("Data/Vantorel.set")), set);
    // The normal close writes this file, so its absence shows that Esc took another way out.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Data/Settings.txt"))));
    EXPECT_EQ(G_Pictures.Default_Image_Set, QStringLiteral("Vantorel"));
}

TEST_F(ImageSetsTest, RemovingAndMovingPictures) {
    QPointer<frmImageSetup> s = open();
    // First up and last down change nothing.
    s->imgUp_Click();
    // Row 3 is the last of four, so the step down that follows has nowhere to go.
    s->Choose_Picture(3);
    s->imgDown_Click();
    EXPECT_EQ(entries(*s), kShippedCaptions);
    EXPECT_FALSE(s->ImageSetChanged);
    // Removing the last entry selects the new last one; paths stay paired with entries.
    s->imgRemove_Click();
    EXPECT_EQ(s->lstImage->currentRow(), 2);
    EXPECT_TRUE(s->ImageSetChanged);
    s->Choose_Picture(0);
    s->imgRemove_Click();
    EXPECT_EQ(entries(*s), (QStringList{QStringLiteral("Dart.jpg"), QStringLiteral("Pint.jpg")}));
    ASSERT_EQ(s->Image_Paths().size(), 2);
    // The captions and the full paths are two separate lists; a removal has to take the same row
    // out of both.
    EXPECT_EQ(QFileInfo(s->Image_Paths().at(1)).fileName(), QStringLiteral("Pint.jpg"));
    // Removing the first picture keeps row 0 selected, which now holds the next one, and the
    // preview has to follow.
    EXPECT_EQ(s->lstImage->currentRow(), 0);
    EXPECT_EQ(QFileInfo(s->Preview_Path()).fileName(), QStringLiteral("Dart.jpg"));
}

TEST_F(ImageSetsTest, EmptyingAnUnchangedOneEntrySetAsksNothingOnClose) {
    writeFile(QStringLiteral("Data/Vantorel.set"), {QStringLiteral("\\Images\\Sets\\Dart.jpg")});
    QPointer<frmImageSetup> s = open();
    s->imgRemove_Click();
    EXPECT_EQ(s->lstImage->count(), 0);
    EXPECT_FALSE(s->Preview_Visible());
    // Taking out the only picture leaves the flag off, and that is why the close at the end asks
    // nothing.
    EXPECT_FALSE(s->ImageSetChanged);
    {
        Popups none{};
        s->lblSave_Click(); // an empty set is never saved
    }
    // The file still has its one line, so neither the removal nor the save of an empty list
    // reached the disk.
    EXPECT_EQ(readFile(QStringLiteral("Data/Vantorel.set")).size(), 1);
    s->lblClose_Click();
    EXPECT_TRUE(isClosed(s));
}

TEST_F(ImageSetsTest, AddingIsRefusedForNonPicturesAndFullSets) {
    QPointer<frmImageSetup> s = open();
    // The name ends in .jpg and would pass the dialog's filter, but the content is plain text.
    writeFile(QStringLiteral("notes.jpg"), {QStringLiteral("not a picture")});
    chosen = {path(QStringLiteral("notes.jpg"))};
    {
        Popups ok{1};
        s->imgPlus_Click();
        EXPECT_EQ(ok.titles(), QStringList{QStringLiteral("Invalid Picture")});
    }
    EXPECT_EQ(s->lstImage->count(), 4);
    EXPECT_EQ(s->Image_Paths().size(), 4);
    s->imgPlus_Click(); // cancelled dialog: silently nothing
    EXPECT_EQ(s->lstImage->count(), 4);
    EXPECT_FALSE(s->ImageSetChanged);

    QStringList many;
    // A set holds at most 100 pictures. The file gets 105 lines, so the load has to stop at the
    // limit, and an add after that is refused with a message.
    for (int i = 0; i < 105; ++i)
        many << QStringLiteral("\\Images\\Sets\\Dart.jpg");
    writeFile(QStringLiteral("Data/Vantorel.set"), many);
    // Selecting the set again reads its file anew, so the screen picks up the lines just written.
    s->Select_Set(0);
    EXPECT_EQ(s->lstImage->count(), 100);
    EXPECT_EQ(s->Image_Paths().size(), 100);
    chosen = {picture(QStringLiteral("Pint.jpg"))};
    Popups ok{1};
    s->imgPlus_Click();
    EXPECT_EQ(ok.titles(), QStringList{QStringLiteral("Image Set Full")});
    EXPECT_EQ(s->lstImage->count(), 100);
}

// Image sizes are in pixels and the preview box is in twips, 15 to the pixel. A picture is scaled
// down to fit with its proportions kept, never enlarged, and centred in the box.
TEST_F(ImageSetsTest, PreviewShrinksLargePicturesAndCentresAll) {
    struct Case {
        const char* name;
        int w, h;     // pixels
        QRect expect; // twips
    };
    const int L = frmImageSetup::kPreviewLeft, T = frmImageSetup::kPreviewTop;
    const int W = frmImageSetup::kPreviewWidth, H = frmImageSetup::kPreviewHeight;
    const Case cases[] = {
        {"small", 100, 50, QRect(L + W / 2 - 750, T + H / 2 - 375, 1500, 750)},
        // Twice as wide as the box and as high: the box's width, half its height, centred.
        {"wide", 2 * W / 15, H / 15, QRect(L, T + H / 4, W, H / 2)},
        {"tall", 200, 4 * H / 15, QRect(L + W / 2 - 375, T, 750, H)},
    };
    QStringList lines;
    for (const Case& c : cases) {
        QImage img(c.w, c.h, QImage::Format_RGB32);
        // A new QImage has undefined content, so it is filled before it is saved.
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(path(QStringLiteral("Images/%1.bmp").arg(QString::fromLatin1(c.name)))));
        lines << QStringLiteral("\\Images\\%1.bmp").arg(QString::fromLatin1(c.name));
    }
    writeFile(QStringLiteral("Data/Vantorel.set"), lines);
    QPointer<frmImageSetup> s = open();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        s->Choose_Picture(i);
        const QRect r = s->Preview_Rect_Twips();
        const QRect e = cases[i].expect;
        // A difference of 15 twips is one pixel, which allows for rounding between the two units.
        EXPECT_NEAR(r.x(), e.x(), 15) << cases[i].name;
        EXPECT_NEAR(r.y(), e.y(), 15) << cases[i].name;
        EXPECT_NEAR(r.width(), e.width(), 15) << cases[i].name;
        EXPECT_NEAR(r.height(), e.height(), 15) << cases[i].name;
    }
}

TEST_F(ImageSetsTest, SetupMenuOpensTheScreenUnlessLocked) {
    // The menu knows the screen only after this call; TearDown empties that registry again.
    Install_Image_Set_Screen();
    ASSERT_TRUE(Menus::Has_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Images")));
    {
        platform::ui::ModalScript script;
        // The step gets the window that the menu shows and closes it with Esc, so that the opener
        // can return.
        script.then([](QWidget& w) {
            EXPECT_EQ(w.objectName(), QStringLiteral("frmImageSetup"));
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
        });
        EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Images")));
        // Nothing left in the script proves that a window was shown and the checks inside the step
        // ran.
        EXPECT_EQ(script.remaining(), 0);
    }
    G_Locks.Lock_Image_Setup = true;
    // With the lock on, no step is scripted, and the empty list of shown windows is the proof that
    // the opener did nothing visible.
    platform::ui::ModalScript none;
    Menus::Run_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Images"));
    EXPECT_TRUE(none.shown().isEmpty());
}

TEST_F(ImageSetsTest, ClosingAfterTypingANewNameAsksToRename) {
    struct Case {
        int answer;
        const char* defaultAfter;
        bool newFile;
    };
    const Case cases[] = {{6, "Renamed", true}, {7, "Vantorel", false}};
    for (const Case& c : cases) {
        // The Yes case leaves a new file, a list entry and another default set behind, so every
        // pass first restores the same start.
        QFile::remove(path(QStringLiteral("Data/Renamed.set")));
        writeFile(QStringLiteral("Data/ImageSets.lst"), {QStringLiteral("Vantorel")});
        G_Pictures.Default_Image_Set = QStringLiteral("Vantorel");
        QPointer<frmImageSetup> s = open();
        Type_Set_Name(*s, QStringLiteral("Renamed"));
        Popups answers{c.answer};
        s->lblClose_Click();
        EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Image Set Changed")}) << c.answer;
        // The wording tells this question from the one about changed pictures, which has the same
        // title.
        EXPECT_TRUE(answers.texts.value(0).contains(QStringLiteral("NAME has changed"))) << c.answer;
        EXPECT_TRUE(isClosed(s)) << c.answer;
        EXPECT_EQ(G_Pictures.Default_Image_Set, QString::fromLatin1(c.defaultAfter)) << c.answer;
        EXPECT_EQ(QFileInfo::exists(path(QStringLiteral("Data/Renamed.set"))), c.newFile) << c.answer;
        // Saving under the new name adds a set; the file with the old name stays in both cases.
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Data/Vantorel.set")))) << c.answer;
        // Answering No refuses only the new name: the screen still closes and writes the settings,
        // with the old default set.
        EXPECT_TRUE(
            readFile(QStringLiteral("Data/Settings.txt"))
                .contains(QStringLiteral("Default Image Set: ") + QString::fromLatin1(c.defaultAfter)))
            << c.answer;
        delete s;
    }
}

TEST_F(ImageSetsTest, AFailedSaveIsReportedListsNoNameAndKeepsTheScreenOpen) {
    // A folder where the set file would go: the write cannot replace it.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Data/Blocked.set"))));
    const QStringList list = readFile(QStringLiteral("Data/ImageSets.lst"));
    QPointer<frmImageSetup> s = open();
    // The first picture can't move up, so this changes nothing; the edit comes from moving the
    // second one.
    s->imgUp_Click();
    s->Choose_Picture(1);
    s->imgUp_Click(); // changed
    Type_Set_Name(*s, QStringLiteral("Blocked"));
    {
        Popups ok{1};
        s->lblSave_Click();
        ASSERT_EQ(ok.titles(), QStringList{QStringLiteral("Error")});
        EXPECT_TRUE(ok.texts.value(0).contains(QStringLiteral("lblSave_Click in frmImageSetup")));
    }
    // The name must not enter the list when its file could not be written, or the box would offer
    // a set that can't be loaded.
    EXPECT_EQ(readFile(QStringLiteral("Data/ImageSets.lst")), list);
    EXPECT_EQ(G_Pictures.Default_Image_Set, QStringLiteral("Vantorel"));
    EXPECT_FALSE(G_Setup.Image_Set_Auto_Save);

    // Closing: the user wants the changes saved; the save fails, so the edits stay on screen.
    s->Choose_Picture(0);
    // This puts the first two pictures back in their shipped order, yet closing still asks: the
    // question depends on an edit having been made, not on a comparison with the file.
    s->imgDown_Click();
    // Yes answers the question about saving, and the 1 confirms the error that follows.
    Popups answers{6, 1};
    s->lblClose_Click();
    EXPECT_EQ(answers.titles(), (QStringList{QStringLiteral("Image Set Changed"), QStringLiteral("Error")}));
    EXPECT_FALSE(s->isUnloaded());
    EXPECT_EQ(s->lstImage->count(), 4);
    // The failed save stops the close before the settings are written.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Data/Settings.txt"))));
}

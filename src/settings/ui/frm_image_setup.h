#pragma once
// The image-set setup screen: creates, edits and deletes the picture sets of the picture show,
// chooses the set the show uses (the default set), the title above its pictures, how often it
// comes up and how long it stays before it may be closed. Opened modally from the Setup menu's
// "Images" item unless the administrator has locked it.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;

class frmImageSetup : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmImageSetup(QWidget* owner = nullptr);
    ~frmImageSetup() override;

    static constexpr int kWidth = 17670;
    static constexpr int kHeight = 13455;
    static constexpr int kPreviewLeft = 240;
    static constexpr int kPreviewTop = 3480;
    static constexpr int kPreviewWidth = 17190;
    static constexpr int kPreviewHeight = 9675;

    // Opens the screen modally over the current main screen (nothing while it is locked).
    static void Show();

    // The open-file dialog (parent, title, filter in the "Text|*.a;*.b" form, start folder): the chosen
    // full path, or empty when cancelled. Tests replace it; an empty function uses QFileDialog.
    static std::function<QString(QWidget*, const QString&, const QString&, const QString&)> File_Chooser;

    // Reloads the set list from Data/ImageSets.lst and selects (and loads) the default set.
    void Refresh_Image_List();

    // ---- Handlers -------------------------------------------------------------------------------
    void cboImageSet_Click();  // an entry chosen (by the user or the program): load it
    void cboImageSet_Change(); // typing in the set box
    void lstImage_Click();     // preview of the selected picture
    void imgPlus_Click();
    void imgRemove_Click();
    void imgUp_Click();
    void imgDown_Click();
    void lblSave_Click();
    void lblDelete_Click();
    void lblClose_Click();
    void cboImageInterval_Change();
    void cboCloseDelay_Click();
    void lblHelp_Click();
    void lblKB_Click();

    // Selects a set list entry by program, which loads it as a user's choice does.
    void Select_Set(int index);
    // Selects a picture entry, as a user's click does (preview).
    void Choose_Picture(int row) { Select_Picture(row); }

    // ---- Working state --------------------------------------------------------------------------
    bool ImageSetChanged = false;     // a picture was added, removed or moved since the last load/save
    bool ImageSetNameChanged = false; // the set box was typed in since the last load, save or edit
    int ImageSetIndex = 0;            // list position of the default set found by the last refresh
    // Paths of the pictures being edited, paired with the entries of lstImage.
    const QStringList& Image_Paths() const { return paths_; }
    // The picture shown in the preview: its path and where it sits (twips, relative to the window).
    QString Preview_Path() const { return previewPath_; }
    QRect Preview_Rect_Twips() const;
    bool Preview_Visible() const;

    // ---- Controls -------------------------------------------------------------------------------
    QLabel* lblTileBack;
    QLabel* lblTitleText;
    platform::ui::CloseCross* lblClose;
    platform::ui::ClickLabel* lblHelp;
    QLabel* lblCircle;
    platform::ui::ClickLabel* lblKB;
    QWidget* picDecoy;
    QLabel* lblImageSets;
    QComboBox* cboImageSet;
    platform::ui::ShapeButton Save;   // shpSave, lblSaveText, lblSave
    platform::ui::ShapeButton Delete; // shpDelete, lblDeleteText, lblDelete
    QLabel* lblImageList;
    QListWidget* lstImage;
    platform::ui::ClickLabel* imgPlus;
    platform::ui::ClickLabel* imgRemove;
    platform::ui::ClickLabel* imgUp;
    platform::ui::ClickLabel* imgDown;
    QWidget* shpImagePreview;
    QLabel* imgPreview;
    QLabel* lblImagesTitle;
    QLineEdit* txtImagesTitle;
    QLabel* lblImageInterval;
    QComboBox* cboImageInterval;
    QLabel* lblCloseDelay;
    QComboBox* cboCloseDelay;

  protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void Build();
    void Clear_Pictures();
    void Clear_Preview();
    void Select_Picture(int row);
    void Swap_Pictures(int a, int b);
    void Rest_Buttons();
    void Decoy();
    // Saves the set: Saved, Nothing (no name or no pictures), Declined (overwrite refused) or
    // Failed (a refused name or an error, reported to the user).
    enum class Save_Outcome { Saved, Nothing, Declined, Failed };
    Save_Outcome Save_Set();

    QStringList paths_;
    QString previewPath_;
    bool loading_ = true;
};

// Registers the Setup menu's "Images" item (the screen, modal; nothing while Lock_Image_Setup).
void Install_Image_Set_Screen();

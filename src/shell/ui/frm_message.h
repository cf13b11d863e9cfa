#pragma once
// The message popup: title band in the colour of its colour word, a centred body and the buttons of
// its kind (Message_Kind: OK, Yes and No, download progress with Cancel). Shown through
// Menus::Message_Popup, which returns the answer the buttons leave in Message_Result.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <functional>

class frmMessage : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmMessage(QWidget* owner = nullptr);

    // Design size of the window (twips).
    static constexpr int kDesignWidth = 7125;
    static constexpr int kDesignHeight = 3555;

    // Colours of the title band and the title text.
    void Set_Title_Colors(const QColor& band, const QColor& text);
    // Widens the window for a body wider than 7155 twips and centres body, band, title and OK on
    // the width; narrower bodies leave the design width.
    void Apply_Width_Rule(int bodyWidthTwips);
    // Makes the window taller for a body that would not fit clear of the title band and the buttons
    // (a margin above and below it); the buttons move down with the bottom and the body then starts
    // one margin below the band. Bodies that fit keep the design height and place. Not for kind 3,
    // whose progress box has its own place.
    void Apply_Height_Rule(int bodyHeightTwips);
    // Twips between the body and the band or the buttons when the window grows for the body.
    static constexpr int kBodyMargin = 270;

    // The buttons; the download code also closes the download popup through lblOK_Click.
    void lblYes_Click();
    void lblNo_Click();
    void lblOK_Click();

    // Starts the program download of a kind 3 popup (address, local file); it shows picProgress,
    // fills lblProgress and lblPercentage, and ends the popup through lblOK_Click. Installed by the
    // update code; without it the progress box stays at "Making connection...".
    using DownloadStarter = std::function<void(frmMessage&, const QString& url, const QString& file)>;
    static DownloadStarter setDownloadStarter(DownloadStarter starter);

    platform::ui::Shape* lblMessageHeaderBackground;
    QLabel* lblMessageTitle;
    QLabel* lblMessageBody;
    platform::ui::ShapeButton Yes; // shpYes, lblYesText, lblYes
    platform::ui::ShapeButton OK;  // shpOK, lblOKtext, lblOK
    platform::ui::ShapeButton No;  // shpNo, lblNoText, lblNo
    QFrame* picProgress;
    QLabel* lblPercentage;
    QLabel* lblProgress;
    QObject* ucAsyncDLHost; // download jobs live under it and end with the window
    QTimer* tmrDownloadDone;

  protected:
    void Form_FirstActivate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void restButtons();

    int extraHeight_ = 0; // twips added by Apply_Height_Rule
};

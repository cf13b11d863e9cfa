#pragma once
// The About window: the program's crest and version, the maker's logo and support address, the
// manual update check, the contact form and the help page. Modal, unloaded when closed; closing it
// stops a manual update check that is still waiting.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QImage>
#include <QLabel>

#include <functional>

class frmAbout : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    static constexpr int kDesignWidth = 11805;
    static constexpr int kDesignHeight = 8595;
    // The support address shown while the settings name none.
    static constexpr const char* kDefaultSupportAddress = "support@vantorel.example";

    // Shows the window modally over the main screen.
    static void Show();

    // "Version " and the program's major, minor and revision numbers.
    static QString Version_Text();
    // The support address of the settings, or the default one.
    static QString Support_Address();

    // What the two buttons run: the update check (it shows its progress in lblUpdateText and
    // shpUpdate and stops quietly once Update_Cancel is set) and the contact form. Installed by the
    // on-line part of the program; until then the buttons do nothing beyond their look.
    using Update_Checker = std::function<void(frmAbout& window)>;
    using Contact_Opener = std::function<void(QWidget* owner)>;
    static Update_Checker setUpdateChecker(Update_Checker checker);
    static Contact_Opener setContactOpener(Contact_Opener opener);

    void lblUpdate_Click();
    void lblContact_Click();
    void lblHelp_Click();
    void lblClose_Click();

    // The pictures (Images/AboutCrest.png and Images/AboutLogo.png, drawn when missing).
    static QImage Draw_Crest(const QSize& size);
    static QImage Draw_Logo(const QSize& size);

    QLabel* lblTitle;
    platform::ui::CloseCross* lblClose;
    platform::ui::ClickLabel* lblHelp;
    QLabel* imgCrest;
    QLabel* lblBy;
    QLabel* imgLogo;
    QLabel* lblEmail;
    QLabel* lblVer;
    platform::ui::ShapeButton Update;   // shpUpdate, lblUpdateText, lblUpdate
    platform::ui::ShapeButton Contact;  // shpContact, lblContactText, lblContact
    platform::ui::Shape*& shpUpdate = Update.shape;
    QLabel*& lblUpdateText = Update.caption;
    platform::ui::Shape*& shpContact = Contact.shape;
    QLabel*& lblContactText = Contact.caption;

protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;

private:
    void restButtons();
};

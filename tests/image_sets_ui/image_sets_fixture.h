#pragma once
// A program folder with the shipped image set ("Vantorel", four pictures below Images/Sets) as the
// default set, the file dialog scripted and the message popups answered in turn.
#include "platform/program_folder.h"
#include "platform/ui/modal.h"
#include "settings/ui/frm_image_setup.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/screens.h"
#include "store/state_colours.h"
#include "store/state_pictures.h"
#include "support/message_answers_ui.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <functional>

#include <deque>
#include <initializer_list>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// Types a name into the set box as the user does: the box's text, then its edit.
inline void Type_Set_Name(frmImageSetup& screen, const QString& name) {
    screen.cboImageSet->setEditText(name);
    emit screen.cboImageSet->lineEdit()->textEdited(name);
}

using Popups = Message_Answers;

class ImageSetsTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        G_Pictures.Default_Image_Set = QStringLiteral("Vantorel");
        G_Pictures.Display_Interval = 30;
        G_Pictures.Close_Delay = 3;
        G_Pictures.Images_Title = QStringLiteral("Tonight");
        frmImageSetup::File_Chooser = [this](QWidget*, const QString& title, const QString& filter,
                                             const QString& folder) {
            dialogTitle = title;
            dialogFilter = filter;
            dialogFolder = folder;
            if (chosen.empty()) return QString();
            const QString f = chosen.front();
            chosen.pop_front();
            return f;
        };
    }
    void TearDown() override {
        frmImageSetup::File_Chooser = nullptr;
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        Menus::Clear_Screen_Registry();
        ProgramFolderTest::TearDown();
    }

    // Opens the screen (its load step may show popups: answer them through a script first).
    frmImageSetup* open() {
        auto* s = new frmImageSetup();
        s->show();
        s->ensureActivated();
        return s;
    }
    // A closed screen deletes itself once events run: test it only through a guarded pointer.
    static bool isClosed(const QPointer<frmImageSetup>& s) { return !s || s->isUnloaded(); }
    QString picture(const QString& name) const { return path(QStringLiteral("Images/Sets/") + name); }
    static QStringList entries(const frmImageSetup& s) {
        QStringList out;
        for (int i = 0; i < s.lstImage->count(); ++i)
            out << s.lstImage->item(i)->text();
        return out;
    }
    static QStringList setNames(const frmImageSetup& s) {
        QStringList out;
        for (int i = 0; i < s.cboImageSet->count(); ++i)
            out << s.cboImageSet->itemText(i);
        return out;
    }
    QStringList dataFiles() const {
        return QDir(path(QStringLiteral("Data"))).entryList(QDir::Files, QDir::Name);
    }

    // Opens the screen in the theme's colours and shows it with the default set, its third picture
    // chosen, and the set emptied, calling `at` with the screen and a name for each.
    void Each_View(const std::function<void(frmImageSetup& s, const QString& name)>& at) {
        G_Colours.Color_Background = 0xFF0000; // blue title bar
        G_Colours.Color_Text = 0xFFFFFF;
        QPointer<frmImageSetup> s = open();
        at(*s, QStringLiteral("default_set"));
        s->Choose_Picture(2);
        at(*s, QStringLiteral("third_picture"));
        s->Select_Set(0);
        while (s->lstImage->count() > 0)
            s->imgRemove_Click();
        at(*s, QStringLiteral("empty_set"));
    }

    std::deque<QString> chosen;
    QString dialogTitle, dialogFilter, dialogFolder;
};

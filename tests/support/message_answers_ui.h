#pragma once
// Answers the windows a test expects, in turn: a message popup with 6 Yes, 7 No or 1 OK, keeping
// "title|body" of each; 0 a window of another kind, closed, keeping its class name. A window of the
// other sort than expected is closed and fails the test.
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

struct Message_Answers {
    explicit Message_Answers(std::initializer_list<int> answers) {
        for (int a : answers)
            script.then([this, a](QWidget& w) {
                auto* m = qobject_cast<frmMessage*>(&w);
                if (a == 0) {
                    if (m)
                        ADD_FAILURE() << "expected a window, got the message "
                                      << m->lblMessageBody->text().toStdString();
                    closed << QString::fromLatin1(w.metaObject()->className());
                    w.close();
                    return;
                }
                if (!m) {
                    ADD_FAILURE() << "expected a message popup, got " << w.metaObject()->className();
                    w.close();
                    return;
                }
                texts << m->lblMessageTitle->text() + QLatin1Char('|') + m->lblMessageBody->text();
                if (a == 6)
                    m->lblYes_Click();
                else if (a == 7)
                    m->lblNo_Click();
                else
                    m->lblOK_Click();
            });
    }
    QStringList titles() const {
        QStringList t;
        for (const QString& s : texts)
            t << s.section(QLatin1Char('|'), 0, 0);
        return t;
    }
    QString last() const { return texts.isEmpty() ? QString() : texts.last(); }
    bool allAnswered() const { return script.remaining() == 0; }
    QStringList texts;
    QStringList closed;
    platform::ui::ModalScript script;
};

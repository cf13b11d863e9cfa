#pragma once
// Answers the message popups a test expects, in turn: 6 Yes, 7 No, 1 OK; keeps "title|body" of each.
// Any other window is closed and fails the test.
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
    bool allAnswered() const { return script.remaining() == 0; }
    QStringList texts;
    platform::ui::ModalScript script;
};

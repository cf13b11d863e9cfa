#pragma once
// The start screen with its header, a game registered (Cricket), and the control that a click in
// the middle of START reaches.
#include "shell_start_ui/shell_fixture.h"

#include "shell/ui/frm_header.h"

class StartLabelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Register(QStringLiteral("Cricket"), QStringLiteral("frmCricket"), QStringLiteral("Cricket"), 3);
        ASSERT_NE(Start_Program(), nullptr);
        start->tmrSlide->stop();
    }
    static frmHeader& header() { return *Menus::Header(); }
    // The control a click in the middle of START reaches.
    static QWidget* underStart() {
        frmHeader& h = header();
        return h.fraHeader->childAt(h.lblStart->geometry().center());
    }
};

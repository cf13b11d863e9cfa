#pragma once
// The popup hand-off: the text shown, the answer, the typed text, the kind and the sound it plays.
#include "store/popup_answer.h"

#include <QString>

struct Popup_State {
    QString Message_Text;
    int Message_Result = 7; // the last popup's answer as a Popup_Answer number (1, 6, 7)
    QString Input_Text;
    Message_Kind Popup_Kind = Message_Kind::OK;
    QString Popup_Sound_File; // sound the next popup plays when it first becomes active
};

extern Popup_State G_Popup;

#pragma once
// Button colours (hex texts, set once at start-up).
#include <QString>

struct Button_Colours {
    QString Button_Color;       // "&HF5F5F5" at rest
    QString Button_Hover_Color; // "&HC0FFC0" under the pointer
    QString Danger_Hover_Color; // "&H7878FF" delete/reset button under the pointer
};

extern Button_Colours G_Buttons;

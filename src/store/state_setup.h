#pragma once
// The settings screen's state: the chosen categories and the last checks of its boxes.
struct Setup_Screen_State {
    int Sound_Category = 0; // slot of the chosen category
    int Background_Category = 0;
    bool Color_Error = false; // last Update Changes found an invalid colour box
    bool Image_Set_Auto_Save = false;
    bool Hex_Text_Valid = false;
};

extern Setup_Screen_State G_Setup;

#pragma once
// What a message popup asks and how it was answered. The numbers are the ones the shared
// Message_Result and Popup_Kind have always held; code names them.

// The buttons of a message popup: OK alone, Yes and No, or the download progress with Cancel.
enum class Message_Kind { OK = 1, Yes_No = 2, Download = 3 };

// The answer: OK, Yes, or No (also Cancel, Esc, the close cross and a popup that could not show).
enum class Popup_Answer { OK = 1, Yes = 6, No = 7, Cancel = No };

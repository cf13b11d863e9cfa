#pragma once
// The tournament's panel on the settings screen's Defaults tab.

void Register_Tournament_Defaults_Panel();

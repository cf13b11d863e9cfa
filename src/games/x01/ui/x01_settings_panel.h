#pragma once
// '01's panel on the settings screen's Defaults tab.

void Register_X01_Defaults_Panel();

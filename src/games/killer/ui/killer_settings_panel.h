#pragma once
// Killer's panel on the settings screen's Defaults tab.

void Register_Killer_Defaults_Panel();

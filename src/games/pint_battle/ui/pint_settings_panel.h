#pragma once
// Pint Battle's panel on the settings screen's Defaults tab.

void Register_PintBattle_Defaults_Panel();

#pragma once
// Baseball's panel on the settings screen's Defaults tab.

void Register_Baseball_Defaults_Panel();

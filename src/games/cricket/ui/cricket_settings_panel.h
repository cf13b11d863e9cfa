#pragma once
// Cricket's panel on the settings screen's Defaults tab.

void Register_Cricket_Defaults_Panel();

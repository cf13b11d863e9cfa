#pragma once
// Shanghai's panel on the settings screen's Defaults tab.

void Register_Shanghai_Defaults_Panel();

#pragma once
// Practice's panel on the settings screen's Defaults tab.

void Register_Practice_Defaults_Panel();

#pragma once
// Golf's panel on the settings screen's Defaults tab.

void Register_Golf_Defaults_Panel();

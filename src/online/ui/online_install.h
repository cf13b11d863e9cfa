#pragma once
// Wires the on-line update and the contact form into the screens: the start screen's update check,
// the About screen's "Check For Update" and "Contact Us" buttons, the message popup's download
// mode, and the popups, status texts and shut-down the on-line code reports through. Called once at
// start-up, before the start screen loads.
namespace Online {

void Install_Online_Update();

} // namespace Online

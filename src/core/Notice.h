// The short notice the game draws over the running scene for about 2 s: a dark pill with a
// line or two of text near the top centre, clear of the HUD's corner buttons, undistorted on every
// screen shape. It takes no touches. A new notice replaces the one on show; a notice outlives
// a scene switch while on show: it reappears over the scene that came, for the rest of its time,
// so a message given just before a switch is still read. A long message stays longer.
#pragma once

#include <string>

// Shows the text over the running scene now (rendering thread).
void showNotice(const std::string& text);
// From launch on, shows each notice the host posts (platform/HostNotice.h) on the next frame and
// each platform message (engine/Services.h) at once, and carries the notice on show over scene
// switches.
void watchNotices();

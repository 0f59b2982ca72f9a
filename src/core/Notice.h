// The short notice the game draws over the running scene for about 2 s: a dark pill with a
// line or two of text near the top centre, clear of the HUD's corner buttons, undistorted on every
// screen shape. It takes no touches. A new notice replaces the one on show; a notice goes with
// its scene.
#pragma once

#include <string>

// Shows the text over the running scene now (rendering thread).
void showNotice(const std::string& text);
// From launch on, shows each notice the host posts (platform/HostNotice.h) on the next frame.
void watchHostNotices();

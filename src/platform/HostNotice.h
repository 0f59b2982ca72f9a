// A short message from the host for the player, about a picture it saved or shared ("Saved to
// Pictures", or what went wrong). The desktop host posts it through its own native call (the
// phone's activity has no need of one); the game shows it over the scene on its next frame.
// Posting is safe from any thread; a notice not yet shown is replaced by a newer one.
#pragma once

#include <optional>
#include <string>

void postHostNotice(std::string text);
// The notice posted since the last call, if any (rendering thread).
std::optional<std::string> takeHostNotice();

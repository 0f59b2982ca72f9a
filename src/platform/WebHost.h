// The page as the game's host (web_host.js): the ad network simulated as the desktop host does
// it, pictures saved as downloads and shared through the browser's share sheet where it has one,
// each with a notice for the player. Installed by the web build's entry point.
#pragma once

#include "platform/HostBridge.h"

HostBridge& webHost();

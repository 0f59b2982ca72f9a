// The router's table of level codes and the scenes they build.
#pragma once

#include "core/Router.h"

#include <span>

// Hands the table to the router.
void installGameRoutes();
// The table itself (the scene benchmark builds every scene in it).
std::span<const Route> gameRoutes();

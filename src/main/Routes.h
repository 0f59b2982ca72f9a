// The router's table of level codes and the scenes they build.
#pragma once

// Hands the table to the router.
void installGameRoutes();

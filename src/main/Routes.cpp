// Level codes of the scenes that exist, with their side effects. A code without a row leaves the
// loading scene showing.
#include "main/Routes.h"

#include "core/Router.h"

void installGameRoutes() { setRoutes({}); }

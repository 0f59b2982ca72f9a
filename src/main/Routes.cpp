// Level codes of the scenes that exist, with their side effects. A code without a row leaves the
// loading scene showing.
#include "main/Routes.h"

#include "core/Router.h"
#include "dressup/BoyDressup.h"
#include "dressup/GirlDressup.h"
#include "dressup/MakeUp.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/SubLevel.h"
#include "rituals/HaldiMaker.h"

namespace {
constexpr Route kRoutes[] = {
    {kLevelBook, &LevelScreen::createScene},
    {1, &HaldiMaker::createScene},
    {4, &MakeUp::createScene},
    {5, &GirlDressup::createScene},
    {6, &BoyDressup::createScene},
    {kSubLevelScreen, &SubLevel::createScene},
    {kHomeScreen, &MainScreen::createScene},
};
}  // namespace

void installGameRoutes() { setRoutes(kRoutes); }

std::span<const Route> gameRoutes() { return kRoutes; }

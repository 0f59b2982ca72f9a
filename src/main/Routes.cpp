// Level codes of the scenes that exist, with their side effects. A code without a row leaves the
// loading scene showing.
#include "main/Routes.h"

#include "ceremony/BaratView.h"
#include "ceremony/MandapDecoration.h"
#include "ceremony/RingFind.h"
#include "ceremony/Vivah.h"
#include "core/Globals.h"
#include "core/Router.h"
#include "dressup/BoyDressup.h"
#include "dressup/GirlDressup.h"
#include "dressup/MakeUp.h"
#include "dressup/PhotoShoot.h"
#include "dressup/Reception.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/SubLevel.h"
#include "menus/WeddingComplete.h"
#include "rituals/HaldiMaker.h"
#include "rituals/HaldiView.h"
#include "rituals/MehndiSelection.h"
#include "rituals/MehndiView.h"
#include "rituals/Ornament.h"

namespace {
// Codes 2 and 3 build the same MehndiSelection scene, so this shared flag is what tells the foot
// run from the hand run.
void mehndiOnFoot() {
    isHandMehndi = false;
}
void mehndiOnHand() {
    isHandMehndi = true;
}
// The mehndi application and the ornaments draw the design the selection chose.
void footDesignChosen() {
    // Sets the flag again at the hand-over, so it does not rest on whichever selection route last
    // wrote it.
    mehndiOnFoot();
    // Zero counts as no choice and becomes design 1; a design already chosen, say 3, is kept.
    if (SelectedMehndi == 0) SelectedMehndi = 1;
}
void handDesignChosen() {
    mehndiOnHand();
    if (SelectedMehndi == 0) SelectedMehndi = 1;
}

// A row is a code, a scene factory and an optional side effect. The rows are not in code order (8
// and 10 follow 12), so a row's position says nothing about its code.
constexpr Route kRoutes[] = {
    {kLevelBook, &LevelScreen::createScene},
    {1, &HaldiMaker::createScene},
    {2, &MehndiSelection::createScene, &mehndiOnFoot},
    {3, &MehndiSelection::createScene, &mehndiOnHand},
    {4, &MakeUp::createScene},
    {5, &GirlDressup::createScene},
    {6, &BoyDressup::createScene},
    {7, &MandapDecoration::createScene},
    {9, &Vivah::createScene},
    {11, &Reception::createScene},
    {12, &PhotoShoot::createScene},
    {8, &BaratView::createScene},
    {10, &RingFind::createScene},
    {kSubLevelScreen, &SubLevel::createScene},
    {kWeddingComplete, &WeddingComplete::createScene},
    {kHomeScreen, &MainScreen::createScene},
};

// Codes 2 and 3 have two rows each, so a code alone does not pick out one hand-over.
constexpr HandOver kHandOvers[] = {
    {1, &HaldiView::createScene},
    {2, &MehndiView::createScene, &footDesignChosen},
    {2, &Ornament::createScene, &footDesignChosen},
    {3, &MehndiView::createScene, &handDesignChosen},
    {3, &Ornament::createScene, &handDesignChosen},
};
}  // namespace

void installGameRoutes() {
    setRoutes(kRoutes);
}

// The span views a table that lasts for the whole program, so callers may keep it.
std::span<const Route> gameRoutes() {
    return kRoutes;
}
std::span<const HandOver> gameHandOvers() {
    return kHandOvers;
}

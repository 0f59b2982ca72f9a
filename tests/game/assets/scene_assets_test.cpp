// Every scene, built headless and run for a while, asks only for asset names some folder holds.
#include "ceremony/BaratView.h"
#include "ceremony/MandapDecoration.h"
#include "ceremony/RingFind.h"
#include "ceremony/Vivah.h"
#include "ceremony/VivahPopup.h"
#include "core/AppDelegate.h"
#include "core/Globals.h"
#include "core/Loading.h"
#include "dressup/BoyDressup.h"
#include "dressup/GirlDressup.h"
#include "dressup/MakeUp.h"
#include "dressup/PhotoShoot.h"
#include "dressup/Reception.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/SubLevel.h"
#include "rituals/HaldiMaker.h"
#include "rituals/HaldiView.h"
#include "rituals/MehndiSelection.h"
#include "rituals/MehndiView.h"
#include "rituals/Ornament.h"

#include <engine/FileSystem.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using game_test::GameHarness;

namespace {

// One way of building a scene: a plain factory function and an optional step that sets globals
// first. A row with {} has an empty prepare, which must be tested before it is called. A scene
// that reads a flag while being built gets a row for each value, as the silent main screen does.
struct SceneCase {
    const char* name;
    engine::Scene* (*create)();
    std::function<void()> prepare;  // globals the scene reads when it is built
};

// One row per scene class; each scene issue adds its own.
const SceneCase kScenes[] = {
    {"Loading splash", &Loading::createScene, [] { isSplashScreen = true; }},
    {"Loading hop", &Loading::createScene, [] { isSplashScreen = false; }},
    {"MainScreen", &MainScreen::createScene, [] { isSound = true; }},
    {"MainScreen silent", &MainScreen::createScene, [] { isSound = false; }},
    {"SubLevel", &SubLevel::createScene, [] { ViewNo = 1; }},
    {"LevelScreen", &LevelScreen::createScene,
     [] {
         ViewNo = 1;
         isMainScreen = false;
     }},
    {"HaldiMaker", &HaldiMaker::createScene, {}},
    {"HaldiView", &HaldiView::createScene, {}},
    {"GirlDressup", &GirlDressup::createScene, [] { seedSetItem(); }},
    {"MehndiSelection hand", &MehndiSelection::createScene, [] { isHandMehndi = true; }},
    {"MehndiSelection foot", &MehndiSelection::createScene, [] { isHandMehndi = false; }},
    {"MehndiView hand", &MehndiView::createScene,
     [] {
         // The hand and foot rows set the flag and the selection together, so each build starts
         // from a stated pair.
         isHandMehndi = true;
         SelectedMehndi = 10;
     }},
    {"MehndiView foot", &MehndiView::createScene,
     [] {
         isHandMehndi = false;
         SelectedMehndi = 1;
     }},
    {"Ornament hand", &Ornament::createScene,
     [] {
         isHandMehndi = true;
         SelectedMehndi = 5;
     }},
    {"Ornament foot", &Ornament::createScene,
     [] {
         isHandMehndi = false;
         SelectedMehndi = 9;
     }},
    {"MakeUp", &MakeUp::createScene, [] { seedSetItem(); }},
    {"BoyDressup", &BoyDressup::createScene, [] { seedSetItem(); }},
    {"MandapDecoration", &MandapDecoration::createScene, [] { seedSetItem(); }},
    {"Vivah", &Vivah::createScene, [] { seedSetItem(); }},
    {"VivahPopup", &VivahPopup::createScene, {}},
    {"Reception", &Reception::createScene, {}},
    {"PhotoShoot", &PhotoShoot::createScene, {}},
    {"BaratView", &BaratView::createScene, {}},
    {"RingFind", &RingFind::createScene, {}},
};

// Builds each of the 24 rows once per sub-level, 96 builds in all, and advances each by 6 seconds
// of game time.
TEST(SceneAssets, EveryNameASceneAsksForIsGenerated) {
    for (const SceneCase& c : kScenes) {
        for (int sub = 1; sub <= 4; ++sub) {
            SCOPED_TRACE(testing::Message() << c.name << ", sub-level " << sub);
            // A new harness for every build, declared before the observer so that the observer is
            // destroyed first.
            GameHarness game;
            // Set before prepare and create, because a scene may read the globals while it is
            // being built.
            SubNo = sub;
            if (c.prepare) c.prepare();
            // Must exist before create runs, or the names requested during construction would go
            // unheard.
            game_test::MissingAssets missing;
            game.run(c.create());
            // Lets timed steps run, so that names requested after the build are collected too.
            game.wait(6);
            // These failures are not fatal: one run lists every missing name of every scene.
            for (const auto& name : missing.names())
                ADD_FAILURE() << "no folder holds \"" << name << "\"";
        }
    }
}

}  // namespace

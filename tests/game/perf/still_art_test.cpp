// The scenes whose unmoving bottom is drawn once: on the real renderer, the frame looks as the
// layers drawn one by one would, for fewer pixels filled, at 4:3 and on a 19.5:9 phone.
#include "ceremony/BaratView.h"
#include "ceremony/MandapDecoration.h"
#include "ceremony/RingFind.h"
#include "ceremony/Vivah.h"
#include "core/AppDelegate.h"
#include "core/Globals.h"
#include "core/ScreenMetrics.h"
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

#include <engine/Director.h>
#include <engine/FlatStack.h>
#include <engine/Screenshot.h>
#include <game/GameHarness.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Director;
using engine::Image;
using engine::Size;

// The baraat's picture changes when the bride's mother comes (she stands under the groom).
void bringTheAarti(game_test::GameHarness& game) {
    game.tapSprite("BaratTool6.png");
    game.wait(4);
}
// Half a round of her welcome later: she moves under the art drawn over her.
void bringTheAartiAndWait(game_test::GameHarness& game) {
    bringTheAarti(game);
    game.wait(1.33);
}

struct StillScene {
    const char* name;
    engine::Scene* (*create)();
    bool hand = false;  // the mehndi scenes: hands, not feet (their design is the third)
    void (*play)(game_test::GameHarness&) = nullptr;  // before the frame is drawn twice
};
constexpr StillScene kScenes[] = {
    {"HaldiMaker", &HaldiMaker::createScene},
    {"HaldiView", &HaldiView::createScene},
    {"MehndiViewFeet", &MehndiView::createScene},
    {"MehndiViewHands", &MehndiView::createScene, true},
    {"OrnamentFeet", &Ornament::createScene},
    {"OrnamentHands", &Ornament::createScene, true},
    {"MehndiSelection", &MehndiSelection::createScene},
    {"MakeUp", &MakeUp::createScene},
    {"GirlDressup", &GirlDressup::createScene},
    {"BoyDressup", &BoyDressup::createScene},
    {"MandapDecoration", &MandapDecoration::createScene},
    {"BaratView", &BaratView::createScene},
    {"BaratViewWithTheBridesMother", &BaratView::createScene, false, &bringTheAarti},
    {"BaratViewWithTheBridesMotherLater", &BaratView::createScene, false, &bringTheAartiAndWait},
    {"Vivah", &Vivah::createScene},
    {"Reception", &Reception::createScene},
    {"PhotoShoot", &PhotoShoot::createScene},
    {"LevelScreen", &LevelScreen::createScene},
    {"MainScreen", &MainScreen::createScene},
    {"SubLevel", &SubLevel::createScene},
    {"RingFind", &RingFind::createScene},
    {"WeddingComplete", &WeddingComplete::createScene},
};
constexpr Size kSurfaces[] = {{1024, 768}, {2340, 1080}};

class StillArt : public testing::TestWithParam<StillScene> {};

TEST_P(StillArt, LooksAsItsLayersForLessFill) {
    if (!harness::graphicsRenderer()) GTEST_SKIP() << "no GL context here";
    for (const Size surface : kSurfaces) {
        SCOPED_TRACE(surface.width);
        game_test::GameHarness game(
            {.surface = surface, .renderer = harness::graphicsRenderer(), .drawOnDemand = false});
        computeScreenMetrics(surface.width, surface.height);
        seedSetItem();
        SubNo = 1;
        isHandMehndi = GetParam().hand;
        SelectedMehndi = 3;
        isSplashScreen = false;
        game.run(GetParam().create());
        game.wait(1);
        if (GetParam().play) GetParam().play(game);
        auto* flat = game.findType<engine::FlatStack>();
        ASSERT_NE(flat, nullptr);
        ASSERT_TRUE(flat->isShowing());

        // The same moment drawn twice: with the picture, then with its layers one by one.
        Director::instance().pause();
        game.step();
        const Image once = *engine::captureFrame();
        const double filledOnce = Director::instance().renderer()->lastFrameStats().pixelsFilled;
        flat->setVisible(false);
        game.step();
        const Image layered = *engine::captureFrame();
        const double filledLayered = Director::instance().renderer()->lastFrameStats().pixelsFilled;
        Director::instance().resume();

        EXPECT_LT(harness::differingPixels(once, layered, 3), once.width * once.height / 2000);
        // At least a tenth of a screen less (the layers over the backdrop, trimmed as they are).
        EXPECT_LT(filledOnce, filledLayered - surface.width * surface.height / 10.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, StillArt, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<StillScene>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace

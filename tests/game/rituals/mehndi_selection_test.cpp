// The mehndi design choice through the harness: the preview on either limb, the locked designs,
// the scene's own next button and the hand-over to the tracing.
#include "HaldiPlay.h"
#include "MehndiPlay.h"

#include "core/Globals.h"
#include "rituals/MehndiSelection.h"

#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Sprite;
using game_test::GameHarness;
using haldi_test::timesPlayed;
using namespace mehndi_test;

// What differs between the limbs. The thumbs and preview fields are prefixes, completed by the
// item number as in HMRmehndi10.png, while nailDesign is a whole file name.
struct Limb {
    bool hand;
    int level;
    const char* thumbs;
    const char* preview;
    const char* nailDesign;
};
// GoogleTest finds this overload by the argument's type, so it has to stay in Limb's namespace; it
// names the limb in failure messages.
void PrintTo(const Limb& limb, std::ostream* out) {
    *out << (limb.hand ? "hand" : "foot");
}
constexpr Limb kLimbs[] = {
    {true, 3, "HMThumb", "HMRmehndi", "HMNailMehndi.png"},
    {false, 2, "LMThumb", "LMRmehndi", "LMNailMehndi.png"},
};

class MehndiSelectionTest : public testing::TestWithParam<Limb> {
protected:
    void SetUp() override {
        SubNo = 2;
        ViewNo = GetParam().level;
        isHandMehndi = GetParam().hand;
        // 0 stands for no design chosen. The global keeps its value between tests, and the first
        // test below leaves it at 8, so it must be cleared before the scene opens.
        SelectedMehndi = 0;
        game.run(MehndiSelection::createScene());
        game.wait(kListSettled);
    }
    // The scene's own next button (the HUD's stays hidden).
    Sprite* nextButton() {
        // Both buttons share the image, so the parent decides: this one hangs directly on the
        // scene's layer.
        return static_cast<Sprite*>(game.find([this](engine::Node& n) {
            auto* s = dynamic_cast<Sprite*>(&n);
            return s && s->parent() == game.layer() && s->fileName() == "uiNext.png";
        }));
    }
    // Matches by prefix because the file changes with the design; null until the first choice.
    Sprite* preview() {
        return static_cast<Sprite*>(game.find([](engine::Node& n) {
            auto* s = dynamic_cast<Sprite*>(&n);
            return s && s->fileName().starts_with(GetParam().preview);
        }));
    }
    Sprite* levelButton() { return game.sprite("uiLevel.png"); }

    GameHarness game;
};

TEST_P(MehndiSelectionTest, ChosenDesignShowsOnTheLimbAndTheNextButtonLeadsToTheTracing) {
    const Limb& limb = GetParam();
    ASSERT_EQ(nextButton()->scale(), 0);
    game.tap(nextButton()->position());
    game.step();
    EXPECT_EQ(game.sceneName(), "MehndiSelection") << "hidden, it takes no tap";
    // The design and the nails' stain are loaded at the first choice.
    EXPECT_EQ(preview(), nullptr);
    // Looks in the texture cache and not among the nodes, to show that the stain has not even been
    // loaded.
    EXPECT_EQ(engine::TextureCache::instance().find(limb.nailDesign), nullptr);

    tapItem(game, limb.thumbs, 10);
    EXPECT_EQ(SelectedMehndi, 10);
    EXPECT_EQ(preview()->fileName(), limb.preview + std::string("10.png"));
    EXPECT_EQ(preview()->opacity(), 255);
    EXPECT_EQ(game.sprite(limb.nailDesign)->opacity(), 255);
    EXPECT_EQ(nextButton()->scale(), 1);
    EXPECT_GT(nextButton()->numberOfRunningActions(), 0u) << "pulsing";
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), 1);

    game.wait(0.45);
    // A repeated choice is ignored, so the count stays at 1; the switch to item 8 that follows
    // shows the list still takes taps.
    tapItem(game, limb.thumbs, 10);  // the one chosen
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), 1);
    tapItem(game, limb.thumbs, 8);
    EXPECT_EQ(SelectedMehndi, 8);
    EXPECT_EQ(preview()->fileName(), limb.preview + std::string("8.png"));
    EXPECT_EQ(levelButton()->scale(), 0) << "the level button stays hidden";

    game.tap(nextButton()->position());
    game.step();
    EXPECT_EQ(game.sceneName(), "MehndiView");
    // The choice has to survive the change of scene, since the global is what carries it over.
    EXPECT_EQ(SelectedMehndi, 8);
}

// A locked design leaves the scene as it was: nothing selected, no preview, no next button, and
// the level button, which a real choice hides, still at scale 1.
TEST_P(MehndiSelectionTest, LockedDesignAsksForAVideoAndChangesNothing) {
    tapItem(game, GetParam().thumbs, 9);
    game.passGate();
    EXPECT_EQ(timesPlayed(game, "Other button.mp3"), 1);
    EXPECT_EQ(game.services->messageBoxes().size(), 1u) << "no video is ready";
    EXPECT_EQ(SelectedMehndi, 0);
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(nextButton()->scale(), 0);
    EXPECT_EQ(levelButton()->scale(), 1);
}

// The last argument names each case after its limb; GoogleTest needs these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(BothLimbs, MehndiSelectionTest, testing::ValuesIn(kLimbs),
                         [](const auto& limb) { return limb.param.hand ? "Hand" : "Foot"; });

}  // namespace

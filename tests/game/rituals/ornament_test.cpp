// The ornaments through the harness: putting an ornament on with the first tap and taking it off
// with the next, the locked items, the category sprites and the one celebration, on the hands
// and on the feet.
#include "rituals/Ornament.h"
#include "core/Globals.h"

#include <engine/Button.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::Button;
using engine::Node;
using engine::Sprite;
using engine::Vec2;
using game_test::GameHarness;

constexpr double kSettled = 1.4;   // the list has scrolled up: items 8, 9 and 10 show
constexpr double kSwitched = 2.7;  // out, refilled, back in and scrolled up
// Waited after a tap on an item, so that the button's pulse is over before the test looks or taps
// again.
constexpr double kPulse = 0.45;

// The limb is kept in globals that open() sets, and the helpers build their image names from them,
// so they are of use only after open().
class OrnamentTest : public testing::Test {
protected:
    // ViewNo goes with the limb, 3 for hands and 2 for feet. A short settle keeps the list's first
    // row on show.
    void open(bool hand, double settle = kSettled) {
        SubNo = 3;
        ViewNo = hand ? 3 : 2;
        isHandMehndi = hand;
        SelectedMehndi = 6;
        game.run(Ornament::createScene());
        game.wait(settle);
    }
    const char* prefix() const { return isHandMehndi ? "HO" : "LO"; }
    // The digit after "use" is the category and the rest is the item, so category 1 matches both
    // use11 and use110. The sprite is found whichever item it holds.
    Sprite* layer(int category) {
        const std::string start = prefix() + std::string("use") + std::to_string(category);
        return static_cast<Sprite*>(game.find([&start](Node& n) {
            auto* s = dynamic_cast<Sprite*>(&n);
            return s && s->fileName().starts_with(start);
        }));
    }
    // The item must be on show in the list, since the tap goes to its place on the screen. Asking
    // for "Thumb" in the image name passes over other buttons with the same tag.
    void tapItem(int item) {
        const Node* thumb = game.find([item](Node& n) {
            auto* b = dynamic_cast<Button*>(&n);
            return b && b->tag() == item && b->normalImage().find("Thumb") != std::string::npos;
        });
        // The list scrolls, so the thumbnail's centre goes through world space to the layer's own
        // coordinates, which tap() takes.
        const Vec2 world = thumb->parent()->convertToWorldSpace(thumb->boundingBox().center());
        game.tap(game.layer()->convertToNodeSpace(world));
        game.wait(kPulse);
    }
    // Tells which category the list holds without tapping: item 1 shows HOThumb11 in the first
    // category and HOThumb21 in the second.
    std::string thumbImage(int item) {
        const Node* thumb = game.find([item](Node& n) {
            auto* b = dynamic_cast<Button*>(&n);
            return b && b->tag() == item;
        });
        return static_cast<const Button*>(thumb)->normalImage();
    }
    // Waits out the whole switch, because the list takes no other category while it slides.
    void showCategory(int category) {
        game.tapSprite(prefix() + std::string("main") + std::to_string(category) + ".png");
        game.wait(kSwitched);
    }
    int played(const std::string& effect) { return game.audio.timesPlayed(effect); }

    GameHarness game;
};

// Item 1 too (the list's first row, before the list scrolls up): nothing is worn at the start.
TEST_F(OrnamentTest, FirstTapPutsTheOrnamentOnAndTheNextTakesItOff) {
    for (const bool hand : {true, false}) {
        SCOPED_TRACE(hand ? "hands" : "feet");
        // The key is ViewNo * 100 + item, so 301 for hands and 201 for feet. True opens the item,
        // and it is set before the scene is built.
        isMyLock[(hand ? 3 : 2) * 100 + 1] = true;
        open(hand, 0.1);
        // The pointer stays good for the whole round: changing items swaps this sprite's image and
        // does not replace the sprite.
        Sprite* chain = layer(1);
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->opacity(), 0);
        tapItem(1);
        EXPECT_EQ(chain->fileName(), prefix() + std::string("use11.png"));
        EXPECT_EQ(chain->opacity(), 255) << "on at the first tap";
        // Item 10 shows only once the list has scrolled up.
        game.wait(kSettled);
        tapItem(10);
        EXPECT_EQ(chain->fileName(), prefix() + std::string("use110.png"));
        EXPECT_EQ(chain->opacity(), 255);
        tapItem(10);
        EXPECT_EQ(chain->opacity(), 0) << "off again";
        tapItem(10);
        EXPECT_EQ(chain->opacity(), 255) << "and on";
    }
}

// A layer already holds item ten's image while nothing is worn, so the file name alone does not
// tell that an ornament is on; the opacity does.
TEST_F(OrnamentTest, FeetShowFootImagesThroughoutAndTheirLayersStartFromItemTen) {
    open(false);
    EXPECT_NE(game.sprite("LMRmehndi6.png"), nullptr);
    EXPECT_EQ(layer(2)->fileName(), "LOuse210.png");
    EXPECT_EQ(thumbImage(1), "LOThumb11.png");
    showCategory(3);
    EXPECT_EQ(thumbImage(1), "LOThumb31.png");
    tapItem(10);
    EXPECT_EQ(layer(3)->fileName(), "LOuse310.png");
    EXPECT_EQ(layer(3)->opacity(), 255);
}

// The two sounds tell the cases apart: a locked item plays its own and never the one of an
// accepted tap.
TEST_F(OrnamentTest, LockedItemAsksForAVideoAndPutsNothingOn) {
    open(true);
    tapItem(9);
    EXPECT_EQ(played("Other button.mp3"), 1);
    EXPECT_EQ(played("tap button.mp3"), 0);
    EXPECT_EQ(layer(1)->opacity(), 0);
}

TEST_F(OrnamentTest, CategorySpriteIsIgnoredWhileTheListSlides) {
    open(true);
    game.tapSprite("HOmain2.png");
    game.wait(0.3);
    // This tap comes 0.3 seconds into the slide. The single tap sound and the second category's
    // thumbnails show that it was dropped and not queued.
    game.tapSprite("HOmain3.png");
    game.wait(kSwitched);
    EXPECT_EQ(thumbImage(1), "HOThumb21.png");
    EXPECT_EQ(played("tap button.mp3"), 1);
    game.tapSprite("HOmain2.png");  // the category on show
    game.wait(kSwitched);
    EXPECT_EQ(played("tap button.mp3"), 1);
}

// A category counts once an ornament of it has been put on, even if nothing of it is worn at the
// end.
TEST_F(OrnamentTest, ThreeCategoriesCelebrateOnceAndTakingOffStillCounts) {
    open(true);
    tapItem(10);
    tapItem(10);  // off again: the category was used
    showCategory(2);
    tapItem(8);
    showCategory(3);
    tapItem(10);
    game.wait(1.1);
    EXPECT_EQ(played("Level_Complete_Done.mp3"), 1);
    EXPECT_GT(game.sprite("uiNext.png")->scale(), 0);
    // One more ornament after the celebration must not start another.
    tapItem(8);
    game.wait(1.1);
    EXPECT_EQ(played("Level_Complete_Done.mp3"), 1);

    Sprite* share = game.sprite("uiShare.png");
    game.tap(share->position());
    game.passGate();
    game.wait(0.4);
    // back() on an empty list would be undefined, so the test stops here if no call was made.
    ASSERT_FALSE(game.bridgeCalls.empty());
    EXPECT_EQ(game.bridgeCalls.back(), (game_test::BridgeCall{"ShareTo", "Kalvenor.png"}));
}

}  // namespace

// The item panel's options for the other scenes of its family, on a bare scene: categories
// without locks, rewards routed to their requests, a tap filter ahead of the lock test, a scene's
// own category switch, the celebration's delay and its scene step, the ticks of used categories,
// and the popup guard.
#include "core/CommonClass.h"
#include "core/GameLayer.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/ItemPanel.h"
#include "menus/LevelLock.h"
#include "platform/HostBridge.h"
#include "platform/demoClass.h"

#include <engine/ScrollView.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using game_test::GameHarness;

namespace {

// Waits are in seconds. This one covers the opening of the scene, after which items 8, 9 and 10
// can be tapped.
constexpr double kSettled = 1.4;
constexpr double kSwitched = 2.2;
constexpr double kPulse = 0.45;

// A list of makeup items in the dress-up's panel: category 1 lockable, category 2 always free.
// Each choice is recorded and counts for its category.
class PanelScene : public GameLayer {
public:
    // The scene is built by type through createSceneWith, so a test can't pass it arguments. This
    // static hook carries the changes instead, and init() reads it, so it has to be set before the
    // scene is created.
    static inline std::function<void(ItemPanelOptions&)> configure;

    bool init() override {
        if (!GameLayer::init()) return false;
        hud = CommonClass::create();
        addChild(hud, 1000);
        Sprite* listPanel = createSprite(this, "DressPanel.png", {896, 340});
        const Size size = listPanel->contentSize();
        ItemPanelOptions options{
            .scene = this,
            .hud = hud,
            .categories = {{1}, {2, false}},
            .list = {.parent = listPanel,
                     .position = {0, 47},
                     .view = {size.width, 0.85f * size.height},
                     .inner = {size.width, 2.16f * size.height},
                     .firstRow = 60,
                     .rowStep = 135},
            .thumbnail =
                [](int category, int item) {
                    return "MVthumb" + std::to_string(category) + std::to_string(item) + ".png";
                },
            .choose =
                [this](Button&, int item) {
                    chosen.emplace_back(panel->category(), item);
                    panel->markDone(panel->category());
                },
        };
        // Runs after the defaults are filled in and before the options are moved into the panel,
        // so a test can replace any of them. A change made to options after the move would not
        // reach the panel.
        if (configure) configure(options);
        panel = std::make_unique<ItemPanel>(std::move(options));
        panel->addCategoryButton(this, "MVtool1.png", {125, 500}, 1);
        panel->addCategoryButton(this, "MVtool2.png", {125, 300}, 2);
        panel->addScroll();
        listenForTouches();
        return true;
    }

    CommonClass* hud = nullptr;
    std::unique_ptr<ItemPanel> panel;
    std::vector<std::pair<int, int>> chosen;  // (category, item)
};

class ItemPanelTest : public ::testing::Test {
protected:
    // Stores the hook first because init() consumes it while the scene is being created. Without
    // an argument the hook is empty and the defaults stand. The cast holds because the layer just
    // run is a PanelScene.
    void open(std::function<void(ItemPanelOptions&)> configure = {}) {
        PanelScene::configure = std::move(configure);
        game.run(GameLayer::createSceneWith<PanelScene>());
        scene = static_cast<PanelScene*>(game.layer());
        game.wait(kSettled);
    }
    // The hook is static and outlives the fixture, while the tests' lambdas capture locals by
    // reference. Clearing it keeps a later scene from calling into a test that has ended.
    void TearDown() override { PanelScene::configure = nullptr; }

    std::string thumb(int category, int item) const {
        return "MVthumb" + std::to_string(category) + std::to_string(item) + ".png";
    }
    float badgeScale(int item) const {
        for (Node* n : scene->panel->list()->innerContainer()->children()) {
            if (n->tag() == item) return game_test::badgeScale(*n);
        }
        return -1;
    }
    int played(const std::string& effect) const { return game.audio.timesPlayed(effect); }
    // The ticks a category button wears, and the scale of the last one.
    std::pair<int, float> ticksOn(const std::string& image) const {
        Node* button = game.find([&image](Node& n) {
            auto* b = dynamic_cast<Button*>(&n);
            return b && b->normalImage() == image;
        });
        std::pair<int, float> ticks{0, 0.0f};
        for (Node* n : button->children()) {
            auto* s = dynamic_cast<Sprite*>(n);
            if (s && s->fileName() == "uiTick.png" && s->isVisible())
                ticks = {ticks.first + 1, s->scaleX()};
        }
        return ticks;
    }

    GameHarness game;
    PanelScene* scene = nullptr;
};

TEST_F(ItemPanelTest, FreeCategoriesShowNoBadgesAndARewardLeftByNobodyUnlocksNothing) {
    open();
    isReward = true;  // earned while nobody waited for it
    checkReward(3);
    game.wait(0.5);
    EXPECT_EQ(badgeScale(9), 1.0f) << "nothing watches for rewards before a locked tap";

    game.tapSprite(thumb(1, 9));
    game.passGate();
    game.wait(0.5);
    EXPECT_FALSE(isMyLock[lockSlot(1)]) << "the stale reward was not this panel's";
    EXPECT_EQ(badgeScale(9), 1.0f);

    checkReward(4);  // the video it asked for
    game.step();
    EXPECT_FALSE(isReward);
    EXPECT_TRUE(isMyLock[lockSlot(1)]);
    for (int item = 1; item <= 10; ++item) EXPECT_EQ(badgeScale(item), 0.0f) << item;
    EXPECT_TRUE(scene->chosen.empty()) << "the item itself waits for the next tap";

    game.tapSprite("MVtool2.png");
    game.wait(kSwitched);
    for (int item = 1; item <= 10; ++item) EXPECT_EQ(badgeScale(item), 0.0f) << item;
}

TEST_F(ItemPanelTest, NoVideoReadyMeansNoRequestAndNoUnlock) {
    open();
    game.tapSprite(thumb(1, 9));
    game.passGate();
    EXPECT_EQ(game.services->messageBoxes().size(), 1u);
    checkReward(4);  // not for this panel: no video played
    game.wait(0.5);
    EXPECT_FALSE(isMyLock[lockSlot(1)]);
    EXPECT_TRUE(isReward) << "left for whoever asked";
}

// The level book asks for a video to lift a lock, then, before that reward arrives, an item
// panel asks for one: each reward goes to its own request, in the order they were asked.
TEST_F(ItemPanelTest, RewardsGoToTheRequestsThatAskedForThem) {
    Settings::instance().setBool(levelLockKey(3), true);
    checkReward(3);
    awaitReward(3);  // the lock notice's "Yes"
    open();
    checkReward(3);  // the next video is ready
    game.tapSprite(thumb(1, 9));
    game.passGate();
    EXPECT_EQ(std::count_if(game.bridgeCalls.begin(), game.bridgeCalls.end(),
                            [](const auto& c) { return c.method == "showRewardedAd"; }),
              2);

    checkReward(4);  // the level's video
    game.wait(0.5);
    EXPECT_EQ(badgeScale(9), 1.0f) << "the level's reward is not the panel's";
    EXPECT_FALSE(isMyLock[lockSlot(1)]);
    EXPECT_EQ(grantAwaitedReward(), 3);
    EXPECT_FALSE(isLevelLocked(3));

    checkReward(4);  // the panel's video
    game.step();
    EXPECT_EQ(badgeScale(9), 0.0f);
    EXPECT_TRUE(isMyLock[lockSlot(1)]);
    EXPECT_EQ(grantAwaitedReward(), 0) << "the book asked for one reward";
}

// A host may report the reward before its showRewardedAd returns.
TEST_F(ItemPanelTest, ARewardReportedDuringTheCallIsThePanels) {
    open();
    checkReward(3);
    bridge::setCallObserver([](std::string_view method, std::string_view) {
        if (method == "showRewardedAd") checkReward(4);
    });
    game.tapSprite(thumb(1, 9));
    game.passGate();
    game.step();
    EXPECT_TRUE(isMyLock[ViewNo * 100 + 1]);
    EXPECT_EQ(badgeScale(9), 0.0f);
}

// The video of the book's second request never played: the host had none ready (none was
// announced since the first). The next video's reward is the panel's, which asked for it.
TEST_F(ItemPanelTest, ARequestWhoseVideoNeverPlayedTakesNoLaterReward) {
    Settings::instance().setBool(levelLockKey(3), true);
    Settings::instance().setBool(levelLockKey(9), true);
    checkReward(3);
    awaitReward(3);
    checkReward(4);
    EXPECT_EQ(grantAwaitedReward(), 3);
    awaitReward(9);  // showRewardedAd, with nothing to show
    EXPECT_FALSE(isAwaitingReward());

    open();
    checkReward(3);  // the host's next video is ready
    game.tapSprite(thumb(1, 9));
    game.passGate();
    checkReward(4);
    game.step();
    EXPECT_TRUE(isMyLock[ViewNo * 100 + 1]) << "the panel's video paid the panel";
    EXPECT_EQ(grantAwaitedReward(), 0);
    EXPECT_TRUE(isLevelLocked(9));
}

TEST_F(ItemPanelTest, ALockedItemAsksForNoVideoUntilAGrownUpPassesTheGate) {
    open();
    checkReward(3);  // a video is ready
    game.tapSprite(thumb(1, 9));
    ASSERT_TRUE(game.hasGate());
    game.tap({60, 700});  // off the gate's box
    game.wait(kPulse);
    EXPECT_FALSE(game.hasGate());
    EXPECT_EQ(game.callsTo("showRewardedAd"), 0);
    game.tapSprite(thumb(1, 9));
    game.passGate();
    EXPECT_EQ(game.callsTo("showRewardedAd"), 1);
}

TEST_F(ItemPanelTest, TapFilterRunsAheadOfTheLockTest) {
    open([](ItemPanelOptions& o) { o.acceptsTap = [](int item) { return item != 9; }; });
    game.tapSprite(thumb(1, 9));
    game.wait(kPulse);
    EXPECT_FALSE(game.hasGate());
    EXPECT_TRUE(game.bridgeCalls.size() == 1 && game.bridgeCalls[0].method == "loadAds")
        << "only the HUD's request: no video was asked for";
    EXPECT_EQ(played("Other button.mp3"), 0);
    game.tapSprite(thumb(1, 10));
    EXPECT_EQ(scene->chosen, (std::vector<std::pair<int, int>>{{1, 10}}));
}

TEST_F(ItemPanelTest, SceneOwnCategorySwitchReplacesTheSlideAndMayReopenTheCategoryOnShow) {
    std::vector<int> shown;
    open([&shown](ItemPanelOptions& o) {
        // Category 1 is already open when its button is tapped. This option lets that tap through
        // to showCategory, which is why the list of tags starts with 1.
        o.reloadSameCategory = true;
        o.showCategory = [&shown](int tag) { shown.push_back(tag); };
    });
    const float home = scene->panel->list()->position().x;
    game.tapSprite("MVtool1.png");
    game.wait(kPulse);
    game.tapSprite("MVtool2.png");
    game.wait(kPulse);
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(played("tap button.mp3"), 2);
    EXPECT_EQ(scene->panel->list()->position().x, home) << "no slide of the panel's own";
    // The callback records the tag and does nothing else, so the panel stays on category 1 even
    // after the second button was tapped.
    EXPECT_EQ(scene->panel->category(), 1) << "the scene decides what the tag means";
}

TEST_F(ItemPanelTest, CelebrationWaitsItsDelayAndRunsTheSceneStepFirst) {
    // Starts at -1 to tell "not run yet" from a count. The scene step stores how often the
    // celebration sound had played by then, so 0 afterwards proves that the step ran before the
    // sound.
    int celebrationsBeforeStep = -1;
    open([this, &celebrationsBeforeStep](ItemPanelOptions& o) {
        o.celebrationDelay = 2;
        o.beforeCelebration = [this, &celebrationsBeforeStep] {
            celebrationsBeforeStep = played("Level_Complete_Done.mp3");
        };
    });
    game.tapSprite(thumb(1, 10));
    game.wait(kPulse);
    game.tapSprite("MVtool2.png");
    game.wait(kSwitched);
    // The last open category gets its first choice here, which starts the two-second delay. The
    // checks stand on both sides of it: 1.95 s is too early, and 0.1 s more makes 2.05 s.
    game.tapSprite(thumb(2, 9));
    game.wait(1.95);
    EXPECT_EQ(played("Level_Complete_Done.mp3"), 0);
    EXPECT_EQ(celebrationsBeforeStep, -1);
    game.wait(0.1);
    EXPECT_EQ(played("Level_Complete_Done.mp3"), 1);
    EXPECT_EQ(celebrationsBeforeStep, 0);
    EXPECT_GT(game.sprite("uiNext.png")->scaleX(), 0);
}

TEST_F(ItemPanelTest, ACategoryButtonWearsOneTickOnceAChoiceWasMadeInItForTheVisit) {
    for (const bool ticks : {true, false}) {
        SCOPED_TRACE(ticks);
        open([ticks](ItemPanelOptions& o) { o.ticks = ticks; });
        EXPECT_EQ(ticksOn("MVtool1.png").first, 0);
        game.tapSprite(thumb(1, 10));
        game.wait(kPulse);
        EXPECT_EQ(ticksOn("MVtool1.png"), (ticks ? std::pair{1, 1.0f} : std::pair{0, 0.0f}))
            << "popped up to full size";
        EXPECT_EQ(ticksOn("MVtool2.png").first, 0) << "not its neighbour";

        game.tapSprite("MVtool2.png");
        game.wait(kSwitched);
        for (const int item : {9, 10}) {
            game.tapSprite(thumb(2, item));
            game.wait(kPulse);
        }
        EXPECT_EQ(ticksOn("MVtool2.png").first, ticks ? 1 : 0) << "one tick, however many choices";
        EXPECT_EQ(ticksOn("MVtool1.png").first, ticks ? 1 : 0) << "kept while another shows";
        game.tapSprite("MVtool1.png");
        game.wait(kSwitched);
        EXPECT_EQ(ticksOn("MVtool1.png").first, ticks ? 1 : 0) << "kept when it shows again";
    }
}

TEST_F(ItemPanelTest, PopupBlocksItemAndCategoryTaps) {
    open();
    Node* popup = Node::create();
    // The guard goes by the tag kPopupTag on a child of the scene; the node itself is empty. While
    // it is there, taps on items and on category buttons leave no choice, no switch and no sound.
    scene->addChild(popup, 10000, kPopupTag);
    game.tapSprite(thumb(1, 10));
    game.tapSprite("MVtool2.png");
    game.wait(kSwitched);
    EXPECT_TRUE(scene->chosen.empty());
    EXPECT_EQ(scene->panel->category(), 1);
    EXPECT_TRUE(game.audio.effectsPlayed().empty());

    scene->removeChild(popup);
    // The same tap that was ignored before now counts, so the popup alone was holding it back.
    game.tapSprite(thumb(1, 10));
    EXPECT_EQ(scene->chosen.size(), 1u);
}

}  // namespace

// A list moved off its panel (so the panel's art can be drawn once) lands where it did in the
// panel, whatever the panel's place, scale, turn or flip, and is drawn right after the panel.
TEST_F(ItemPanelTest, AListHolderStandsWhereItsPanelStands) {
    open();
    struct Case {
        Vec2 at;
        Vec2 scale;
        float rotation;
        bool flipped;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {{950, 384}, {1, 1},       0,  true},
        {{128, 340}, {1.1f, 0.9f}, 0,  false},
        {{300, 200}, {0.75f, 0.75f}, 15, false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        Sprite* panel = createSprite(scene, "HaldiPanel.png", c.at);
        panel->setScale(c.scale.x, c.scale.y);
        panel->setRotation(c.rotation);
        panel->setFlippedX(c.flipped);
        Node* holder = addListHolder(panel);
        Node* inPanel = Node::create();
        Node* inHolder = Node::create();
        for (Node* list : {inPanel, inHolder}) list->setPosition({12, 37});
        panel->addChild(inPanel);
        holder->addChild(inHolder);

        const AffineTransform want = inPanel->nodeToWorldTransform();
        const AffineTransform got = inHolder->nodeToWorldTransform();
        for (auto [w, g] : {std::pair{want.a, got.a},
                            {want.b, got.b},
                            {want.c, got.c},
                            {want.d, got.d},
                            {want.tx, got.tx},
                            {want.ty, got.ty}}) {
            EXPECT_NEAR(g, w, 1e-3) << c.at.x;
        }
        const auto& drawn = scene->children();
        const auto at = std::find(drawn.begin(), drawn.end(), panel);
        ASSERT_NE(at + 1, drawn.end());
        EXPECT_EQ(*(at + 1), holder);
    }
}

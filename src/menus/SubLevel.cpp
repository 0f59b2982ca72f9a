// The sub-level screen: its layout, the tiles' pulse, taps and the Back key.
#include "menus/SubLevel.h"

#include "core/Globals.h"
#include "core/GrownUpGate.h"
#include "core/Helpers.h"
#include "core/Router.h"
#include "core/StillArt.h"
#include "menus/MenuEffects.h"

#include <engine/Actions.h>
#include <engine/AudioEngine.h>
#include <engine/Sprite.h>

using namespace engine;

namespace {
// The corner buttons are created before the background, so this z, not the order of adding, keeps
// them in front of it: the background's row sits at 0.
constexpr int kCornerZ = 100;
constexpr float kCornerInsetX = 0.55f;  // of the button's width, from the screen edge
constexpr float kHomeInsetY = 0.6f;     // of its height, from the top
constexpr float kMoreInsetY = 0.55f;
constexpr float kTilePulseHalf = 0.8f;
constexpr float kTilePulseShrink = 0.04f;
constexpr float kChoiceBlock = 5;  // no second choice while the first one leaves
// Well inside kChoiceBlock: the scene change comes 0.4 s after the choice, while touches are
// stopped for 5 s.
constexpr float kLeaveDelay = 0.4f;
constexpr float kBackArming = 0.5f;

bool hits(const Sprite* s, Vec2 p) {
    return s->boundingBox().containsPoint(p);
}
// Keeps a corner button from answering while an action runs on it. The tiles can't be tested this
// way, because their pulse never ends.
bool isIdle(const Sprite* s) {
    return s->numberOfRunningActions() == 0;
}
}  // namespace

// clang-format off
constexpr SpriteRow<SubLevel> SubLevel::kLayout[] = {
    // member                image        position       z  opacity  pin
    {&SubLevel::background, "SubBG.jpg", kDesignCentre, 0, kOpaque, Pin::FullWidth},
    {.member = &SubLevel::title, .image = "SubTitle.png", .position = {520, 708}, .scale = 0.9f},
};

// The member is null because init() keeps the sprites in tiles[], in this order: chooseTile()
// turns the index into SubNo.
constexpr SpriteRow<SubLevel> SubLevel::kTiles[kTileCount] = {
    // member  image       position
    {nullptr, "Sub1.png", {256, 516}},
    {nullptr, "Sub2.png", {738, 516}},
    {nullptr, "Sub3.png", {256, 178}},
    {nullptr, "Sub4.png", {738, 178}},
};

// The part of each tile opaque throughout, in its texels: the still picture under it is left out.
constexpr Rect kTileSolid[] = {
    {{12, 87}, {396, 197}}, {{10, 18}, {400, 216}}, {{18, 136}, {384, 154}}, {{2, 102}, {416, 88}},
};
// clang-format on

bool SubLevel::init() {
    if (!GameLayer::init()) return false;
    playSceneMusic("subLevel.mp3");
    ViewNo = 1;

    homeButton = createSprite(this, "uiHome.png", {}, kCornerZ);
    const Size home = homeButton->contentSize();
    // The two corners mirror each other: iDiffBtnX is subtracted here and added on the right. With
    // iDiffBtnX 0 and buttons 100 wide, the x positions are 55 and 969.
    homeButton->setPosition(kCornerInsetX * home.width - iDiffBtnX,
                            768 - kHomeInsetY * home.height);
    moreButton = createSprite(this, "LevelMore.png", {}, kCornerZ);
    const Size more = moreButton->contentSize();
    moreButton->setPosition(1024 + iDiffBtnX - kCornerInsetX * more.width,
                            768 - kMoreInsetY * more.height);
    addRows<SubLevel>(this, this, kLayout);
    // Runs after addRows(), which fills background and title. The result can be null, hence the
    // test before a gap is asked for.
    FlatStack* still = drawOnce({background, title});
    for (int k = 0; k < kTileCount; ++k) {
        tiles[k] = addRow(this, this, kTiles[k]);
        if (still) still->leaveGapUnder(tiles[k], kTileSolid[k]);
        // shrinkPulse() starts from the tile's scale at this moment, so the tile must already be
        // set up. A tile at scale 1 goes to 0.96 and back in 1.6 s.
        tiles[k]->runAction(
            RepeatForever::create(shrinkPulse(tiles[k], kTilePulseHalf, kTilePulseShrink)));
    }

    listenForTouches();
    armBackKey(kBackArming);
    addBottomStrip();
    startFrameUpdates(Scaling::UntilShrunk);
    return true;
}

// A corner button that is busy doesn't swallow the tap: the test falls through to the next button
// and then to the tiles, where the first one hit wins.
bool SubLevel::touchDown(Vec2 p) {
    if (hits(homeButton, p) && isIdle(homeButton) && isPickable(homeButton)) {
        goHome();
    } else if (hits(moreButton, p) && isIdle(moreButton)) {
        moreGames();
    } else {
        for (int k = 0; k < kTileCount; ++k) {
            if (hits(tiles[k], p)) {
                chooseTile(k);
                break;
            }
        }
    }
    return true;
}

// Touches go off first, so a second tap during the delay can't queue another scene change. Effects
// are stopped only at the end, which lets the button's sound play until then.
void SubLevel::goHome() {
    touchListener->setEnabled(false);
    buttonSound();
    SimpleEffect(homeButton);
    runAction(Sequence::create(DelayTime::create(kLeaveDelay), CallFunc::create([] {
                                   AudioEngine::instance().stopAllEffects();
                                   NextScene(kHomeScreen);
                               })));
}

// Touches stay on, since this screen remains; a repeated tap is held off only while the button is
// not idle.
void SubLevel::moreGames() {
    buttonSound();
    SimpleEffect(moreButton);
    openUrlBehindGate(this, GAME_DEVELOPER_URL);
}

void SubLevel::chooseTile(int index) {
    touchStop(kChoiceBlock);
    tapSound();
    // Set before the scene changes, because later screens read it: the third tile has index 2 and
    // gives SubNo 3.
    SubNo = index + 1;
    SimpleEffect(tiles[index]);
    burstAt(this, tiles[index]->position());
    runAction(Sequence::create(DelayTime::create(kLeaveDelay),
                               CallFunc::create([] { NextScene(kLevelBook); })));
}

// Leaves at once, without the delay of goHome(). Both listeners go off so that neither a tap nor
// another Back press starts a second change.
void SubLevel::onBackKey() {
    touchListener->setEnabled(false);
    keyListener->setEnabled(false);
    NextScene(kHomeScreen);
}

// The level book: its layout, page turns, thumbnail taps, the lock notice and the Back key.
#include "menus/LevelScreen.h"

#include "core/AlertPopup.h"
#include "core/Globals.h"
#include "core/GrownUpGate.h"
#include "core/Helpers.h"
#include "core/LevelStars.h"
#include "core/Router.h"
#include "core/StillArt.h"
#include "menus/LevelLock.h"
#include "menus/MenuButton.h"
#include "menus/MenuEffects.h"

#include <engine/Actions.h>
#include <engine/Animation.h>
#include <engine/AudioEngine.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace engine;

namespace {
constexpr Vec2 kBookOrigin{131, -207};  // the book's thumbnail positions are laid out from here
constexpr Vec2 kLeftPageAt = kBookOrigin + Vec2{209, 618};
constexpr Vec2 kRightPageAt = kBookOrigin + Vec2{572, 611};
constexpr int kLastLeftLevel = 11;
constexpr float kFlipFrame = 0.1f;
constexpr float kFlipFade = 0.01f;
constexpr float kLeaveDelay = 0.4f;
constexpr float kBackArming = 2;
constexpr int kNoticeZ = 10000;
constexpr Vec2 kStarAt{0.13f, 0.88f};  // of the level picture: its top-left corner
constexpr const char* kLockText = "Watch a short video ad to unlock level";

// The order must match the rows of kButtons, because a tag indexes both that table and the buttons
// array.
enum ButtonTag { kSubLevels, kPrevious, kNext, kMoreGames, kButtonCount };

// clang-format off
constexpr ButtonRow kButtons[kButtonCount] = {
    // image           position    pin
    {"LevelHome.png", {46, 708},  Pin::LeftButton},
    {"LevelBack.png", {57, 414}},
    {"LevelNext.png", {967, 414}},
    {"LevelMore.png", {978, 708}, Pin::RightButton},
};
// clang-format on

// The arrows' idle pulses: after one small pulse, a double pulse and a rest, forever.
struct ArrowPulse {
    float shrink;
    float rest;      // seconds
    bool restFirst;  // the rest comes before the double pulse
};
constexpr float kFirstPulseHalf = 0.2f;
constexpr float kFirstPulseShrink = 0.1f;
constexpr float kDoublePulseHalf = 0.3f;
constexpr ArrowPulse kPreviousIdle{0.1f, 2, true};
constexpr ArrowPulse kNextIdle{0.15f, 2, false};
constexpr ArrowPulse kPreviousTapped{0.15f, 1, true};
constexpr ArrowPulse kNextTapped{0.15f, 1, false};

void pulseArrow(Node* arrow, ArrowPulse pulse) {
    Sequence* twice = Sequence::create(shrinkPulse(arrow, kDoublePulseHalf, pulse.shrink),
                                       shrinkPulse(arrow, kDoublePulseHalf, pulse.shrink));
    // The previous arrow rests before its double pulse and the next arrow after it, so the two
    // start out of step.
    Sequence* loop = pulse.restFirst ? Sequence::create(DelayTime::create(pulse.rest), twice)
                                     : Sequence::create(twice, DelayTime::create(pulse.rest));
    // One action, so "exactly one running action" means the arrow is idle.
    arrow->runAction(Sequence::create(shrinkPulse(arrow, kFirstPulseHalf, kFirstPulseShrink),
                                      RepeatForever::create(loop)));
}

void restartPulse(Node* arrow, ArrowPulse pulse) {
    // Stopping can leave the arrow partly shrunk, so its scale is reset before the new pulse. The
    // old action must go, since SelectItem accepts an arrow with exactly one running.
    arrow->stopAllActions();
    arrow->setScale(1);
    pulseArrow(arrow, pulse);
}

std::string pictureName(int level) {
    // SubNo 2 and level 5 give "2LevelL5.png".
    return std::to_string(SubNo) + "LevelL" + std::to_string(level) + ".png";
}

// A leaf turns through its three frames (loaded at the first turn), calls `turned`, and fades.
void turnLeaf(Sprite* leaf, const std::string& prefix, std::function<void()> turned) {
    leaf->setTexture(prefix + "2.png");
    leaf->setOpacity(kOpaque);
    leaf->runAction(
        Sequence::create(Animate::create(Animation::create(
                             {prefix + "2.png", prefix + "3.png", prefix + "4.png"}, kFlipFrame)),
                         CallFunc::create(std::move(turned)), FadeOut::create(kFlipFade)));
}
}  // namespace

// clang-format off
constexpr SpriteRow<LevelScreen> LevelScreen::kUnderPages[] = {
    // member                   image            position       z  opacity  pin
    {&LevelScreen::background, "LevelBg.jpg",   kDesignCentre, 0, kOpaque, Pin::FullWidth},
    {&LevelScreen::book,       "LevelBook.png", {520, 347}},
};

// The leaves have no picture until they first turn.
constexpr SpriteRow<LevelScreen> LevelScreen::kOverPages[] = {
    // member                  image              position
    {&LevelScreen::leftFlip,  "",                {333, 379}},
    {&LevelScreen::rightFlip, "",                {698, 373}},
    {&LevelScreen::bookTop,   "LevelBookUp.png", kBookOrigin + Vec2{389, 554}},
};
// clang-format on

bool LevelScreen::init() {
    if (!GameLayer::init()) return false;
    playSceneMusic(("Level" + std::to_string(SubNo) + ".mp3").c_str());
    SelectedMehndi = 0;
    leftLevel = std::clamp(ViewNo % 2 == 1 ? ViewNo : ViewNo - 1, 1, kLastLeftLevel);

    addRows<LevelScreen>(this, this, kUnderPages);
    leftPage = addPage(kLeftPageAt, leftLevel, "LevelWhite1.png");
    rightPage = addPage(kRightPageAt, leftLevel + 1, "LevelWhite.png");
    addRows<LevelScreen>(this, this, kOverPages);
    // The book keeps still between page turns: drawn once, and as layers while a leaf turns.
    drawOnce({background, book, leftPage.picture, rightPage.picture, leftFlip, rightFlip, bookTop});
    for (int tag = 0; tag < kButtonCount; ++tag) {
        buttons[tag] =
            addButton(this, kButtons[tag], tag,
                      [this](Button* sender, TouchPhase phase) { SelectItem(sender, phase); });
    }
    pulseArrow(buttons[kPrevious], kPreviousIdle);
    pulseArrow(buttons[kNext], kNextIdle);
    if (leftLevel == 1) buttons[kPrevious]->setOpacity(kHidden);
    if (leftLevel == kLastLeftLevel) buttons[kNext]->setOpacity(kHidden);
    showLock(rightPage, false);  // only the left page ever locks
    LockManage2();

    listenForTouches();
    armBackKey(kBackArming);
    addBottomStrip();
    startFrameUpdates(Scaling::UntilShrunk);
    // Its own callback: the scaling one stops on a shrunk screen, and a video may still pay out.
    if (isAwaitingReward()) schedule([this](float) { watchReward(); }, "reward");
    return true;
}

// The lock, its badge and the star are loaded when they first show.
LevelScreen::Page LevelScreen::addPage(Vec2 at, int level, const char* lockImage) {
    Page page{.lockImage = lockImage};
    page.picture = createSprite(this, pictureName(level), at);
    const Size picture = page.picture->contentSize();
    page.lock = createSprite(page.picture, "", {picture.width / 2, picture.height / 2});
    page.lock->setColor({0, 0, 0});
    page.mark = createSprite(page.lock, "", {});
    page.star =
        createSprite(page.picture, "", {kStarAt.x * picture.width, kStarAt.y * picture.height});
    showStar(page, level);
    return page;
}

void LevelScreen::showLock(const Page& page, bool on) {
    if (on && !page.lock->texture()) {
        page.lock->setTexture(page.lockImage);
        const Size lock = page.lock->contentSize();
        page.mark->setTexture("WatchVideo.png");
        page.mark->setPosition({lock.width / 2, lock.height / 2});
    }
    page.lock->setOpacity(on ? kDimmed : kHidden);
    page.mark->setOpacity(on ? kOpaque : kHidden);
}

void LevelScreen::showStar(const Page& page, int level) {
    const bool on = hasLevelStar(SubNo, level);
    if (on && !page.star->texture()) page.star->setTexture("LevelStar.png");
    page.star->setVisible(on);
}

void LevelScreen::LockManage2() {
    showLock(leftPage, isLevelLocked(leftLevel));
}

// The background is marked once a level or the sub-levels were chosen; a locked page is dimmed
// by the dark plate over it.
bool LevelScreen::isBusy() const {
    return !isPickable(background);
}

bool LevelScreen::isFlipping() const {
    // The closing fade counts as well, so input stays blocked until the flip sprite is hidden
    // again.
    return leftFlip->numberOfRunningActions() != 0 || rightFlip->numberOfRunningActions() != 0;
}

void LevelScreen::showPicture(const Page& page, int level) {
    page.picture->setTexture(pictureName(level));
    showStar(page, level);
}

void LevelScreen::SelectItem(Button* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || isBusy() || isHidden(sender) || hasPopup()) {
        return;
    }
    const bool idle = sender->numberOfRunningActions() == 0;
    switch (sender->tag()) {
        case kMoreGames:
            if (!idle) return;
            buttonSound();
            SimpleEffect(sender);
            openUrlBehindGate(this, GAME_DEVELOPER_URL);
            break;
        case kSubLevels:
            if (!idle) return;
            mark(background);
            buttonSound();
            SimpleEffect(sender);
            ViewNo = kSubLevelScreen;  // the sub-level screen starts again from level 1
            runAction(Sequence::create(DelayTime::create(kLeaveDelay),
                                       CallFunc::create([] { NextScene(ViewNo); })));
            break;
        case kNext:
        case kPrevious:
            // An arrow runs exactly its pulse while idle.
            if (isFlipping() || sender->numberOfRunningActions() != 1) return;
            if (sender->tag() == kNext) {
                nextPages(sender);
            } else {
                previousPages(sender);
            }
            break;
        default:
            break;
    }
}

void LevelScreen::nextPages(Button* arrow) {
    buttonSound();
    restartPulse(arrow, kNextTapped);
    turnLeaf(rightFlip, "LevelBookR", [this] {
        showPicture(leftPage, leftLevel);
        LockManage2();
    });
    leftLevel += 2;
    buttons[kPrevious]->setOpacity(kOpaque);
    if (leftLevel == kLastLeftLevel) buttons[kNext]->setOpacity(kHidden);
    showLock(rightPage, false);
    showPicture(rightPage, leftLevel + 1);
}

void LevelScreen::previousPages(Button* arrow) {
    buttonSound();
    restartPulse(arrow, kPreviousTapped);
    turnLeaf(leftFlip, "LevelBookL", [this] {
        showPicture(rightPage, leftLevel + 1);
        showLock(rightPage, false);
    });
    leftLevel -= 2;
    if (leftLevel == 1) buttons[kPrevious]->setOpacity(kHidden);
    buttons[kNext]->setOpacity(kOpaque);
    LockManage2();
    showPicture(leftPage, leftLevel);
}

bool LevelScreen::touchDown(Vec2 p) {
    if (hasPopup() || isFlipping() || isBusy()) return true;
    // Both boxes are in this layer's coordinates, since the pictures are its direct children.
    if (leftPage.picture->boundingBox().containsPoint(p)) {
        openPage(leftPage, leftLevel);
    } else if (rightPage.picture->boundingBox().containsPoint(p)) {
        openPage(rightPage, leftLevel + 1);
    }
    return true;
}

void LevelScreen::openPage(const Page& page, int level) {
    tapSound();
    if (!isHidden(page.lock)) {
        showLockNotice(level);
        return;
    }
    ViewNo = level;
    mark(background);
    burstAt(this, page.picture->position());
    NextScene(ViewNo);
}

void LevelScreen::showLockNotice(int level) {
    AlertPopup* notice = AlertPopup::create();
    // The tag lets onBackKey find the notice and close it.
    addChild(notice, kNoticeZ, kPopupTag);
    notice->createAlert(kLockText);
    // The level is copied, because the answer comes after this call has returned.
    notice->onYes = [level] { awaitReward(level); };
}

void LevelScreen::watchReward() {
    // Zero means no reward yet, so the check runs again on the next tick.
    if (grantAwaitedReward() == 0) return;
    unschedule("reward");
    // Reads the lock of the level now on the left page, which need not be the one just unlocked.
    LockManage2();
}

void LevelScreen::onBackKey() {
    if (Node* popup = childByTag(kPopupTag)) {
        popup->removeFromParent();
        return;
    }
    touchListener->setEnabled(false);
    keyListener->setEnabled(false);
    AudioEngine::instance().stopAllEffects();
    NextScene(kHomeScreen);
}

// The photo shoot: backdrops by sub-level, the ten poses, the camera with its flash, and the
// item panel's two categories.
#include "dressup/PhotoShoot.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/CoupleOutfit.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/Layout.h"
#include "core/SkeletonCycle.h"
#include "core/SpokenLine.h"
#include "core/StillArt.h"

#include <engine/Actions.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kCameraZ = 100;
constexpr float kFlashZ = 1000;  // global: over everything, the HUD included
constexpr float kCameraFromShare = 100;
constexpr int kBackdrop = 1;
constexpr int kPose = 2;
constexpr int kPoseCount = 10;
constexpr Vec2 kFloorAt{512, 190};
constexpr Vec2 kMandalaAt{512, 430};
constexpr int kMandalaBackdrop = 1;  // the backdrop drawn round its mandala

// The flash and the shutter of the camera button.
constexpr float kFlashIn = 0.05f, kFlashHold = 0.25f, kFlashOut = 0.05f;
// Falls inside the flash: the screen is fully lit from 0.05 s to 0.30 s, and the sound starts at
// 0.1 s.
constexpr float kShutterDelay = 0.1f;

// --- The poses: pose p is "photoCouple<p>" ---
constexpr Vec2 kPoseAt{493, 91};
constexpr Vec2 kRaisedPoseAt{493, 291};  // pose 3 stands higher
constexpr int kRaisedPose = 3;
constexpr float kPoseSparkleAbove = 250;
// clang-format off
constexpr SkeletonCycle kPoseCycles[kPoseCount + 1] = {
    {},
    {"animation",  "animation2", {"animation",  "animation2", "animation"}},   // 1
    {"animation",  "animation2", {"animation",  "animation2", "animation"}},   // 2
    {"animation2", "eb",         {"animation2", "eb",         "animation2"}},  // 3
    {"animation",  "animation2", {"animation",  "animation2", "animation"}},   // 4
    {"animation",  "eb",         {"animation",  "eb",         "animation"}},   // 5
    {"animation",  "eb",         {"animation",  "eb",         "animation"}},   // 6
    {"animation",  "eb2",        {"animation",  "eb2",        "animation"}},   // 7
    {"animation",  "eb",         {"animation",  "eb",         "animation"}},   // 8
    {"animation",  "eb",         {"animation",  "eb",         "animation"}},   // 9
    {"animation",  "eb",         {"animation",  "eb",         "animation"}},   // 10
};
// clang-format on

// --- The panel: a free list at the right edge, buttons at the left ---
struct ShootCategory {
    int number;
    const char* button;
    Vec2 buttonAt;  // x − iDiffBtnX
};
constexpr ShootCategory kCategories[] = {
    {kBackdrop, "PStool1.png", {80, 484}},
    {kPose, "PStool2.png", {80, 284}},
};
constexpr Vec2 kListAt{904, 50};  // x + iDiffX
constexpr Size kListView{100, 580};
constexpr Size kListInner{50, 1998.8f};
constexpr float kFirstRow = 100;
// Ten rows from 100 in steps of 200 put the last at 1900, within the inner height of 1998.8.
constexpr float kRowStep = 200;

// The first wedding's backdrops are PNG, the others' JPEG.
std::string backdropImage(int item) {
    // The 1 after "PS" is the backdrop category's number, not part of the item: item 3 of
    // sub-level 2 is "2PS13.jpg", item 10 of sub-level 1 is "1PS110.png".
    return std::to_string(SubNo) + "PS1" + std::to_string(item) + (SubNo == 1 ? ".png" : ".jpg");
}

// Each wedding its own: its backdrops, and its couple in the poses.
std::string thumbnailImage(int category, int item) {
    return std::to_string(SubNo) + "PSthumb" + std::to_string(category) + std::to_string(item) +
           ".png";
}
}  // namespace

bool PhotoShoot::init() {
    if (!GameLayer::init()) return false;
    createBody();
    addCaptureButtons();
    addPanel();
    IdleHint::attach(hud, [this] { return itemPanelStep(*panel, this); });
    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("PhotoShoot");
    return true;
}

void PhotoShoot::createBody() {
    backdrop = addBackdrop(this, backdropImage(1));
    // The mandala is round at every shape: an image of its own over the stretched backdrop.
    mandala = createSprite(this, "PSmandala" + std::to_string(SubNo) + ".png", kMandalaAt);
    std::vector<Node*> still{backdrop, mandala};
    if (SubNo == 1) {  // only the first wedding's set has a floor
        floor = addBackdrop(this, "PSfloor.png", kFloorAt);
        still.push_back(floor);
    }
    drawOnce(still);  // changes only when a backdrop is chosen
    addCharacter(chosen[kPose]);
}

void PhotoShoot::addCaptureButtons() {
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    hud->shareButton->setScale(1);
    const Vec2 share = hud->shareButton->position();
    camera = createSprite(this, "uiCamera.png", share + Vec2{kCameraFromShare, 0}, kCameraZ);

    flash = addBackdrop(this, "PSflash.jpg");
    flash->setGlobalZOrder(kFlashZ);
    flash->setOpacity(kHidden);
}

void PhotoShoot::addPanel() {
    std::vector<ItemCategory> categories;
    for (const ShootCategory& c : kCategories) categories.push_back({c.number});
    panel = std::make_unique<ItemPanel>(ItemPanelOptions{
        .scene = this,
        .hud = hud,
        .categories = std::move(categories),
        .list = {.parent = this,
                 .position = {pinnedX(kListAt.x, Pin::Right), kListAt.y},
                 .view = kListView,
                 .inner = kListInner,
                 .firstRow = kFirstRow,
                 .rowStep = kRowStep},
        .thumbnail = thumbnailImage,
        .choose = [this](Button& thumb, int item) { ItemSelect(thumb, item); },
        // The camera takes the share button's place, which the next button's arrival moves on.
        .beforeCelebration = [this] { camera->setPosition(hud->shareButton->position()); },
    });
    for (const ShootCategory& c : kCategories) {
        panel->addCategoryButton(this, c.button,
                                 {pinnedX(c.buttonAt.x, Pin::LeftButton), c.buttonAt.y}, c.number);
    }
    panel->addScroll();
}

// A pose made once stays in the scene, hidden while another one shows, and keeps animating.
void PhotoShoot::addCharacter(int pose) {
    Skeleton*& skeleton = poses[static_cast<std::size_t>(pose)];
    if (skeleton) {
        skeleton->setOpacity(kOpaque);
        return;
    }
    skeleton = addSkeleton(this, "photoCouple" + std::to_string(pose),
                           pose == kRaisedPose ? kRaisedPoseAt : kPoseAt);
    dressCouple(skeleton, chosenCouple());
    const SkeletonCycle& cycle = kPoseCycles[pose];
    playCycle(skeleton, cycle, 2 * getAnimationDuration(skeleton, cycle.first));
}

void PhotoShoot::ItemSelect(Button& thumb, int item) {
    SimpleEffect(&thumb);
    tapSound();
    const int category = panel->category();
    int& shown = chosen[static_cast<std::size_t>(category)];
    if (shown == item) return;
    shown = item;
    Vec2 sparkle;
    if (category == kBackdrop) {
        backdrop->setTexture(backdropImage(item));
        backdrop->setOpacity(kOpaque);
        mandala->setVisible(item == kMandalaBackdrop);
        sparkle = backdrop->position();
    } else {
        for (Skeleton* pose : poses) {
            if (pose) pose->setOpacity(kHidden);
        }
        addCharacter(item);
        sparkle = poses[static_cast<std::size_t>(item)]->position() + Vec2{0, kPoseSparkleAbove};
    }
    sparkleAndPraise(this, {sparkle});
    panel->markDone(category);
}

// The share button is tried first, then the camera; each guards itself for 3 s after a tap.
bool PhotoShoot::touchDown(Vec2 p) {
    if (takeShareTap(hud->shareButton, p)) {
        shareAction(PictureUse::Share);
    } else if (takeCaptureTap(camera, p)) {
        takePhoto();
    }
    return true;
}

void PhotoShoot::takePhoto() {
    // The flash runs on its own node and the sound on the layer, so both play side by side. The
    // capture does not wait for either; the flash stays out of the picture because shareAction
    // does not list it.
    flash->runAction(Sequence::create(FadeIn::create(kFlashIn), DelayTime::create(kFlashHold),
                                      FadeOut::create(kFlashOut)));
    runAction(Sequence::create(DelayTime::create(kShutterDelay),
                               CallFunc::create([] { playSound("camera.mp3"); })));
    SimpleEffect(camera);
    shareAction(PictureUse::SaveToGallery);
}

void PhotoShoot::shareAction(PictureUse use) {
    Skeleton* pose = poses[static_cast<std::size_t>(chosen[kPose])];
    std::vector<PictureLayer> picture{{backdrop, 1.0f}};
    if (mandala->isVisible()) picture.push_back({mandala});
    if (floor) picture.push_back({floor, 1.0f});
    picture.push_back({pose});
    capturePicture(this, picture, use);
}

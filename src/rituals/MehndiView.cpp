// The mehndi tracing: the limb under its faint copy, the four tools of the left panel in turn,
// and the hand-over to the ornaments.
#include "rituals/MehndiView.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/Layout.h"
#include "core/SpokenLine.h"
#include "core/StillArt.h"
#include "core/ToolInHand.h"
#include "rituals/MehndiLayout.h"
#include "rituals/Ornament.h"

#include <engine/Actions.h>
#include <engine/AudioEngine.h>
#include <engine/Director.h>
#include <engine/ParticleSystem.h>
#include <engine/Sprite.h>

#include <span>
#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kHandZ = 5;
constexpr int kFootNailsZ = 2;
constexpr int kBehindTool = -1;
constexpr float kLevelButtonShift = 150;

// Only the tool whose turn it is is pickable; one not reached yet, or finished, is dimmed.
constexpr Opacity kFaint = 120;  // the paste while its faint copy is taken

// The cone's stamps fall at its tip; it is finished with at most 6 points left.
constexpr PaintTool kConeStroke{{-20, 90}, 6};
constexpr PaintingOptions kConePaint{.stampScale = 2, .probeScale = 2};
constexpr int kFullCount = 249;  // a counting move above this finishes tools 2 to 4
constexpr int kCountStep = 2;

constexpr float kFlyBack = 0.25f;  // released
constexpr float kFlyHome = 0.2f;   // finished
constexpr float kNextToolWait = 0.2f;
constexpr float kReleaseBlock = 0.3f;
constexpr float kOrnamentsAfter = 2;

// The drier's puffs leave its nozzle; the shower's spray its head, behind the tool.
constexpr Vec2 kDrierNozzle{10, 40};
constexpr float kDrierStreamRotation = -135;
constexpr float kDrierStreamScale = 0.7f;
constexpr Vec2 kShowerHead{0.18f, 0.62f};  // of the tool's image
constexpr float kShowerStreamRotation = 20;

// Check points over the hands: 1–11 the fingers from left to right, 12–17 across the upper
// palms, 18–23 the left palm and wrist, 24–34 the right palm and wrist. (328, 620) is there
// twice: its finger needs two passes.
// clang-format off
constexpr Vec2 kHandPoints[] = {
    {272, 552}, {328, 620}, {328, 620}, {366, 656}, {435, 648}, {478, 494},
    {496, 584}, {604, 560}, {700, 530}, {700, 662}, {802, 560}, {284, 471},
    {338, 387}, {368, 495}, {416, 393}, {638, 495}, {800, 489}, {431, 147},
    {413, 177}, {377, 189}, {431, 213}, {371, 243}, {407, 243}, {659, 155},
    {617, 197}, {701, 215}, {605, 257}, {713, 287}, {629, 317}, {677, 353},
    {761, 353}, {605, 373}, {674, 430}, {752, 434},
};
// Over the feet: 1–22 up the left foot from the toes to the ankle, 23–37 down the right one.
constexpr Vec2 kFootPoints[] = {
    {325, 266}, {351, 253}, {382, 241}, {424, 229}, {467, 241}, {439, 307},
    {385, 325}, {463, 355}, {337, 391}, {409, 397}, {373, 445}, {427, 463},
    {325, 481}, {385, 511}, {337, 523}, {451, 529}, {409, 559}, {355, 565},
    {439, 601}, {391, 607}, {355, 643}, {415, 685}, {587, 672}, {665, 672},
    {587, 600}, {671, 564}, {611, 546}, {563, 510}, {647, 474}, {587, 450},
    {689, 432}, {569, 390}, {671, 372}, {611, 342}, {551, 277}, {607, 278},
    {701, 276},
};
// clang-format on

// What the tools work on, by limb: the check points, the left and right zones where moves of
// tools 2 to 4 count (x, y, width, height), and the two sparkles of a finished tool.
struct LimbWork {
    std::span<const Vec2> points;
    Rect zones[2];
    Vec2 sparkles[2];
};
constexpr LimbWork kHandWork{
    kHandPoints, {{{300, 100}, {200, 600}}, {{600, 100}, {200, 600}}}, {{374, 394}, {698, 394}}};
constexpr LimbWork kFootWork{
    kFootPoints, {{{300, 235}, {200, 485}}, {{550, 360}, {200, 485}}}, {{403, 550}, {626, 550}}};

const LimbWork& limbWork() {
    return isHandMehndi ? kHandWork : kFootWork;
}

std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n) + ".png";
}
}  // namespace

// clang-format off
const MehndiView::Tool MehndiView::kTools[4] = {
    // icon at   scale  on down  at down   on move    probe       loop
    {{69, 596},  0.85f, false,   {},       {0, 25},   {},         nullptr},
    {{68, 441},  1,     true,    {0, 70},  {-80, 50}, {-210, -30}, "drierRub.mp3"},
    {{64, 328},  0.85f, false,   {},       {0, 50},   {0, 50},    nullptr},
    {{60, 192},  1,     true,    {0, 70},  {-25, 30}, {-90, 20},  "Shower.mp3"},
};
// clang-format on

bool MehndiView::init() {
    if (!GameLayer::init()) return false;
    currentTool = kNoTool;
    playSceneMusic("mehndiView.mp3");
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    hud->levelButton->setPositionX(hud->levelButton->position().x + kLevelButtonShift);

    addLimb();
    // The paint layer spans the designs, the only part of its copy that differs from below:
    // there the paste and nails are faint; underneath they are at full strength, so wherever
    // the cone erases the copy the paste shows.
    painting.addTo(this, kConePaint, {pasteDesign, nailDesign});
    for (Sprite* design : {pasteDesign, nailDesign}) design->setOpacity(kFaint);
    painting.cover({background, limb, pasteDesign, nailDesign, nails});
    for (Sprite* design : {pasteDesign, nailDesign}) design->setOpacity(kOpaque);
    addTools();
    DummyPushBack();
    leftZone = limbWork().zones[0];
    rightZone = limbWork().zones[1];
    IdleHint::attach(hud, [this] { return nextStep(); });

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("MehndiView");
    return true;
}

// The limb keeps still under the tools until the shower fades its stain in: one picture (the
// feet's nails lie over the panel, out of it), under the paint layer.
void MehndiView::addLimb() {
    const MehndiLimb& l = mehndiLimb();
    background = addMehndiRoom(this);
    limb = createSprite(this, l.body, l.bodyAt);
    pasteDesign = createSprite(this, l.pasteDesign(SelectedMehndi), l.designAt);
    // The stain's picture comes when its tool's turn does (finishTool).
    finalDesign = Sprite::create();
    finalDesign->setPosition(l.designAt);
    finalDesign->setOpacity(kHidden);
    addChild(finalDesign);
    nailDesign = createSprite(this, l.nailDesign, l.nailDesignAt);
    nails = createSprite(this, l.nails, l.nailsAt, isHandMehndi ? 0 : kFootNailsZ);
    std::vector<Node*> still{background, limb, pasteDesign, finalDesign, nailDesign};
    if (isHandMehndi) still.push_back(nails);
    drawOnce(still);
}

void MehndiView::addTools() {
    addMehndiSidePanel(this);
    for (int n = kCone; n <= kShower; ++n) {
        const Tool& t = kTools[n - 1];
        Sprite* i = createSprite(this, numbered("HMPanelTool", n),
                                 {pinnedX(t.iconAt.x, Pin::Left), t.iconAt.y});
        i->setScale(t.iconScale);
        i->setOpacity(n == kCone ? kPickable : kDimmed);
        icons[static_cast<std::size_t>(n - 1)] = i;
    }
    RepeatEffect(icon(kCone));
    for (int n = kCone; n <= kShower; ++n) {
        hands[static_cast<std::size_t>(n - 1)] =
            createSprite(this, numbered("HMTool", n), kOffStage, kHandZ);
    }

    auto* spray = ParticleSystem::create({.file = "showerParticle.plist"});
    const Size shower = hand(kShower)->contentSize();
    spray->setPosition(kShowerHead.x * shower.width, kShowerHead.y * shower.height);
    spray->setRotation(kShowerStreamRotation);
    hand(kShower)->addChild(spray, kBehindTool);
    auto* puffs = ParticleSystem::create({.file = "drier.plist"});
    puffs->setPosition(kDrierNozzle);
    puffs->setRotation(kDrierStreamRotation);
    puffs->setScale(kDrierStreamScale);
    hand(kDrier)->addChild(puffs);
}

void MehndiView::DummyPushBack() {
    painting.setCheckPoints(limbWork().points);
}

void MehndiView::playRepetSound(const char* file, float interval) {
    repeatSound.play(this, file, interval);
}

bool MehndiView::touchDown(Vec2 p) {
    previousPoint = p;
    for (int n = kCone; n <= kShower; ++n) {
        const Sprite* i = icon(n);
        if (currentTool == kNoTool && isPickable(i) && isOnPanel(i) &&
            i->boundingBox().containsPoint(p)) {
            pickTool(n, p);
            break;
        }
    }
    return true;
}

void MehndiView::pickTool(int number, Vec2 p) {
    const Tool& t = kTools[number - 1];
    currentTool = number;
    tapSound();
    SimpleEffect(icon(number));
    // The drier and the shower come to the finger at once; the cone and the pad at the first move.
    pickUp(icon(number), hand(number), t.placedOnDown ? p + t.handOnDown : kOffStage);
    if (t.placedOnDown) {
        repeatSound.loop(t.loop);
    }
}

void MehndiView::touchMove(Vec2 p) {
    if (SelectedMehndi == 0 || currentTool == kNoTool) return;
    const Tool& t = kTools[currentTool - 1];
    hand(currentTool)->setPosition(p + t.handOnMove);
    if (currentTool == kCone) {
        trace(p);
    } else {
        rub(p + t.probeOnMove);
    }
}

void MehndiView::trace(Vec2 p) {
    const Painting::Stroke stroke = painting.stroke(previousPoint, p, kConeStroke);
    previousPoint = p;
    if (stroke == Painting::Stroke::Missed) return;
    playRepetSound("Mask Spread.mp3", 1.0f);
    if (stroke == Painting::Stroke::Finished) finishTool(kCone);
}

// A counting move of the drier, the pad or the shower.
void MehndiView::rub(Vec2 probe) {
    if (!inZone(probe)) return;
    if (currentTool == kShower) {
        if (finalDesign->opacity() > kFullCount) {
            finishTool(kShower);
            return;
        }
        finalDesign->setOpacity(static_cast<Opacity>(finalDesign->opacity() + kCountStep));
        pasteDesign->setOpacity(static_cast<Opacity>(pasteDesign->opacity() - kCountStep));
        return;
    }
    int& count = progress[static_cast<std::size_t>(currentTool - kDrier)];
    if (count > kFullCount) {
        finishTool(currentTool);
        return;
    }
    count += kCountStep;
    if (currentTool == kPad) playRepetSound("MaskSfx.mp3", 0.42f);
}

bool MehndiView::inZone(Vec2 probe) const {
    return leftZone.containsPoint(probe) || rightZone.containsPoint(probe);
}

// The tool whose turn it is: the cone to the first line not yet traced, the others to the limb.
HintStep MehndiView::nextStep() const {
    for (int n = kCone; n <= kShower; ++n) {
        const Sprite* i = icon(n);
        if (!isPickable(i) || !isOnPanel(i)) continue;
        if (n == kCone) return paintStep(i, painting, this);
        const Rect& z = leftZone;
        return HintStep::drag(i, this, {z.minX() + z.size.width / 2, z.minY() + z.size.height / 2});
    }
    return {};
}

void MehndiView::finishTool(int number) {
    if (number != kCone) repeatSound.stop();
    if (number == kShower) {
        finalDesign->setOpacity(kOpaque);
        pasteDesign->setOpacity(kHidden);
    }
    sparkleAndPraise(this, {limbWork().sparkles[0], limbWork().sparkles[1]});
    currentTool = kNoTool;
    touchListener->setEnabled(false);

    Sprite* done = icon(number);
    const auto rest = [done] {
        done->setOpacity(kDimmed);
        done->stopAllActions();
        done->setScale(1);
        done->setVisible(true);
    };
    if (number == kShower) {
        hand(number)->runAction(Sequence::create(
            flyBack(done, kFlyHome, rest), DelayTime::create(kOrnamentsAfter), CallFunc::create([] {
                Director::instance().replaceScene(Ornament::createScene(), 0);
            })));
        return;
    }
    if (number == kPad) finalDesign->setTexture(mehndiLimb().finalDesign(SelectedMehndi));
    Sprite* next = icon(number + 1);
    hand(number)->runAction(
        Sequence::create(flyBack(done, kFlyHome,
                                 [rest, next] {
                                     rest();
                                     next->setOpacity(kPickable);
                                     RepeatEffect(next);
                                 }),
                         DelayTime::create(kNextToolWait),
                         CallFunc::create([this] { touchListener->setEnabled(true); })));
}

void MehndiView::touchUp(Vec2) {
    if (currentTool == kNoTool) return;
    const int number = currentTool;
    repeatSound.stop();
    currentTool = kNoTool;
    touchStop(kReleaseBlock);
    hand(number)->runAction(flyHome(icon(number), kFlyBack));
}

// A loop still playing (the drier or the shower held when the scene is left) ends with it.
void MehndiView::onExit() {
    repeatSound.stop();
    GameLayer::onExit();
}

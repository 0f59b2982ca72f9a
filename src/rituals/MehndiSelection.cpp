// The mehndi design choice: the limb with its preview, the design list and the next button.
#include "rituals/MehndiSelection.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/Layout.h"
#include "core/SpokenLine.h"
#include "core/StillArt.h"
#include "rituals/MehndiLayout.h"
#include "rituals/MehndiView.h"

#include <engine/Actions.h>
#include <engine/Button.h>
#include <engine/Director.h>
#include <engine/Sprite.h>

#include <string>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kNextZ = 100;
constexpr int kDesigns = 1;  // the list's one category (its isMyLock index)
// Each half of the pulse, so a full shrink and return takes 0.4 seconds.
constexpr float kNextPulse = 0.2f;
constexpr float kNextPulseScale = 0.9f;

// Where the two sparkles of a chosen design burst.
constexpr Vec2 kHandSparkles[] = {{374, 388}, {698, 389}};
constexpr Vec2 kFootSparkles[] = {{406, 492}, {619, 492}};
}  // namespace

// The hud comes first because the scene's own next button copies its position from the hud's. The
// room and limb follow, then the list over them.
bool MehndiSelection::init() {
    if (!GameLayer::init()) return false;
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    // Scale 0 does two jobs: it hides the button until a design is picked, and MainItemSelect
    // reads it as "nothing chosen yet in this scene".
    nextButton = createSprite(this, "uiNext.png", hud->nextButton->position(), kNextZ);
    nextButton->setScale(0);

    // The vector runs bottom to top: the room goes in here, and addLimb appends the limb's
    // sprites. It has to be complete before drawOnce gets it.
    std::vector<Node*> still{addMehndiRoom(this)};
    addLimb(still);
    drawOnce(still);  // changes only when a design is chosen
    addList();

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("MehndiSelection");
    return true;
}

void MehndiSelection::addLimb(std::vector<Node*>& still) {
    const MehndiLimb& limb = mehndiLimb();
    Sprite* body = createSprite(this, limb.body, limb.bodyAt);
    // The design and the nails' stain show from the first choice, and are loaded then.
    preview = createSprite(this, "", limb.designAt);
    nailDesign = createSprite(this, "", limb.nailDesignAt);
    // The nails are created last, so they lie over the nail stain.
    still.insert(still.end(),
                 {body, preview, nailDesign, createSprite(this, limb.nails, limb.nailsAt)});
}

void MehndiSelection::addList() {
    listPanel = addMehndiListPanel(this);
    panel = std::make_unique<ItemPanel>(ItemPanelOptions{
        .scene = this,
        .hud = hud,
        .categories = {{kDesigns}},
        .list = mehndiList(listPanel),
        .thumbnail =
            [](int, int design) {
                // The parentheses matter: without them the number and ".png" would join only the
                // foot's name. Design 3 gives "HMThumb3.png" for the hand and "LMThumb3.png" for
                // the foot.
                return (isHandMehndi ? "HMThumb" : "LMThumb") + std::to_string(design) + ".png";
            },
        .acceptsTap = [](int design) { return design != SelectedMehndi; },
        .choose = [this](Button& thumb, int design) { MainItemSelect(thumb, design); },
    });
    panel->addScroll();
    // The hint reads the panel through the member each time it is asked for a step, so the panel
    // must exist as long as hints can run.
    IdleHint::attach(hud, [this] { return itemPanelStep(*panel, this); });
}

void MehndiSelection::MainItemSelect(Button& thumb, int design) {
    // Only the first choice gets in here. From then on the pulse keeps the scale between 0.9 and
    // 1, so later choices don't start a second endless pulse on top of the first.
    if (nextButton->scale() == 0) {
        hud->levelButton->setScale(0);
        nextButton->setScale(1);
        nextButton->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(kNextPulse, kNextPulseScale), ScaleTo::create(kNextPulse, 1))));
    }
    // This global carries the choice onward: MehndiView and Ornament build their design pictures
    // from it, and acceptsTap compares new taps with it.
    SelectedMehndi = design;
    SimpleEffect(&thumb);
    tapSound();
    preview->setTexture(mehndiLimb().finalDesign(design));
    // The nail stain depends on the limb and not on the design, so its picture is set once and
    // kept for later choices.
    if (!nailDesign->texture()) nailDesign->setTexture(mehndiLimb().nailDesign);
    const Vec2* sparkles = isHandMehndi ? kHandSparkles : kFootSparkles;
    sparkle(this, {sparkles[0], sparkles[1]});
}

// While a popup is open the touch is taken but does nothing. Otherwise only the next button is
// tested here; the thumbnails report through the panel's choose callback.
bool MehndiSelection::touchDown(Vec2 p) {
    if (hasPopup()) return true;
    if (nextButton->boundingBox().containsPoint(p)) {
        // Touches go off before the scene change, so a quick second tap can't ask for another
        // replacement.
        touchListener->setEnabled(false);
        buttonSound();
        SimpleEffect(nextButton);
        Director::instance().replaceScene(MehndiView::createScene(), 0);
    }
    return true;
}

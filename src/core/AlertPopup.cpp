// The yes/no dialog and its one-answer guard.
#include "core/AlertPopup.h"

#include "core/GameLayer.h"
#include "core/Globals.h"
#include "core/GrownUpGate.h"
#include "core/Helpers.h"
#include "core/Layout.h"
#include "core/Router.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/Services.h>
#include <engine/Sprite.h>

using namespace engine;

namespace {
constexpr Opacity kBackdropDim = 100;
// The exit question answers in pictures: stay is the big green play button, leave a small door.
constexpr AlertPopup::Answers kLeaveOrStay{"BoxLeave.png", {672, 204}, "BoxStay.png", {392, 204}};

MenuItemSprite* boxButton(const char* image, MenuItemSprite::Callback callback, Vec2 at) {
    auto* item =
        MenuItemSprite::create(Sprite::create(image), Sprite::create(image), std::move(callback));
    item->setPosition(at);
    return item;
}
}  // namespace

bool AlertPopup::init() {
    if (!Layer::init()) return false;
    createAlert("Are you sure you want to exit?", kLeaveOrStay);
    return true;
}

void AlertPopup::createAlert(const std::string& text, const Answers& answers) {
    Sprite* backdrop = createSprite(this, "DarkBlack.png", kDesignCentre);
    backdrop->setOpacity(kBackdropDim);
    backdrop->setScale(2);
    box = createSprite(this, "Box.png", {512, 284});
    const Size boxSize = box->contentSize();
    Label* message = Label::create({
        .text = text,
        .font = "DroidSans-Bold.ttf",
        .fontSize = 50,
        .dimensions = {0.68f * boxSize.width, 0.8f * boxSize.height},
        .alignment = TextAlignment::Center,
        .textColor = {255, 252, 59, 255},
        .outlineColor = {160, 26, 20, 255},
        .outlineWidth = 5,
        .shadow = TextShadow{{0, 0, 0, 255}, {2, -2}},
    });
    message->setPosition(512, 304);
    addChild(message);
    yesItem = boxButton(
        answers.yes, [this](MenuItemSprite* s) { YesMethod(s); }, answers.yesAt);
    noItem = boxButton(
        answers.no, [this](MenuItemSprite* s) { NoMethod(s); }, answers.noAt);
    addChild(Menu::create({yesItem, noItem}));
}

// The box is pickable until a button is taken, then marked: an invisible change.
bool AlertPopup::answer(MenuItemSprite* sender) {
    if (!isPickable(box)) return false;
    mark(box);
    SimpleEffect(sender);
    buttonSound();
    return true;
}

// "Yes" leaves the game or asks for a video: only behind a passed gate.
void AlertPopup::YesMethod(MenuItemSprite* sender) {
    if (!isPickable(box) || childByTag(kPopupTag)) return;
    GrownUpGate::open(this, [this, sender] {
        if (!answer(sender)) return;
        if (onYes) onYes();
        if (isMainScreen) {
            Services::instance().endApp();
        } else {
            NextScene(kLevelBook);
        }
    });
}

void AlertPopup::NoMethod(MenuItemSprite* sender) {
    if (!answer(sender)) return;
    // Comes last because the popup may be destroyed by it.
    removeFromParent();
}

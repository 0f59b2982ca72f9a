// The yes/no dialog and its one-answer guard.
#include "core/AlertPopup.h"

#include "core/Globals.h"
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

MenuItemSprite* boxButton(const char* image, MenuItemSprite::Callback callback, Vec2 at) {
    auto* item = MenuItemSprite::create(Sprite::create(image), Sprite::create(image),
                                        std::move(callback));
    item->setPosition(at);
    return item;
}
}  // namespace

bool AlertPopup::init() {
    if (!Layer::init()) return false;
    createAlert("Are you sure you want to exit?");
    return true;
}

void AlertPopup::createAlert(const std::string& text) {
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
    yesItem = boxButton("BoxYes.png", [this](MenuItemSprite* s) { YesMethod(s); }, {652, 204});
    noItem = boxButton("BoxNo.png", [this](MenuItemSprite* s) { NoMethod(s); }, {372, 204});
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

void AlertPopup::YesMethod(MenuItemSprite* sender) {
    if (!answer(sender)) return;
    if (onYes) onYes();
    if (isMainScreen) {
        Services::instance().endApp();
    } else {
        NextScene(kLevelBook);
    }
}

void AlertPopup::NoMethod(MenuItemSprite* sender) {
    if (!answer(sender)) return;
    removeFromParent();
}

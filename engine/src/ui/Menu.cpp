// Menus of image items: selection follows the finger, the lifted finger activates.
#include <engine/Menu.h>

#include "ui/Widget.h"

namespace engine {

// --- MenuItemSprite ---

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return autoreleased(new MenuItemSprite(normal, selected, std::move(callback)));
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Callback callback)
    : normal_(normal),
      // The same node cannot be both images: it stays the normal one.
      selectedImage_(selected != normal ? selected : nullptr),
      callback_(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    for (Node* image : {normal_, selectedImage_}) {
        if (!image) continue;
        // Both images sit with their lower left corner on the item's origin, so swapping one for
        // the other does not shift the picture.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    // The normal image alone sets the touch area; a larger selected image does not widen it.
    if (normal_) setContentSize(normal_->contentSize());
    showSelected(false);
}

// With no selected image the normal one stays visible in both states, and only the flag changes.
void MenuItemSprite::showSelected(bool on) {
    selected_ = on;
    if (!selectedImage_) return;
    selectedImage_->setVisible(on);
    if (normal_) normal_->setVisible(!on);
}

void MenuItemSprite::select() {
    showSelected(true);
}

void MenuItemSprite::unselect() {
    showSelected(false);
}

void MenuItemSprite::activate() {
    if (!enabled_ || !callback_) return;
    Callback callback = callback_;  // the callback may replace itself
    callback(this);
}

// --- Menu ---

Menu* Menu::create(std::initializer_list<MenuItemSprite*> items) {
    auto* menu = autoreleased(new Menu());
    for (MenuItemSprite* item : items) menu->addChild(item);
    return menu;
}

// Forgets a press from an earlier stay in the scene, so its late moves and end no longer match
// touch_ and are ignored.
void Menu::onEnter() {
    Node::onEnter();
    touch_ = nullptr;
    selectedItem_ = nullptr;
    ui::keepListening(listener_, *this,
                      {.began = [this](Touch* t) { return touchBegan(t); },
                       .moved = [this](Touch* t) { touchMoved(t); },
                       .ended = [this](Touch* t, bool cancelled) { touchEnded(t, cancelled); }});
}

// Disabled items and other children are passed over, so an enabled item beneath one can still be
// hit.
MenuItemSprite* Menu::itemAt(Vec2 worldPoint) {
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {  // topmost first
        auto* item = dynamic_cast<MenuItemSprite*>(*it);
        if (item && item->isEnabled() && ui::hits(*item, worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (!enabled_ || !ui::isShownInTree(*this)) return false;
    MenuItemSprite* item = itemAt(touch->location());
    if (!item) return false;
    // The newest press owns the menu; an earlier finger's end is then ignored.
    if (selectedItem_) selectedItem_->unselect();
    touch_ = touch;
    selectedItem_ = item;
    item->select();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch != touch_) return;
    // Disabling the menu in mid-touch drops the selection at the next move but keeps touch_, so
    // the same finger can select again once the menu is enabled.
    MenuItemSprite* item = enabled_ ? itemAt(touch->location()) : nullptr;
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselect();
    // Null while the finger is between items: press A, slide off, slide onto B, and lifting there
    // activates B.
    selectedItem_ = item;
    if (item) item->select();
}

void Menu::touchEnded(Touch* touch, bool cancelled) {
    if (touch != touch_) return;
    touch_ = nullptr;
    // The local reference keeps the item alive through its callback, even if that removes it from
    // the menu.
    RefPtr<MenuItemSprite> item = std::move(selectedItem_);
    selectedItem_ = nullptr;
    if (!item) return;
    // Runs for a cancelled touch too, and before the callback, which therefore finds the item
    // unselected and the menu with no touch.
    item->unselect();
    // Activate only an item still in this menu and still under the lifted finger.
    if (!cancelled && enabled_ && item->parent() == this &&
        itemAt(touch->location()) == item.get()) {
        // Kept last: no member of the menu is used after the callback.
        item->activate();
    }
}

}  // namespace engine

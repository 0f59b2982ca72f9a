// Menu: a node holding tappable items. An item made of images (usually sprites) shows its
// selected image while the finger is on it and fires its callback when the finger is lifted on
// it. The menu claims a touch only when it lands on an enabled item, and never swallows it, so
// the scene's own listeners still see every touch. Items and images are ordinary child nodes.
#pragma once

#include <engine/EventListener.h>
#include <engine/Node.h>

#include <functional>
#include <initializer_list>

namespace engine {

class MenuItemSprite : public Node {
public:
    using Callback = std::function<void(MenuItemSprite* sender)>;

    // The item takes the normal image's size; the images become its children with their
    // bottom-left corner at the item's. `selected` may be null (the normal image stays).
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selectedImage_; }

    // Driven by the menu: the finger is on the item, left it, or was lifted on it.
    void select();
    void unselect();
    void activate();

protected:
    MenuItemSprite(Node* normal, Node* selected, Callback callback);
    ~MenuItemSprite() override = default;

private:
    void showSelected(bool on);

    Node* normal_;
    Node* selectedImage_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Node {
public:
    Menu() = default;
    // An autoreleased menu at (0, 0) holding the items (in drawing order).
    static Menu* create(std::initializer_list<MenuItemSprite*> items = {});

    // A disabled menu ignores touches.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void onEnter() override;

protected:
    ~Menu() override = default;

private:
    // The topmost enabled item under the point (world space), or null.
    MenuItemSprite* itemAt(Vec2 worldPoint);
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch, bool cancelled);

    RefPtr<TouchListener> listener_;
    bool enabled_ = true;
    Touch* touch_ = nullptr;               // the touch being followed
    RefPtr<MenuItemSprite> selectedItem_;  // under that finger
};

}  // namespace engine

// Button rows made into widgets.
#include "menus/MenuButton.h"

// Builds the widget in one pass: pinnedX resolves the row's x before it is placed, and the handler
// is moved into the button before the button joins parent.
engine::Button* addButton(engine::Node* parent, const ButtonRow& row, int tag,
                          engine::Button::Handler handler) {
    engine::Button* button = engine::Button::create({.normal = row.image});
    button->setPosition(pinnedX(row.position.x, row.pin), row.position.y);
    button->setTouchEnabled(true);
    button->setZoomScale(0);
    button->setTag(tag);
    button->setTouchHandler(std::move(handler));
    parent->addChild(button);
    return button;
}

// Buttons: phases of one touch reported to a handler, and the look of each state.
#include <engine/Button.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>

#include "ui/Widget.h"

#include <algorithm>

namespace engine {
namespace {
// The tint of a disabled button that has no image of its own for it.
constexpr Color3B kGreyed{140, 140, 140};
constexpr Color3B kUntinted{};
}  // namespace

Button* Button::create(ButtonImages images) {
    auto* button = autoreleased(new Button());
    button->build(std::move(images));
    return button;
}

void Button::build(ButtonImages images) {
    images_ = std::move(images);
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);  // fading the button fades its image
    image_ = Sprite::create();
    addChild(image_);
    loadTextureNormal(images_.normal);
}

void Button::onEnter() {
    Node::onEnter();
    touch_ = nullptr;
    setHighlighted(false);
    ui::keepListening(listener_, *this,
                      {.began = [this](Touch* t) { return touchBegan(t); },
                       .moved = [this](Touch* t) { touchMoved(t); },
                       .ended = [this](Touch* t, bool cancelled) { touchEnded(t, cancelled); }});
}

// --- Images and look ---

void Button::loadTextureNormal(const std::string& file) {
    images_.normal = file;
    image_->setTexture(file);
    if (!sizeSet_) Node::setContentSize(image_->contentSize());
    refreshLook();
}

void Button::setContentSize(Size size) {
    sizeSet_ = true;
    Node::setContentSize(size);
    if (image_) refreshLook();
}

void Button::setEnabled(bool on) {
    enabled_ = on;
    refreshLook();
}

void Button::setBright(bool on) {
    bright_ = on;
    refreshLook();
}

void Button::setZoomScale(float zoom) {
    zoom_ = std::max(0.0f, zoom);
    refreshLook();
}

void Button::setHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    refreshLook();
}

void Button::refreshLook() {
    const bool dim = !enabled_ || !bright_;
    const std::string* file = &images_.normal;
    if (dim && !images_.disabled.empty()) {
        file = &images_.disabled;
    } else if (!dim && highlighted_ && !images_.pressed.empty()) {
        file = &images_.pressed;
    }
    if (image_->fileName() != *file) {
        image_->setTexture(*file);
        // A missing state image (already warned about) falls back to the normal one.
        if (!image_->texture() && file != &images_.normal) {
            file = &images_.normal;
            image_->setTexture(*file);
        }
    }
    image_->setColor(dim && file == &images_.normal ? kGreyed : kUntinted);
    image_->setScale(highlighted_ && !dim ? 1 + zoom_ : 1);
    const Size size = contentSize();
    image_->setPosition(size.width / 2, size.height / 2);
}

// --- Touches ---

bool Button::hitTest(Vec2 worldPoint) const {
    return ui::hits(*this, worldPoint);
}

bool Button::touchBegan(Touch* touch) {
    if (!touchEnabled_ || !enabled_ || !hitTest(touch->location())) return false;
    // Inside a list, the list may take the touch for a drag; it then swallows for the button.
    ScrollView* view = ui::enclosingScrollView(*this);
    const bool handedOver = view && view->captureChildTouch(touch, listener_.get(), swallow_);
    listener_->setSwallowTouches(swallow_ && !handedOver);
    // The newest press owns the button: an earlier finger's end is then ignored (and a touch
    // whose end never came cannot lock the button).
    touch_ = touch;
    setHighlighted(true);
    report(TouchPhase::Began);
    return true;
}

void Button::touchMoved(Touch* touch) {
    if (touch != touch_) return;
    setHighlighted(hitTest(touch->location()));
    report(TouchPhase::Moved);
}

void Button::touchEnded(Touch* touch, bool cancelled) {
    if (touch != touch_) return;
    touch_ = nullptr;
    const bool liftedOnIt = !cancelled && enabled_ && touchEnabled_ && hitTest(touch->location());
    setHighlighted(false);
    report(liftedOnIt ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::report(TouchPhase phase) {
    if (!handler_) return;
    Handler handler = handler_;  // the handler may replace itself
    handler(this, phase);
}

}  // namespace engine

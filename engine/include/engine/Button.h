// Button: an image that reports a touch by phase to its handler. Began when a press lands on it,
// moved while that finger moves, ended only when it is lifted on the button, cancelled otherwise
// (lifted elsewhere, or the touch was taken by the scroll view holding the button). It never
// swallows unless asked, so the scene's own listeners still see the touch. Images are bare file
// names; sizes in the button's own units.
#pragma once

#include <engine/EventListener.h>
#include <engine/Node.h>
#include <engine/Touch.h>

#include <functional>
#include <string>

namespace engine {

class Sprite;

struct ButtonImages {
    std::string normal{};
    std::string pressed{};   // empty: the normal image, zoomed, shows while pressed
    std::string disabled{};  // empty: the normal image, greyed, shows while disabled
};

class Button : public Node {
public:
    using Handler = std::function<void(Button* sender, TouchPhase phase)>;

    Button() = default;
    // An autoreleased button; a missing image leaves it empty (the sprite warns), never null.
    static Button* create(ButtonImages images);

    void setTouchHandler(Handler handler) { handler_ = std::move(handler); }

    // --- Images ---
    // Replaces the normal image; the size follows it unless a size was set.
    void loadTextureNormal(const std::string& file);
    const std::string& normalImage() const { return images_.normal; }
    // The sprite showing the current image, centred in the button.
    Sprite* image() const { return image_; }
    // Sets the touch area; the image keeps its own size, centred in it.
    void setContentSize(Size size) override;

    // --- Behaviour ---
    // A disabled button ignores touches and looks disabled.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Off: the button looks disabled but still reacts.
    void setBright(bool on);
    bool isBright() const { return bright_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    // How much the image grows while pressed (0.1: by a tenth); 0 turns it off.
    void setZoomScale(float zoom);
    float zoomScale() const { return zoom_; }
    // True while a finger that pressed the button is on it.
    bool isHighlighted() const { return highlighted_; }

    // The point (world space) is on the button's bounding box in world space (an edge is
    // inside), the button and its ancestors are visible, and any scroll view holding it shows
    // the point.
    bool hitTest(Vec2 worldPoint) const;

    void onEnter() override;

protected:
    ~Button() override = default;

private:
    void build(ButtonImages images);
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch, bool cancelled);
    void report(TouchPhase phase);
    void setHighlighted(bool on);
    void refreshLook();

    ButtonImages images_;
    Sprite* image_ = nullptr;  // a child
    Handler handler_;
    RefPtr<TouchListener> listener_;
    bool sizeSet_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool touchEnabled_ = true;
    bool swallow_ = false;
    bool highlighted_ = false;
    float zoom_ = 0.1f;
    Touch* touch_ = nullptr;  // the newest touch that pressed the button
};

}  // namespace engine

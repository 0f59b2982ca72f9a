// SdlInput: turns SDL events into the engine's input on the director's queue. The left mouse
// button is touch 0 at view pixels (y down); Escape, Backspace and the Android back key are
// KeyCode::Back. A press still held when the window loses focus is cancelled.
#pragma once

#include <engine/Geometry.h>

#include <SDL.h>

namespace engine {

class SdlInput {
public:
    // Window coordinates times this scale give drawable pixels (high-density screens).
    void setPixelScale(float x, float y) { scale_ = {x, y}; }
    // Where the frame's top-left corner sits in the drawable, in pixels (letter-boxing).
    void setFrameOrigin(Vec2 pixels) { origin_ = pixels; }
    // Queues the input the event stands for; false when it is not input.
    bool handle(const SDL_Event& event);
    bool isPressed() const { return pressed_; }

private:
    Vec2 toView(int x, int y) const;

    Vec2 scale_{1, 1};
    Vec2 origin_{0, 0};
    bool pressed_ = false;
    Vec2 last_;
};

}  // namespace engine

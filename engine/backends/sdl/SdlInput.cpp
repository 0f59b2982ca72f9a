// Mapping SDL mouse, key and focus events to the director's touch and key queue.
#include <sdl/SdlInput.h>

#include <engine/Director.h>

#include <optional>

namespace engine {
namespace {
constexpr int kMouseTouch = 0;

// Keys outside this list give nullopt, which makes handle() return false and queue nothing.
std::optional<KeyCode> keyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_MENU:
            return KeyCode::Menu;
        case SDLK_RETURN:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        default:
            return std::nullopt;
    }
}
}  // namespace

// Scaling comes before the shift because the origin is already in drawable pixels: with scale 2
// and origin x 100, window x 300 becomes 300 * 2 - 100 = 500. The result is not clamped, so a
// point on a letter-box bar lies outside the frame, for instance at a negative x.
Vec2 SdlInput::toView(int x, int y) const {
    return {static_cast<float>(x) * scale_.x - origin_.x,
            static_cast<float>(y) * scale_.y - origin_.y};
}

bool SdlInput::handle(const SDL_Event& event) {
    Director& director = Director::instance();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second press while one is held is dropped, so each Began is followed by one Ended
            // or Cancelled before the next.
            if (event.button.button != SDL_BUTTON_LEFT || pressed_) return false;
            pressed_ = true;
            last_ = toView(event.button.x, event.button.y);
            director.queueTouch(TouchPhase::Began, kMouseTouch, last_);
            return true;
        case SDL_MOUSEMOTION:
            // Hovering with no button held is not a touch.
            if (!pressed_) return false;
            last_ = toView(event.motion.x, event.motion.y);
            director.queueTouch(TouchPhase::Moved, kMouseTouch, last_);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) return false;
            pressed_ = false;
            last_ = toView(event.button.x, event.button.y);
            director.queueTouch(TouchPhase::Ended, kMouseTouch, last_);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || !pressed_) return false;
            pressed_ = false;
            // Focus events carry no position, so the touch is cancelled at the last point seen.
            // With pressed_ already cleared, a later button release queues nothing.
            director.queueTouch(TouchPhase::Cancelled, kMouseTouch, last_);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped: a held key queues a single down.
            if (event.key.repeat != 0) return false;
            const std::optional<KeyCode> key = keyCode(event.key.keysym.sym);
            if (!key) return false;
            director.queueKey(*key, event.type == SDL_KEYDOWN);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine

// Mouse and keys from SDL events reach listeners as touch 0 and engine key codes.
#include <sdl/SdlInput.h>

#include <engine/Director.h>
#include <engine/EventListener.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Builds a press or release in window coordinates, with y counted from the top as SDL does. All
// fields not set here are zero.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// A non-zero repeat marks the extra key-down events that SDL sends while a key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event focusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

// Events go in through SdlInput, travel through the Director's dispatcher and come out as lines in
// log, so each test compares a whole sequence of what the listeners heard.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Layer* layer = Layer::create();
        auto* touches = TouchListener::create();
        touches->onTouchBegan = [this](Touch* t, Event*) {
            log.push_back("began " + where(t));
            // Claims the touch. Without this the listener would not hear the move, end or cancel
            // that follows.
            return true;
        };
        touches->onTouchMoved = [this](Touch* t, Event*) { log.push_back("moved " + where(t)); };
        touches->onTouchEnded = [this](Touch* t, Event*) { log.push_back("ended " + where(t)); };
        touches->onTouchCancelled = [this](Touch*, Event*) { log.push_back("cancelled"); };
        auto* keys = KeyboardListener::create();
        // Only the release is logged, so a key-down on its own leaves no trace in the expected
        // lists.
        keys->onKeyReleased = [this](KeyCode k, Event*) {
            log.push_back("key " + std::to_string(static_cast<int>(k)));
        };
        Scene* scene = Scene::create();
        scene->addChild(layer);
        Director::instance().eventDispatcher().addListener(touches, layer);
        Director::instance().eventDispatcher().addListener(keys, layer);
        h.run(scene);
    }
    // Cuts the coordinates to whole numbers, so the tests choose positions that map to exact
    // values.
    static std::string where(Touch* t) {
        return std::to_string(static_cast<int>(t->location().x)) + "," +
               std::to_string(static_cast<int>(t->location().y));
    }
    // Hands over all the events first and then runs a single frame, so one call stands for the
    // input gathered during one frame.
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input.handle(e);
        h.step();
    }

    // A surface of twice the design size; window coordinates are half the pixels.
    harness::Harness h{{{2048, 1536}}};
    SdlInput input;
    std::vector<std::string> log;
};

TEST_F(InputTest, LeftButtonIsOneTouchInViewPixels) {
    // Window (100, 100) becomes pixel (200, 200). The surface is 1536 high and y is counted from
    // the bottom in the engine, so the touch is at (200 / 2, (1536 - 200) / 2) = (100, 668).
    input.setPixelScale(2, 2);
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100)});
    // The right button goes down while the left one is held. It adds no line to the log, so it
    // neither starts a second touch nor disturbs the first.
    feed({mouseMotion(200, 100), mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1)});
    feed({mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 384)});
    feed({mouseMotion(10, 10)});  // not pressed: no touch
    const std::vector<std::string> expected = {"began 100,668", "moved 200,668", "ended 300,384"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(input.isPressed());
}

TEST_F(InputTest, FocusLossCancelsAHeldPress) {
    // No pixel scale is set here, so window units count as pixels: (10, 10) becomes (10 / 2, (1536
    // - 10) / 2) = (5, 763).
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10)});
    feed({focusLost()});
    // The press was already cancelled, so this late release must not produce an "ended" as well.
    feed({mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10)});
    const std::vector<std::string> expected = {"began 5,763", "cancelled"};
    EXPECT_EQ(log, expected);
}

TEST_F(InputTest, EscapeAndBackspaceAreBackAndRepeatsAreIgnored) {
    feed({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)});
    // A press, a repeat and a release together yield one "key 6".
    feed({key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYDOWN, SDLK_BACKSPACE, 1),
          key(SDL_KEYUP, SDLK_BACKSPACE)});
    // A key without an engine code is dropped, so the list holds just the two back keys.
    feed({key(SDL_KEYUP, SDLK_a)});
    const std::vector<std::string> expected = {"key 6", "key 6"};
    EXPECT_EQ(log, expected);
}

}  // namespace

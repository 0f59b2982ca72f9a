// What every platform backend (the desktop's SDL window, the browser's canvas) is opened and run
// with: the surface it asks for, the frame loop's hooks and the app's lifecycle notifications.
#pragma once

#include <engine/Geometry.h>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct PlatformOptions {
    std::string title = "Game";
    // The desktop's name for the program (the window class the desktop entry names).
    std::string appId = {};
    // A picture for the window's icon; none when empty or unreadable.
    std::string iconFile = {};
    // Pixels; a window that would not fit the screen starts smaller, of the same shape.
    Size surface{1024, 768};
    // No display: SDL's offscreen video driver (nothing shown). A page always has its canvas.
    bool headless = false;
    // Draw frames into an off-screen surface (read back at any size) rather than the window's.
    bool offscreenFrames = false;
    Color4F clearColor{0, 0, 0, 1};
};

struct FrameLoopOptions {
    bool paced = true;            // wait for real time between frames
    std::uint64_t maxFrames = 0;  // stop after this many frames; 0: no limit
    // Asked on every turn of the loop, drawn or not (a minimised window draws nothing); true
    // ends it.
    std::function<bool()> stopRequested = {};
    // Before each frame is stepped (automation queues its input); returning false ends the loop.
    std::function<bool()> beforeFrame = {};
    // After each frame is drawn, before it is presented (screenshots, automation).
    std::function<void()> afterFrame = {};
    // Once the loop has stopped, whatever stopped it.
    std::function<void()> onEnd = {};
};

// Leaving and returning to the screen (a minimised window, a hidden tab): the app's background
// and foreground notifications.
struct Lifecycle {
    std::function<void()> onBackground;
    std::function<void()> onForeground;
};

}  // namespace engine

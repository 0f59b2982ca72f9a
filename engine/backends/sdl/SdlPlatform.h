// SdlPlatform: the desktop surface. Brings up SDL video with a window of the chosen pixel size
// (or SDL's offscreen driver: a real GLES 2 context on Mesa with no display), the GL context and
// the device renderer, and installs the SDL image codec and link opener. It feeds the director
// (frame size, renderer, input) and runs the frame loop at the director's interval (1/60 s).
// The window is resizable and goes fullscreen (F11, Alt+Enter, or the window manager): the frame
// keeps its launch shape, letter-boxed. Minimised or hidden, no frame is stepped or drawn.
// One per process at a time; everything runs on the thread that created it.
#pragma once

#include <sdl/Letterbox.h>
#include <sdl/SdlInput.h>

#include <engine/Geometry.h>
#include <engine/PlatformOptions.h>
#include <engine/Renderer.h>
#include <engine/Services.h>

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class SdlPlatform {
public:
    // Null, with a warning saying why, when video, the window or the GL context cannot be had.
    static std::unique_ptr<SdlPlatform> create(const PlatformOptions& options);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Renderer& renderer() { return *renderer_; }
    // The frame's size in pixels (the director's frame size): the drawable's, letter-boxed.
    Size surfaceSize() const;
    // The frame's top-left corner in the window's drawable, in pixels (letter-boxing).
    Vec2 frameOrigin() const {
        return {static_cast<float>(frame_.x), static_cast<float>(frame_.y)};
    }
    bool isHeadless() const { return headless_; }
    void setLifecycle(Lifecycle lifecycle) { lifecycle_ = std::move(lifecycle); }

    // Handles pending events; false once the app is asked to quit (window closed).
    bool pumpEvents();
    // Shows the frame drawn last.
    void present();
    // Steps the director until the window closes, the director or the app's services end it,
    // or the frame limit is reached.
    void run(const FrameLoopOptions& options = {});

private:
    SdlPlatform() = default;
    bool open(const PlatformOptions& options, std::string& error);
    void handleWindowEvent(const SDL_WindowEvent& event);
    // True (and handled) for the keys that toggle fullscreen.
    bool toggledFullscreen(const SDL_Event& event);
    // Letter-boxes the frame into the window's drawable, at the launch shape.
    void layOutFrame();
    // Waits for events while the window is minimised or hidden; false once asked to quit.
    bool waitWhileHidden();

    bool videoStarted_ = false;
    bool headless_ = false;
    bool minimised_ = false;
    double aspect_ = 4.0 / 3.0;  // the frame's shape, width / height, fixed at launch
    PixelRect frame_;            // the frame in the drawable, in pixels
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    const Services* services_ = nullptr;  // ours, while current
    std::unique_ptr<Services> previousServices_;
    SdlInput input_;
    Lifecycle lifecycle_;
};

}  // namespace engine

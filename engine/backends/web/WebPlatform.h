// WebPlatform: the page's surface. Sizes the canvas's drawing buffer (the page chooses the size:
// the window at the device's pixel ratio, or a fixed one for automation), opens a WebGL 1
// context on it and the device renderer, installs the stb image codec and fonts and the page's
// services, turns touch (several fingers), the mouse (as touch 0) and the keys into the
// director's input, and the tab being hidden and shown again into the app's background and
// foreground. The frame loop runs on the browser's animation frames; run() hands control to the
// browser for good. One per page.
#pragma once

#include <engine/PlatformOptions.h>

#include <engine/Director.h>
#include <engine/Geometry.h>
#include <engine/Renderer.h>
#include <engine/Services.h>

#include <memory>
#include <unordered_map>

namespace engine {

class WebPlatform {
public:
    // Null, with a warning saying why, when no WebGL context or shaders can be had.
    static std::unique_ptr<WebPlatform> create(const PlatformOptions& options);
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    Renderer& renderer() { return *renderer_; }
    Size surfaceSize() const { return surface_; }
    // A page always shows its canvas; "headless" means nobody plays along in real time, so a
    // script runs in virtual time.
    bool isHeadless() const { return headless_; }
    void setLifecycle(Lifecycle lifecycle) { lifecycle_ = std::move(lifecycle); }

    // Starts the loop on the browser's animation frames and never returns (the caller's locals
    // stay alive); options.onEnd is called when the loop stops. Unpaced, each animation frame steps
    // as many frames as fit in a slice of wall time, so a script plays far faster than real time.
    void run(FrameLoopOptions options);

    // Input from the page (canvas pixels, y down) and the tab's visibility.
    void touch(TouchPhase phase, long identifier, float x, float y);
    void back();
    void setHidden(bool hidden);
    // One animation frame of the loop (the browser's callback).
    void frame();

private:
    WebPlatform() = default;
    bool open(const PlatformOptions& options, std::string& error);
    int touchId(long identifier, bool add);

    int context_ = 0;
    Size surface_;
    std::unique_ptr<Renderer> renderer_;
    const Services* services_ = nullptr;
    std::unique_ptr<Services> previousServices_;
    Lifecycle lifecycle_;
    FrameLoopOptions loop_;
    bool running_ = false;
    bool hidden_ = false;
    bool headless_ = false;
    double next_ = 0;
    std::unordered_map<long, int> touches_;  // browser identifier -> engine touch id
};

}  // namespace engine

// Director: the one frame clock and the running scene. Each step runs, in this order: queued
// input, scheduled callbacks and per-frame updates, actions (in the order they were started),
// scene replacement, drawing, and the autorelease drain. The desktop loop steps at 1/60 s; tests
// step the same code with virtual time. Process-wide: Director::instance().
#pragma once

#include <engine/ActionManager.h>
#include <engine/EventDispatcher.h>
#include <engine/Geometry.h>
#include <engine/Renderer.h>
#include <engine/Scheduler.h>
#include <engine/Touch.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Scene;

// Stretch to fit: the design space fills the surface exactly, x and y scaled independently.
enum class ResolutionPolicy { ExactFit };

class Director {
public:
    static Director& instance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- Surface and design space ---
    // The surface in pixels.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size frameSize() const { return frameSize_; }
    void setDesignResolution(Size design, ResolutionPolicy policy = ResolutionPolicy::ExactFit);
    Size designSize() const { return designSize_; }
    // With stretch-to-fit the whole design space is visible.
    Size visibleSize() const { return designSize_; }
    Vec2 visibleOrigin() const { return {0, 0}; }
    // Surface pixels (y down) to design space (y up), and back.
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToView(Vec2 worldPoint) const;
    // Seconds per frame of the desktop loop.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    // --- Scenes ---
    void runWithScene(Scene* scene) { replaceScene(scene, 0); }
    // Replaces the running scene through a fade to black and back over `fadeSeconds`; with 0 the
    // switch happens in this frame's replacement phase (or the next frame's, when asked later).
    // A scene still waiting to run is dropped (cleaned up and released): the later one wins.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    Scene* runningScene() const { return running_; }
    bool isInTransition() const { return fade_.active; }
    // Called after each switch of the running scene.
    void setSceneObserver(std::function<void(Scene*)> observer) {
        sceneObserver_ = std::move(observer);
    }

    // --- Main loop ---
    void step(float dt);
    // Pausing stops callbacks and actions; drawing and input go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Asks the main loop to stop; the loop (or test) reads isEnded().
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    std::uint64_t frameCount() const { return frame_; }
    // Seconds of game time stepped so far (paused time included).
    double time() const { return time_; }

    // --- Input, delivered at the start of the next step; view coordinates (pixels, y down) ---
    void queueTouch(TouchPhase phase, int id, Vec2 viewPoint);
    void queueKey(KeyCode key, bool pressed);

    // --- Parts ---
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    EventDispatcher& eventDispatcher() { return events_; }
    // Where frames are drawn (the active renderer); null draws nothing.
    void setRenderer(Renderer* renderer) { setActiveRenderer(renderer); }
    Renderer* renderer() const { return activeRenderer(); }
    // Headless virtual-time runs: each step still visits the scene (render targets the game
    // paints into are drawn, draw-time state kept) but draws nothing to the screen; whoever reads
    // a frame calls drawFrameIfSkipped() first. Off by default: every frame is drawn.
    void setDrawOnDemand(bool onDemand) { drawOnDemand_ = onDemand; }
    bool isDrawOnDemand() const { return drawOnDemand_; }
    // Draws the last step's frame to the screen now if it was skipped; what it shows is what the
    // step would have drawn. Does nothing when the frame is already there.
    void drawFrameIfSkipped();

    // Ends the running scene and clears every manager, input, clocks and settings back to a new
    // process's state (between tests, and at shutdown).
    void reset();

private:
    Director() = default;
    ~Director();

    struct InputEvent {
        enum class Kind { Touch, Key } kind;
        TouchPhase phase;
        int id;
        Vec2 viewPoint;
        KeyCode key;
        bool pressed;
    };
    struct Fade {
        bool active = false;
        bool switched = false;
        float duration = 0;
        double elapsed = 0;
    };

    void deliverInput();
    void switchToPending();
    // Cleans up and releases the scene waiting to run, if any.
    void dropPending();
    void advanceFade(float dt);
    void drawFrame();
    // Visits the running scene with its draws discarded and submits the render targets' work.
    void skipFrame();
    // Tells SceneSwitched once a scene switch (and its fade) is over and the frame's drain has
    // freed the old scene: caches let go of what no node uses.
    void announceFinishedSwitch();

    Size frameSize_{1024, 768};
    Size designSize_{1024, 768};
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    bool paused_ = false;
    bool ended_ = false;
    bool drawOnDemand_ = false;
    bool frameSkipped_ = false;
    bool switched_ = false;  // a switch ended this frame: unused textures go after the drain
    std::uint64_t frame_ = 0;
    double time_ = 0;

    Scene* running_ = nullptr;  // retained
    Scene* pending_ = nullptr;  // retained
    Fade fade_;
    std::function<void(Scene*)> sceneObserver_;
    std::vector<InputEvent> input_;

    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher events_;
};

}  // namespace engine

// The frame clock: input, schedules, actions, scene replacement, drawing, autorelease drain.
#include <engine/AudioEngine.h>
#include <engine/Director.h>
#include <engine/Ref.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/SceneSwitched.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

// Runs the game one step() at a time: queued input, schedules and actions, then any scene change,
// then drawing and the autorelease drain. A new scene waits in pending_ until the step switches to
// it, at once or halfway through a fade to black. The end of a switch is announced last in the
// step, so listeners find the old scene released and the pool drained.
Director& Director::instance() {
    static Director director;
    return director;
}

Director::~Director() {
    reset();
}

void Director::setDesignResolution(Size design, ResolutionPolicy) {
    designSize_ = design;
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    const float sx = frameSize_.width / designSize_.width;
    const float sy = frameSize_.height / designSize_.height;
    // View points count down from the top and world points up from the bottom: with a 2048x1536
    // frame and a 1024x768 design, (200, 136) becomes (100, 700).
    return {viewPoint.x / sx, (frameSize_.height - viewPoint.y) / sy};
}

Vec2 Director::convertToView(Vec2 worldPoint) const {
    const float sx = frameSize_.width / designSize_.width;
    const float sy = frameSize_.height / designSize_.height;
    return {worldPoint.x * sx, frameSize_.height - worldPoint.y * sy};
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene || scene == pending_) return;
    // Retained before the earlier pending scene is cleaned up, which might hold the last other
    // reference. The reference passes to running_ at the switch.
    scene->retain();
    dropPending();
    pending_ = scene;
    fade_ = {};
    // The first scene has nothing to fade from and appears without a fade.
    if (fadeSeconds > 0 && running_) fade_ = {.active = true, .duration = fadeSeconds};
}

void Director::queueTouch(TouchPhase phase, int id, Vec2 viewPoint) {
    input_.push_back({InputEvent::Kind::Touch, phase, id, viewPoint, KeyCode::None, false});
}

void Director::queueKey(KeyCode key, bool pressed) {
    input_.push_back({InputEvent::Kind::Key, TouchPhase::Began, 0, {}, key, pressed});
}

void Director::deliverInput() {
    std::vector<InputEvent> events;
    // Swapped out first, so that input queued by a handler waits for the next step instead of
    // growing the list being walked.
    events.swap(input_);
    for (const InputEvent& e : events) {
        // Input is ignored while the screen fades between scenes.
        if (fade_.active || !running_) continue;
        Node* root = running_;
        if (e.kind == InputEvent::Kind::Key) {
            e.pressed ? events_.keyPressed(e.key, root) : events_.keyReleased(e.key, root);
            continue;
        }
        const Vec2 at = convertToGL(e.viewPoint);
        switch (e.phase) {
            case TouchPhase::Began:
                events_.touchBegan(e.id, e.viewPoint, at, root);
                break;
            case TouchPhase::Moved:
                events_.touchMoved(e.id, e.viewPoint, at);
                break;
            case TouchPhase::Ended:
                events_.touchEnded(e.id, e.viewPoint, at);
                break;
            case TouchPhase::Cancelled:
                events_.touchCancelled(e.id);
                break;
        }
    }
}

void Director::switchToPending() {
    Scene* next = pending_;
    // Callers make sure a scene is pending. It is cleared before any scene callback runs, so a
    // replaceScene() made from one is kept for later.
    pending_ = nullptr;
    if (Scene* old = running_) {
        events_.cancelAllTouches();  // touches in progress belong to the old scene
        old->onExit();
        old->cleanup();
        running_ = nullptr;
        old->release();
    }
    running_ = next;
    running_->onEnter();
    if (sceneObserver_) sceneObserver_(running_);
}

void Director::advanceFade(float dt) {
    fade_.elapsed += dt;
    // The switch falls where the cover is fully black. A step longer than the whole fade both
    // switches and finishes here.
    if (!fade_.switched && fade_.elapsed >= fade_.duration / 2) {
        fade_.switched = true;
        switchToPending();
    }
    if (fade_.elapsed >= fade_.duration) {
        fade_.active = false;
        switched_ = true;
    }
}

void Director::drawFrame() {
    Renderer* renderer = activeRenderer();
    if (!renderer) return;
    renderer->beginFrame(frameSize_, designSize_);
    if (running_) running_->visit(*renderer, AffineTransform::identity(), kOpaque);
    if (fade_.active) {
        const double half = fade_.duration / 2;
        // Rises to 1 at the switch and falls again: in a fade of 1 second, both 0.25 and 0.75
        // seconds give 0.5, an alpha of 127.
        const double t = fade_.switched ? 1 - (fade_.elapsed - half) / half : fade_.elapsed / half;
        const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(t, 0.0, 1.0));
        const Color4B black{0, 0, 0, alpha};
        const float w = designSize_.width, h = designSize_.height;
        const Quad cover{{{{0, 0}, {0, 1}, black},
                          {{w, 0}, {1, 1}, black},
                          {{0, h}, {0, 0}, black},
                          {{w, h}, {1, 0}, black}}};
        // The highest z order puts the cover over the scene's own global orders.
        renderer->drawQuads(nullptr, {&cover, 1}, alpha == kOpaque ? kBlendOpaque : kBlendNormal,
                            std::numeric_limits<float>::max());
    }
    renderer->endFrame();
}

void Director::skipFrame() {
    Renderer* renderer = activeRenderer();
    if (!renderer) return;
    NullRenderer discard;
    // The scene is still visited, so whatever its nodes do while drawing happens, but the quads
    // are discarded.
    if (running_) running_->visit(discard, AffineTransform::identity(), kOpaque);
    renderer->submit();
    frameSkipped_ = true;
}

void Director::drawFrameIfSkipped() {
    if (!frameSkipped_) return;
    // Cleared first, so a skipped frame is drawn at most once however often this is called.
    frameSkipped_ = false;
    drawFrame();
}

void Director::announceFinishedSwitch() {
    if (!switched_) return;
    switched_ = false;
    SceneSwitched::instance().announce();
}

void Director::step(float dt) {
    ++frame_;
    time_ += dt;
    deliverInput();
    // Pausing stops only schedules and actions; input, fades, scene changes and drawing go on.
    if (!paused_) {
        scheduler_.update(dt);
        actions_.update(dt);
    }
    AudioEngine::instance().updateDuck();
    if (fade_.active) {
        advanceFade(dt);
    } else if (pending_) {
        switchToPending();
        // A switch without a fade is finished at once, while a fade sets this only when it ends.
        switched_ = true;
    }
    frameSkipped_ = false;
    drawOnDemand_ ? skipFrame() : drawFrame();
    // Drained after drawing and before the announcement: a texture held only by the pool would
    // otherwise look used to the cache's purge.
    AutoreleasePool::instance().drain();
    announceFinishedSwitch();
}

void Director::dropPending() {
    // A scene replaced before it ran may have started actions and schedules while it was built;
    // they retain its nodes, so it is cleaned up as well as released.
    if (Scene* replaced = std::exchange(pending_, nullptr)) {
        replaced->cleanup();
        replaced->release();
    }
}

void Director::reset() {
    dropPending();
    if (Scene* old = running_) {
        old->onExit();
        old->cleanup();
        running_ = nullptr;
        old->release();
    }
    events_.clear();
    actions_.clear();
    scheduler_.clear();
    // Drained after the scene, events, actions and schedules are cleared, so that objects they let
    // go to the pool are freed too.
    AutoreleasePool::instance().drain();
    input_.clear();
    fade_ = {};
    sceneObserver_ = nullptr;
    frameSize_ = designSize_ = {1024, 768};
    animationInterval_ = 1.0 / 60;
    displayStats_ = paused_ = ended_ = drawOnDemand_ = frameSkipped_ = switched_ = false;
    frame_ = 0;
    time_ = 0;
}

}  // namespace engine

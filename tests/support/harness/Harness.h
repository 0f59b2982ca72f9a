// Harness: runs the engine headless with virtual time. Input goes in at the coordinates of the
// running scene's layer (the design coordinates scenes use), is mapped through that layer's
// transform and the surface scale to view pixels, and travels the real dispatch path.
#pragma once

#include <engine/Director.h>
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

struct Options {
    engine::Size surface{1024, 768};       // pixels
    engine::Renderer* renderer = nullptr;  // null: draw nothing
    // Draw the screen only for the frames read (GraphicsHarness::frame(), captures); render
    // targets are still drawn every frame. For the device renderer: a recording renderer reads
    // every frame.
    bool drawOnDemand = false;
};

class Harness {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Harness(Options options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs the scene and steps one frame so it is on stage.
    void run(engine::Scene* scene);
    void step(int frames = 1);
    // Steps whole frames of 1/60 s until `seconds` have passed.
    void wait(double seconds);

    // Touches at layer coordinates; each phase takes one frame.
    void press(engine::Vec2 at);
    void move(engine::Vec2 to);
    void release(engine::Vec2 at);
    void tap(engine::Vec2 at);
    // A press, `steps` moves along the line, a release.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
    // Presses and releases a key (one frame each).
    void key(engine::KeyCode key);

    // From now on every frame stepped is also written as lines of the app's automation script
    // (down, move, up, key back, wait), frame for frame, so what was played here plays the same
    // in the app (`game --script`, the browser's ?script=). Null stops recording.
    void recordScript(std::vector<std::string>* lines);

    engine::Scene* scene() const;
    // The layer whose space the input coordinates are in: the scene's bottom-most child.
    engine::Node* layer() const;
    // Depth-first search of the running scene for the first node matching.
    engine::Node* find(const std::function<bool(engine::Node&)>& match) const;
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node&)>& match) const;
    engine::Node* findByTag(int tag) const;
    engine::Node* findByName(std::string_view name) const;
    template <class T>
    T* findType() const {
        return dynamic_cast<T*>(
            find([](engine::Node& n) { return dynamic_cast<T*>(&n) != nullptr; }));
    }

private:
    engine::Vec2 toView(engine::Vec2 layerPoint) const;
    void touch(engine::TouchPhase phase, engine::Vec2 at);
    void advance(int frames);
    // Writes the idle frames stepped since the last input as one wait, then `line`.
    void record(const std::string& line);

    std::vector<std::string>* script_ = nullptr;
    int idleFrames_ = 0;

    engine::NullRenderer nullRenderer_;
};

}  // namespace harness

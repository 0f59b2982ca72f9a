// Headless stepping, input injection at layer coordinates, and node search.
#include <harness/Harness.h>

#include <cmath>
#include <cstdio>

namespace harness {
using engine::Director;
using engine::Node;
using engine::TouchPhase;
using engine::Vec2;

namespace {
// Drives the Director singleton in fixed frames of virtual time. Each touch is given in layer
// coordinates, converted to view coordinates, queued, and followed by one frame. While a script is
// recorded, step() only adds up idle frames, and the next input line writes them out first as a
// single wait, which keeps waits and input in order. Searches walk the node tree from the running
// scene.
constexpr int kTouchId = 0;

// Depth first, parent before children. Without firstOnly it goes on below a match, so nested
// matches are listed too.
void collect(Node& node, const std::function<bool(Node&)>& match, std::vector<Node*>& out,
             bool firstOnly) {
    if (match(node)) {
        out.push_back(&node);
        if (firstOnly) return;
    }
    for (Node* child : node.children()) {
        collect(*child, match, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace

Harness::Harness(Options options) {
    Director& d = Director::instance();
    d.reset();
    d.setFrameSize(options.surface);
    d.setDesignResolution({1024, 768});
    // nullRenderer_ is a member, so the director's pointer to it must be dropped before the
    // harness dies, as the destructor does.
    d.setRenderer(options.renderer ? options.renderer : &nullRenderer_);
    d.setDrawOnDemand(options.drawOnDemand);
}

Harness::~Harness() {
    Director& d = Director::instance();
    d.reset();
    d.setRenderer(nullptr);
}

void Harness::run(engine::Scene* scene) {
    Director::instance().runWithScene(scene);
    step();
}

void Harness::advance(int frames) {
    for (int i = 0; i < frames; ++i) Director::instance().step(kFrame);
}

void Harness::step(int frames) {
    // Input methods call advance() directly: their frames belong to the input line and must not be
    // counted as waiting too.
    if (script_ && frames > 0) idleFrames_ += frames;
    advance(frames);
}

// The list is borrowed and must stay alive until recordScript(nullptr) or another list replaces
// it.
void Harness::recordScript(std::vector<std::string>* lines) {
    record("");  // the frames still idle end the script being closed
    script_ = lines;
    idleFrames_ = 0;
}

void Harness::record(const std::string& line) {
    if (!script_) return;
    if (idleFrames_ > 0) {
        // Half a frame short of the count: the script rounds a wait up to whole frames.
        char wait[48];
        // Three idle frames are written as 2.5 frames' time, which rounds up to 3; an exact 3
        // could become 4 through the decimal rounding.
        std::snprintf(wait, sizeof wait, "wait %.6f", (idleFrames_ - 0.5) * kFrame);
        script_->emplace_back(wait);
        idleFrames_ = 0;
    }
    if (!line.empty()) script_->push_back(line);
}

void Harness::wait(double seconds) {
    // Rounds up to whole frames: 12.3 frames' worth takes 13. The small subtraction keeps
    // floating-point noise such as 12.0000001 from costing a 13th.
    step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

engine::Scene* Harness::scene() const {
    return Director::instance().runningScene();
}

Node* Harness::layer() const {
    engine::Scene* s = scene();
    if (!s) return nullptr;
    const auto& kids = s->children();
    // The first child counts as the layer; a scene without children stands in for it.
    return kids.empty() ? s : kids.front();
}

Vec2 Harness::toView(Vec2 layerPoint) const {
    Node* space = layer();
    const Vec2 world = space ? space->convertToWorldSpace(layerPoint) : layerPoint;
    return Director::instance().convertToView(world);
}

void Harness::touch(TouchPhase phase, Vec2 at) {
    if (script_) {
        // Any phase other than Began and Moved is written as "up". The script holds layer
        // coordinates, not the converted view point.
        const char* verb = phase == TouchPhase::Began   ? "down"
                           : phase == TouchPhase::Moved ? "move"
                                                        : "up";
        char line[64];
        std::snprintf(line, sizeof line, "%s %.3f %.3f", verb, at.x, at.y);
        record(line);
    }
    Director::instance().queueTouch(phase, kTouchId, toView(at));
    advance(1);
}

void Harness::press(Vec2 at) {
    touch(TouchPhase::Began, at);
}
void Harness::move(Vec2 to) {
    touch(TouchPhase::Moved, to);
}
void Harness::release(Vec2 at) {
    touch(TouchPhase::Ended, at);
}

void Harness::tap(Vec2 at) {
    press(at);
    release(at);
}

void Harness::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    // Moves are evenly spaced and the last lands on `to`: four steps from 0 to 100 visit 25, 50,
    // 75 and 100. With zero steps the touch goes straight from press to release.
    for (int i = 1; i <= steps; ++i) {
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    release(to);
}

void Harness::key(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) record("key back");  // the one key a script presses
    // Press and release fall in separate frames, so a key costs two.
    Director::instance().queueKey(key, true);
    advance(1);
    Director::instance().queueKey(key, false);
    advance(1);
}

Node* Harness::find(const std::function<bool(Node&)>& match) const {
    std::vector<Node*> out;
    if (engine::Scene* s = scene()) collect(*s, match, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Node*> Harness::findAll(const std::function<bool(Node&)>& match) const {
    std::vector<Node*> out;
    if (engine::Scene* s = scene()) collect(*s, match, out, false);
    return out;
}

Node* Harness::findByTag(int tag) const {
    return find([tag](Node& n) { return n.tag() == tag; });
}

Node* Harness::findByName(std::string_view name) const {
    return find([name](Node& n) { return n.name() == name; });
}

}  // namespace harness

// Frame-by-frame execution of automation scripts, and the monkey's random scripts.
#include "main/ScriptRunner.h"

#include "core/AppDelegate.h"

#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Scene.h>
#include <engine/Screenshot.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

namespace automation {
using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// The space script coordinates are in: the running scene's bottom-most child layer.
Node* scriptSpace() {
    // Looked up on each call, so coordinates follow a change of scene even in the middle of a
    // script. A scene without children serves as the space itself.
    engine::Scene* scene = Director::instance().runningScene();
    if (!scene) return nullptr;
    const auto& kids = scene->children();
    return kids.empty() ? static_cast<Node*>(scene) : kids.front();
}

// Goes from layer to world to view. With no running scene the point is taken as a world point
// already.
Vec2 toView(Vec2 layerPoint) {
    Node* space = scriptSpace();
    const Vec2 world = space ? space->convertToWorldSpace(layerPoint) : layerPoint;
    return Director::instance().convertToView(world);
}

bool onSurface(Vec2 layerPoint) {
    const Vec2 view = toView(layerPoint);
    const engine::Size surface = Director::instance().frameSize();
    // The edges count as inside: on a surface 1024 wide, x = 1024 passes.
    return view.x >= 0 && view.y >= 0 && view.x <= surface.width && view.y <= surface.height;
}

// One hidden or zero-scaled ancestor is enough to hide a node, so the walk goes up to the root.
// Opacity is asked of the node alone.
bool shown(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
    }
    return node.displayedOpacity() > 0;
}

// The match is exact: a sprite is compared by its file name only, a label by its text only.
bool draws(Node& node, const std::string& name) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) return sprite->fileName() == name;
    if (auto* label = dynamic_cast<engine::Label*>(&node)) return label->string() == name;
    return false;
}

}  // namespace

namespace {

// Calls `visit` with each shown sprite or label whose centre is on the surface, and that centre in
// the script space, in drawing order.
template <class Visit>
void forEachShownNode(Visit visit) {
    engine::Scene* scene = Director::instance().runningScene();
    Node* space = scriptSpace();
    // Without a scene nothing is visited, so callers report no match or an empty list.
    if (!scene || !space) return;
    scene->forEachInDrawOrder([&](Node& node) {
        if (!dynamic_cast<engine::Sprite*>(&node) && !dynamic_cast<engine::Label*>(&node)) return;
        if (!shown(node)) return;
        const engine::Size size = node.contentSize();
        // The centre is taken in the node's own space and then converted, so the node's place and
        // scale in the tree are accounted for.
        const Vec2 world = node.convertToWorldSpace({size.width / 2, size.height / 2});
        const Vec2 inLayer = space->convertToNodeSpace(world);
        // The same test that tap lines go through, so a centre handed out here lies where a touch
        // can land.
        if (onSurface(inLayer)) visit(node, inLayer);
    });
}

}  // namespace

// Visits every shown node instead of stopping at the first match, because the last match is the
// topmost. The centre is left untouched when nothing matches.
bool findNamedNode(const std::string& name, Vec2& centre) {
    bool found = false;
    forEachShownNode([&](Node& node, Vec2 at) {
        if (!draws(node, name)) return;
        centre = at;  // later in drawing order is on top
        found = true;
    });
    return found;
}

std::vector<Vec2> shownNodeCentres() {
    std::vector<Vec2> centres;
    forEachShownNode([&centres](Node&, Vec2 at) { centres.push_back(at); });
    return centres;
}

// The lambda owns the lines and its position in them; it is mutable because each call advances
// that position. Both constructors thus feed the runner through a single source.
ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, Note note)
    : ScriptRunner(
          [lines = std::move(lines), next = std::size_t{0}]() mutable -> std::optional<ScriptLine> {
              if (next >= lines.size()) return std::nullopt;
              return lines[next++];
          },
          std::move(note)) {}

ScriptRunner::ScriptRunner(Source source, Note note)
    : source_(std::move(source)), note_(std::move(note)) {}

void ScriptRunner::play(std::vector<Step> steps) {
    // The count is read before the lambda takes the vector over.
    const std::size_t count = steps.size();
    frames_ = {count, [steps = std::move(steps)](std::size_t i) { return steps[i]; }};
}

void ScriptRunner::playDrag(Vec2 from, Vec2 to, int steps) {
    // At least one move, since the division below would otherwise be by zero for lines made in
    // code with no steps.
    const auto moves = static_cast<std::size_t>(std::max(steps, 1));
    // One press, the moves and one release. Four steps make six frames: the press, moves at 1/4,
    // 2/4, 3/4 and 4/4 of the way, then the release. The last move already reaches the end point.
    frames_ = {moves + 2, [from, to, moves](std::size_t i) -> Step {
                   if (i == 0) return {Step::Kind::Press, from};
                   if (i > moves) return {Step::Kind::Release, to};
                   const float f = static_cast<float>(i) / static_cast<float>(moves);
                   return {Step::Kind::Move, from + (to - from) * f};
               }};
}

void ScriptRunner::idle(std::size_t frames) {
    frames_ = {frames, [](std::size_t) { return Step{}; }};
}

bool ScriptRunner::expandNextLine() {
    // Cleared first, so a line that plays nothing leaves a count of zero and beforeFrame goes
    // straight on to the next line.
    frames_ = {};
    cursor_ = 0;
    current_ = source_();
    if (!current_) return false;
    const std::string& text = current_->text;
    // True means the line is to be dropped, with the reason noted. Taps, presses and the start of
    // a drag are checked; moves, releases and the end of a drag are not, so a finger may leave the
    // surface.
    auto offSurface = [&](Vec2 at) {
        if (onSurface(at)) return false;
        note_(text, "off the surface");
        return true;
    };
    // False comes only from quit, which beforeFrame treats like the end of the source. A line that
    // could not be played still returns true, so the script goes on.
    return std::visit(
        [&](const auto& c) -> bool {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, Tap>) {
                if (!offSurface(c.at))
                    play({{Step::Kind::Press, c.at}, {Step::Kind::Release, c.at}});
            } else if constexpr (std::is_same_v<C, Press>) {
                if (!offSurface(c.at)) play({{Step::Kind::Press, c.at}});
            } else if constexpr (std::is_same_v<C, Move>) {
                play({{Step::Kind::Move, c.to}});
            } else if constexpr (std::is_same_v<C, Release>) {
                play({{Step::Kind::Release, c.at}});
            } else if constexpr (std::is_same_v<C, Drag>) {
                if (!offSurface(c.from)) playDrag(c.from, c.to, c.steps);
            } else if constexpr (std::is_same_v<C, Wait>) {
                // Bounded here too: lines made in code skip the parser's check.
                const double seconds = std::clamp(c.seconds, 0.0, double{kMaxWaitSeconds});
                // Part of a frame rounds up: 0.51 seconds is 30.6 frames, so 31. The small
                // subtraction keeps a rounding error just above a whole number from adding a
                // frame.
                idle(static_cast<std::size_t>(std::ceil(seconds / kFrameSeconds - 1e-6)));
            } else if constexpr (std::is_same_v<C, BackKey>) {
                // Down and up fall on separate frames, so the game sees the key held for a frame.
                play({{Step::Kind::KeyDown}, {Step::Kind::KeyUp}});
            } else if constexpr (std::is_same_v<C, Shot>) {
                play({{Step::Kind::Shot, {}, c.file}});
            } else if constexpr (std::is_same_v<C, Quit>) {
                return false;
            } else if constexpr (std::is_same_v<C, Background> || std::is_same_v<C, Foreground>) {
                play({{std::is_same_v<C, Background> ? Step::Kind::Background
                                                     : Step::Kind::Foreground}});
            } else if constexpr (std::is_same_v<C, TapOn> || std::is_same_v<C, DragOn>) {
                Vec2 centre;
                // The search waits until the line's turn, so it sees the screen of that moment.
                // The centre is then fixed; a node that moves afterwards is not followed.
                if (!findNamedNode(c.name, centre)) {
                    note_(text, "nothing visible draws " + c.name);
                } else if constexpr (std::is_same_v<C, TapOn>) {
                    play({{Step::Kind::Press, centre}, {Step::Kind::Release, centre}});
                } else {
                    playDrag(centre, c.to, c.steps);
                }
            }
            return true;
        },
        current_->command);
}

void ScriptRunner::queue(const Step& step) {
    Director& director = Director::instance();
    switch (step.kind) {
        case Step::Kind::Idle:
            break;
        case Step::Kind::Press:
            // Every touch uses id 0, so a script has one finger. The point is mapped to the view
            // when its frame comes, not when the line is expanded.
            director.queueTouch(engine::TouchPhase::Began, 0, toView(step.at));
            break;
        case Step::Kind::Move:
            director.queueTouch(engine::TouchPhase::Moved, 0, toView(step.at));
            break;
        case Step::Kind::Release:
            director.queueTouch(engine::TouchPhase::Ended, 0, toView(step.at));
            break;
        case Step::Kind::KeyDown:
            director.queueKey(engine::KeyCode::Back, true);
            break;
        case Step::Kind::KeyUp:
            director.queueKey(engine::KeyCode::Back, false);
            break;
        case Step::Kind::Shot:
            // Only remembered here, because the frame has yet to be drawn; afterFrame saves it.
            shot_ = step.file;
            break;
        case Step::Kind::Background:
        case Step::Kind::Foreground:
            // Without an app delegate the step does nothing but still takes its frame.
            if (AppDelegate* app = AppDelegate::instance()) {
                if (step.kind == Step::Kind::Background) {
                    app->applicationDidEnterBackground();
                } else {
                    app->applicationWillEnterForeground();
                }
            }
            break;
    }
}

bool ScriptRunner::beforeFrame() {
    // Once ended, the source is not asked again.
    if (ended_) return false;
    // A loop, because lines such as "wait 0" or a tap off the surface make no frames; several may
    // be passed over before one gives this frame its input.
    while (cursor_ >= frames_.count) {
        if (!expandNextLine()) {
            ended_ = true;
            return false;
        }
    }
    queue(frames_.at(cursor_++));
    return true;
}

void ScriptRunner::afterFrame() {
    if (shot_.empty()) return;
    if (!engine::saveFrame(shot_))
        note_(current_ ? current_->text : "shot", "could not write " + shot_);
    // Cleared even when saving failed, so each shot is tried once and not again after every later
    // frame.
    shot_.clear();
}

}  // namespace automation

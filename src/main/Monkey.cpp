// The monkey's events, its steering through the level-variants, and its watch on handled input.
#include "main/Monkey.h"

#include "core/GameLayer.h"
#include "core/Globals.h"
#include "main/SceneName.h"
#include "main/ScriptRunner.h"
#include "main/Trace.h"

#include <engine/Director.h>
#include <engine/Scene.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace automation {
using engine::Director;
using engine::Vec2;

namespace {

// Has to equal the length of the {1, 2, 3, 4} lists in planTargets: each round indexes them, so a
// larger value would read past their end.
constexpr std::size_t kSubLevels = 4;
// Both bounds are inclusive; planTargets makes no target of a route whose code lies outside them.
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 12;
constexpr double kLoadingWait = 0.2;
// Compared with the running scene's layer name to recognise a hop; also the tally key for the taps
// sent while one is awaited.
const std::string kLoadingScene = "Loading";

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", s);
    return text;
}

std::string describe(Vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
}

// The scene's layer holds the exit dialog: only the home screen's popup ends the app on "Yes".
bool exitDialogShown() {
    // front() needs a non-empty child list, so the emptiness check must come first. Only that
    // first child's own children are searched for the popup.
    engine::Scene* scene = Director::instance().runningScene();
    if (!scene || scene->children().empty() || !isMainScreen) return false;
    return scene->children().front()->childByTag(kPopupTag) != nullptr;
}

// Fisher-Yates with the monkey's own random numbers.
template <class T>
void shuffle(std::vector<T>& items, engine::Random& random) {
    // Item i - 1 is settled by a swap with one of items 0..i-1, itself included. Lists of none or
    // one draw no random number.
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[random.below(static_cast<std::uint32_t>(i))]);
    }
}

}  // namespace

engine::Size monkeySurface(std::uint32_t seed) {
    // 4:3, 16:10, 16:9, 19.5:9 and 2:1 phones and tablets, small and large.
    constexpr std::array<engine::Size, 6> kShapes{
        {{1024, 768}, {1280, 800}, {1280, 720}, {1560, 720}, {800, 600}, {1440, 720}}};
    // The same seed gives the same shape: seed 8 leaves remainder 2, so 1280x720.
    return kShapes[seed % kShapes.size()];
}

Monkey::Monkey(int events, std::uint32_t seed, std::span<const Route> routes,
               std::span<const HandOver> handOvers, Trace* trace)
    : eventsLeft_(events), seed_(seed), random_(seed), trace_(trace) {
    // The plan draws from random_ before any event does, so the order of targets depends on the
    // seed and the tables, not on the number of events.
    planTargets(routes, handOvers);
    // A short run still goes round every level-variant twice; a long one lingers no longer.
    const auto share = events / static_cast<int>(2 * std::max<std::size_t>(targets_.size(), 1));
    // With 60 targets, 2400 events give 2400 / 120 = 20 each; 100 events give 0, raised to 8;
    // 12000 give 100, cut to 30. The max() above keeps an empty plan from dividing by zero.
    perTarget_ = std::clamp(share, kMinEventsPerTarget, kMaxEventsPerTarget);
    budget_ = perTarget_;
}

void Monkey::planTargets(std::span<const Route> routes, std::span<const HandOver> handOvers) {
    // One entry per scene of a level: the level's routed scene, and each hand-over after it.
    std::vector<Target> scenes;
    for (const Route& route : routes) {
        if (route.code >= kFirstLevel && route.code <= kLastLevel)
            scenes.push_back({route.code, 0, nullptr});
    }
    // Targets keep a pointer into the caller's hand-over table, so that table must outlive the
    // monkey. The pointer also tells one hand-over from another in scenesNotReached.
    for (const HandOver& handOver : handOvers) scenes.push_back({handOver.level, 0, &handOver});
    // Round r visits every scene once, each in its r-th sub-level of a seeded order of the four.
    std::vector<std::vector<int>> subs(scenes.size(), {1, 2, 3, 4});
    // Each scene gets its own order of sub-levels, so one round mixes different sub-levels.
    for (auto& order : subs) shuffle(order, random_);
    for (std::size_t round = 0; round < kSubLevels; ++round) {
        std::vector<std::size_t> order(scenes.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        shuffle(order, random_);
        for (std::size_t i : order) {
            Target target = scenes[i];
            // A scene whose order is {3, 1, 4, 2} is planned as sub-level 3 in round 0, 1 in round
            // 1, and so on; after four rounds it has had each of them once.
            target.sub = subs[i][round];
            targets_.push_back(target);
        }
    }
}

// Lines carry the count of events sent so far, so all the lines of one gesture share a number, and
// a tap during a hop bears that of the event before it.
void Monkey::push(Command command, std::string text) {
    queued_.push_back({std::move(command), std::move(text), eventsSent_});
}

std::optional<ScriptLine> Monkey::next() {
    std::optional<ScriptLine> line = nextLine();
    // Every line in the trace, numbered by its event: what led to a failure, step by step.
    if (line && trace_) {
        trace_->record(
            Director::instance().time(), "monkey-line",
            {{"event", static_cast<double>(line->number)}, {"line", std::string_view(line->text)}});
    }
    return line;
}

// Whole coordinates, 0..1023 by 0..767. Braces evaluate left to right, so x is always drawn before
// y and a seed replays the same points.
Vec2 Monkey::anyPoint() {
    return {static_cast<float>(random_.below(1024)), static_cast<float>(random_.below(768))};
}

Vec2 Monkey::somethingShown() {
    const std::vector<Vec2> centres = shownNodeCentres();
    // With nothing shown there is no index to draw, so any point will do.
    if (centres.empty()) return anyPoint();
    return centres[random_.below(static_cast<std::uint32_t>(centres.size()))];
}

std::optional<ScriptLine> Monkey::nextLine() {
    // A new choice is made only when the queue is empty, so a gesture's lines are never split by a
    // steer, and the last event's lines all go out before the source ends.
    if (queued_.empty()) {
        if (eventsLeft_ <= 0) return std::nullopt;
        engine::Scene* running = Director::instance().runningScene();
        const std::string scene = sceneLayerName(running);
        // Only afterFrame clears awaited_. It must run between calls, or after the first steer the
        // monkey would go on tapping here without ever spending its remaining events.
        if (scene.empty() || scene == kLoadingScene || awaited_) {
            // The hop ignores input: keep poking it (the watch times it) without spending events.
            const Vec2 at = anyPoint();
            ++tally_[kLoadingScene].events;
            ++probes_;
            push(Tap{at}, "tap " + describe(at));
            push(Wait{kLoadingWait}, "wait " + seconds(kLoadingWait));
        } else if (budget_ <= 0 && !targets_.empty() &&
                   ((acceptingTouches_ && eventsThisVisit_ > 0) ||
                    eventsThisVisit_ >= perTarget_)) {
            // Not before the scene has taken some input: two hops back to back would leave the
            // child eight seconds without a screen to touch.
            steer();
        } else {
            queueEvent(scene);
        }
    }
    // Every branch above queues at least one line, which front() relies on.
    ScriptLine line = std::move(queued_.front());
    queued_.pop_front();
    return line;
}

void Monkey::steer() {
    const std::size_t index = nextTarget_;
    // Wraps round, so a long run starts the same plan again; the reached marks of the first pass
    // stay.
    nextTarget_ = (nextTarget_ + 1) % targets_.size();
    Target& target = targets_[index];
    target.steered = true;
    // Both globals are set before the scene is built or routed to, so that whatever is created
    // below finds the target's level and sub-level.
    SubNo = target.sub;
    ViewNo = target.level;
    if (trace_) {
        trace_->record(Director::instance().time(), "monkey-steer",
                       {{"level", static_cast<double>(target.level)},
                        {"sub", static_cast<double>(target.sub)},
                        {"hand-over", target.handOver != nullptr}});
    }
    if (target.handOver) {
        // As the level's first scene hands over: a direct switch, no loading hop.
        isMainScreen = false;
        if (target.handOver->beforeBuilding) target.handOver->beforeBuilding();
        Director::instance().replaceScene(target.handOver->createScene(), 0);
    } else {
        NextScene(target.level);
    }
    // From here nextLine only taps and waits, until afterFrame sees the target's scene. The budget
    // is refilled there and not here, so the hop costs the target nothing.
    awaited_ = index;
    push(Wait{kLoadingWait}, "wait " + seconds(kLoadingWait));
}

void Monkey::queueEvent(const std::string& scene) {
    // One event is counted once however many lines it queues, and the Back key that closes the
    // exit dialog is counted too.
    --eventsLeft_;
    --budget_;
    ++eventsSent_;
    ++tally_[scene].events;
    ++eventsThisVisit_;
    if (exitDialogShown()) {
        push(BackKey{}, "key back");  // closes the dialog: "Yes" would end the soak
        return;
    }
    // The limits below are cumulative. Out of 100: 30 taps on something shown, 14 anywhere, 16
    // drags, 8 long presses, 6 bursts, 4 Back keys, 3 trips to the background, 5 idle waits, and
    // the last 14 again taps on something shown.
    const unsigned pick = random_.below(100);
    if (pick < 30) {
        const Vec2 at = somethingShown();
        push(Tap{at}, "tap " + describe(at));
    } else if (pick < 44) {
        const Vec2 at = anyPoint();
        push(Tap{at}, "tap " + describe(at));
    } else if (pick < 60) {
        // The same roll picks the start: 44..53 on something shown, 54..59 anywhere. The drag
        // takes 4 to 27 steps.
        const Vec2 from = pick < 54 ? somethingShown() : anyPoint();
        const Vec2 to = anyPoint();
        const int steps = 4 + static_cast<int>(random_.below(24));
        push(Drag{from, to, steps},
             "drag " + describe(from) + " " + describe(to) + " " + std::to_string(steps));
    } else if (pick < 68) {
        const Vec2 at = pick < 65 ? somethingShown() : anyPoint();
        // Holds for 0.6 to 1.8 s, in steps of 0.2.
        const double hold = 0.6 + 0.2 * random_.below(7);
        push(Press{at}, "down " + describe(at));
        push(Wait{hold}, "wait " + seconds(hold));
        push(Release{at}, "up " + describe(at));
    } else if (pick < 74) {
        // Quick taps on one spot: double taps and a finger that will not stop.
        const Vec2 at = somethingShown();
        // n is drawn once, before the loop: 2 to 4 taps, with no wait between them.
        for (unsigned i = 0, n = 2 + random_.below(3); i < n; ++i)
            push(Tap{at}, "tap " + describe(at));
    } else if (pick < 78) {
        push(BackKey{}, "key back");
    } else if (pick < 81) {
        const double away = 0.3 + 0.3 * random_.below(6);
        // Leaving and returning are queued together, and the queue is emptied before anything else
        // is chosen, so no other event falls while the app is away.
        push(Background{}, "background");
        push(Wait{away}, "wait " + seconds(away));
        push(Foreground{}, "foreground");
    } else if (pick < 86) {
        const double idle = 0.5 + 0.25 * random_.below(5);  // lets animations play out
        push(Wait{idle}, "wait " + seconds(idle));
    } else {
        const Vec2 at = somethingShown();
        push(Tap{at}, "tap " + describe(at));
    }
    // Between 0.05 and 0.4 s separates this event from the next.
    const double pause = 0.05 + 0.05 * random_.below(8);
    push(Wait{pause}, "wait " + seconds(pause));
}

void Monkey::afterFrame() {
    Director& director = Director::instance();
    const double now = director.time();
    const double dt = now - lastTime_;
    lastTime_ = now;

    engine::Scene* running = director.runningScene();
    // A change of pointer marks a new visit. The count of events restarts, so a steer has to wait
    // until this scene has had some.
    if (running != lastScene_) {
        lastScene_ = running;
        eventsThisVisit_ = 0;
        const std::string name = sceneLayerName(running);
        inHop_ = name == kLoadingScene;
        if (!name.empty()) ++tally_[name].visits;
        // The loading scene leaves the target awaited; the first other named scene settles it and
        // opens a fresh budget.
        if (awaited_ && !name.empty() && name != kLoadingScene) {
            targets_[*awaited_].reached = true;
            awaited_.reset();
            budget_ = perTarget_;
        }
    }

    // Time in the background does not count: no input reaches an app that is not shown.
    const engine::EventDispatcher& events = director.eventDispatcher();
    // Kept for nextLine, which uses it to decide whether the scene may be left.
    acceptingTouches_ = events.acceptsTouches(running);
    const double foreground = director.isPaused() ? 0 : dt;
    // A hop adds no time but does not end the stretch either. If no touch is accepted for 2 s
    // before a 4 s hop and 1 s after it, hopFree_ reaches 3 s and touches_ 7 s.
    hopFree_.step(acceptingTouches_, inHop_ ? 0 : foreground, now);
    touches_.step(acceptingTouches_, foreground, now);
    any_.step(acceptingTouches_ || events.acceptsKeys(running), foreground, now);
}

void Monkey::Stretch::step(bool accepting, double dt, double gameTime) {
    // Any accepting frame ends the stretch. While a record grows, its end moves along with it; a
    // later stretch of equal length does not replace it.
    current = accepting ? 0 : current + dt;
    if (current > longest) {
        longest = current;
        longestEnd = gameTime;
    }
}

int Monkey::targetsReached() const {
    return static_cast<int>(
        std::count_if(targets_.begin(), targets_.end(), [](const Target& t) { return t.reached; }));
}

int Monkey::unreachedTargets() const {
    int unreached = 0;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Target& t = targets_[i];
        // A target still awaited when the run ends is not held against it. An empty awaited_
        // differs from every index.
        if (t.steered && !t.reached && awaited_ != i) ++unreached;
    }
    return unreached;
}

std::vector<std::string> Monkey::scenesNotReached() const {
    std::vector<std::string> missing;
    for (const Target& t : targets_) {
        const bool sceneReached =
            std::any_of(targets_.begin(), targets_.end(), [&t](const Target& o) {
                // The sub-level is left out on purpose: a scene counts as reached once any of its
                // four variants has shown.
                return o.reached && o.level == t.level && o.handOver == t.handOver;
            });
        const std::string name =
            "level " + std::to_string(t.level) + (t.handOver ? " hand-over" : "");
        // A scene has four targets, so without the search its name would be listed four times.
        if (!sceneReached && std::find(missing.begin(), missing.end(), name) == missing.end()) {
            missing.push_back(name);
        }
    }
    return missing;
}

std::string Monkey::summary() const {
    std::string scenes;
    // The map is sorted, so scenes come in name order. The loading scene's figure is made of hop
    // taps, which the event total leaves out.
    for (const auto& [name, tally] : tally_) {
        if (!scenes.empty()) scenes += ", ";
        scenes += name + " " + std::to_string(tally.events);
    }
    return "monkey: seed " + std::to_string(seed_) + ", " + std::to_string(eventsSent_) +
           " events (and " + std::to_string(probes_) + " taps during hops); by scene: " + scenes +
           "; level-variants reached " + std::to_string(targetsReached()) + " of " +
           std::to_string(targets_.size()) + ", " + std::to_string(unreachedTargets()) +
           " unreached; " + scenesLine() + "; longest input gap " + seconds(hopFree_.longest) +
           " s outside loading hops (ending at " + seconds(hopFree_.longestEnd) + " s), " +
           seconds(touches_.longest) + " s with them, " + seconds(any_.longest) +
           " s counting Back keys";
}

std::string Monkey::scenesLine() const {
    const std::vector<std::string> missing = scenesNotReached();
    if (missing.empty()) return "every scene reached";
    std::string line = "scenes not reached:";
    for (const auto& name : missing) line += " (" + name + ")";
    return line;
}

// Does nothing without a trace. Counts and the 32-bit seed go out as doubles, which hold them
// exactly.
void Monkey::recordSummary() const {
    if (!trace_) return;
    const double now = Director::instance().time();
    for (const auto& [name, tally] : tally_) {
        trace_->record(now, "monkey-scene",
                       {{"name", std::string_view(name)},
                        {"events", static_cast<double>(tally.events)},
                        {"visits", static_cast<double>(tally.visits)}});
    }
    trace_->record(now, "monkey",
                   {{"seed", static_cast<double>(seed_)},
                    {"events", static_cast<double>(eventsSent_)},
                    {"hop-taps", static_cast<double>(probes_)},
                    {"reached", static_cast<double>(targetsReached())},
                    {"targets", static_cast<double>(targets_.size())},
                    {"unreached", static_cast<double>(unreachedTargets())},
                    {"longest-input-gap", hopFree_.longest},
                    {"gap-end", hopFree_.longestEnd},
                    {"longest-gap-with-hops", touches_.longest},
                    {"gap-with-hops-end", touches_.longestEnd},
                    {"longest-gap-with-keys", any_.longest},
                    {"gap-with-keys-end", any_.longestEnd}});
}

}  // namespace automation

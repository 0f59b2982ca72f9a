// The monkey: a soak of random input from a seed. It taps, drags and long-presses (half the
// time on something shown, half anywhere), presses Back, sends the app to the background and
// back, and waits out the loading hops. Each level-variant gets a budget of events; when it is
// spent, wherever the monkey has wandered meanwhile, the router takes it to the next one, in a
// seeded order that visits every scene once before any scene twice. It never answers the home
// screen's exit dialog with "Yes" (it presses Back there instead). During loading hops it keeps
// tapping, without spending events. It tallies the events spent on each scene, and times the
// longest stretch of foreground game time in which a touch would have reached no live listener.
#pragma once

#include "main/Routes.h"
#include "main/Script.h"

#include <engine/Geometry.h>
#include <engine/Random.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace automation {

class Trace;

// A surface shape picked by the seed, for runs not given one: the soak's runs spread over them.
engine::Size monkeySurface(std::uint32_t seed);

struct MonkeyTally {
    int events = 0;
    int visits = 0;
};

class Monkey {
public:
    // Events a level-variant is given before the monkey moves on: a share of the run, within
    // these bounds.
    static constexpr int kMinEventsPerTarget = 8;
    static constexpr int kMaxEventsPerTarget = 30;
    // The most foreground game time outside loading hops the game may go without handling input.
    static constexpr double kMaxInputGap = 5;

    Monkey(int events, std::uint32_t seed, std::span<const Route> routes,
           std::span<const HandOver> handOvers, Trace* trace);

    // The next script line; nullopt once every event has been sent. The ScriptRunner's source.
    std::optional<ScriptLine> next();
    // After each frame: watches the scene and the handled inputs.
    void afterFrame();

    const std::map<std::string, MonkeyTally>& tally() const { return tally_; }
    // The longest stretch in which no live listener would take a touch, loading hops left out
    // (they ignore input by design, 4 to 4.5 s): the bar is on the scenes themselves.
    double longestInputGap() const { return hopFree_.longest; }
    // The same with the hops' time counted in; and neither a touch nor a Back key (with Back
    // alone it would be longer: the level book arms its Back key 2 s after it opens, a hop
    // before it ignores everything).
    double longestGapWithHops() const { return touches_.longest; }
    double longestGapWithKeys() const { return any_.longest; }
    // Level-variants steered to whose scene never showed.
    int unreachedTargets() const;
    int targetCount() const { return static_cast<int>(targets_.size()); }
    int targetsReached() const;
    // The scenes (a level's routed scene, or one of its hand-overs) no steering has shown yet.
    std::vector<std::string> scenesNotReached() const;
    // One line: events, scenes with their events, targets reached, the longest input gap.
    std::string summary() const;
    // The summary as trace lines ("monkey-scene" per scene, then "monkey").
    void recordSummary() const;

private:
    struct Target {
        int level;
        int sub;
        const HandOver* handOver;  // null: through the router
        bool steered = false;
        bool reached = false;
    };
    std::string scenesLine() const;
    void planTargets(std::span<const Route> routes, std::span<const HandOver> handOvers);
    std::optional<ScriptLine> nextLine();
    void steer();
    void queueEvent(const std::string& scene);
    void push(Command command, std::string text);
    engine::Vec2 anyPoint();
    engine::Vec2 somethingShown();

    int eventsLeft_;
    int eventsSent_ = 0;
    std::uint32_t seed_;
    engine::Random random_;
    Trace* trace_;
    std::deque<ScriptLine> queued_;
    std::vector<Target> targets_;
    std::size_t nextTarget_ = 0;
    std::optional<std::size_t> awaited_;  // the target steered to, until its scene shows
    int perTarget_ = kMaxEventsPerTarget;
    int budget_ = kMaxEventsPerTarget;  // events left for the current target
    std::map<std::string, MonkeyTally> tally_;
    const engine::Scene* lastScene_ = nullptr;  // compared only, never used
    int eventsThisVisit_ = 0;
    bool acceptingTouches_ = false;  // this frame
    int probes_ = 0;                 // taps during hops, beside the events
    // A stretch of foreground game time in which input would be ignored.
    struct Stretch {
        double current = 0;
        double longest = 0;
        double longestEnd = 0;  // game time
        void step(bool accepting, double dt, double gameTime);
    };
    Stretch hopFree_;
    Stretch touches_;
    Stretch any_;
    bool inHop_ = false;  // the running scene is the loading scene
    double lastTime_ = 0;
};

}  // namespace automation

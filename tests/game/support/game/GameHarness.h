// GameHarness: boots the real game headless through its launch sequence, at a chosen surface
// size and seed, with recording doubles for audio, the platform services and the Java bridge,
// and the generated assets on the search paths. Drive it like the engine harness (taps at the
// running scene layer's coordinates, virtual time) and read what the game did.
#pragma once

#include "core/Loading.h"

#include <engine/RecordingAudio.h>
#include <engine/RecordingServices.h>
#include <harness/Harness.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game_test {

// Virtual time from the launch to the home screen, for one hop through the loading scene, and
// for a hop with an interstitial (which every activity arms), each with a few frames to spare
// for the scene switch.
inline constexpr double kSwitchFrames = 0.1;
inline constexpr double kSplash = Loading::kSplashFill + Loading::kSplashPause + kSwitchFrames;
inline constexpr double kHop = Loading::kHopWait + kSwitchFrames;
inline constexpr double kAdHop = kHop + Loading::kAdWait;

struct GameOptions {
    engine::Size surface{1024, 768};
    std::uint32_t seed = 1;
    engine::Renderer* renderer = nullptr;
    // The screen is drawn only for frames read (captures, pixel checks); false for a renderer
    // that records every frame.
    bool drawOnDemand = true;
};

struct BridgeCall {
    std::string method;
    std::string argument;
    friend bool operator==(const BridgeCall&, const BridgeCall&) = default;
};

// A design point of a row pinned to the left or the right edge (x − iDiffX, x + iDiffX) where it
// sits on this screen: panel tools on wide screens.
engine::Vec2 leftPinned(engine::Vec2 at);
engine::Vec2 rightPinned(engine::Vec2 at);

// The scale of the rewarded-video badge on a list thumbnail (0 once unlocked); -1 without one.
float badgeScale(engine::Node& thumbnail);

class GameHarness : public harness::Harness {
public:
    explicit GameHarness(GameOptions options = {});
    ~GameHarness();

    // A fresh launch on the surface, then the level and sub-level through the router, a hop
    // with an interstitial later. `beforeOpening` runs on the home screen once ViewNo and SubNo
    // are set, before the level is asked for. Any other harness must be gone first (they share
    // the director).
    static std::unique_ptr<GameHarness> openLevel(int level, int sub = 1,
                                                  engine::Size surface = {1024, 768},
                                                  const std::function<void()>& beforeOpening = {});

    // The launch sequence, then one frame: the loading scene runs.
    void launch();

    // The class name of the running scene's layer ("Loading", "MainScreen", ...).
    std::string sceneName() const;
    // The first visible sprite drawing the image file, searched in drawing order from the top.
    engine::Sprite* sprite(const std::string& file) const;
    // Taps the centre of that sprite.
    void tapSprite(const std::string& file);
    // The sprite of the image, shown or not, whose position (in its parent) is nearest to
    // `near`: for images a scene uses more than once.
    engine::Sprite* spriteNear(const std::string& file, engine::Vec2 near) const;
    // Whether a grown-ups' gate is open.
    bool hasGate() const;
    // Holds the gate's hand print until its ring is full, then lets go: the gate's action runs.
    // Throws when no gate is open.
    void passGate();
    // Every particle system of the plist file on stage, in scene order.
    std::vector<engine::ParticleSystem*> particles(const std::string& file) const;

    // The installed audio engine: every call the game made.
    engine::RecordingAudio& audio;
    engine::RecordingServices* services = nullptr;
    std::vector<BridgeCall> bridgeCalls;
    // How many times the bridge called the Java method.
    int callsTo(const std::string& method) const;
    // A temporary writable folder, removed afterwards.
    std::string writable;

private:
    engine::Size surface_;
};

// The asset names looked up while it lives that no folder holds, each once.
class MissingAssets {
public:
    MissingAssets();
    ~MissingAssets();
    MissingAssets(const MissingAssets&) = delete;
    MissingAssets& operator=(const MissingAssets&) = delete;

    const std::set<std::string>& names() const { return names_; }

private:
    std::set<std::string> names_;
};

}  // namespace game_test

// Booting the game for scene tests.
#include <game/GameHarness.h>

#include "core/AppDelegate.h"
#include "core/Globals.h"
#include "core/GrownUpGate.h"
#include "core/Router.h"
#include "core/ScreenMetrics.h"
#include "main/Routes.h"
#include "main/SceneName.h"
#include "platform/HostBridge.h"
#include "platform/RewardRequests.h"

#include <engine/AudioEngine.h>
#include <engine/FileSystem.h>
#include <engine/ParticleSystem.h>
#include <engine/Random.h>
#include <engine/Services.h>
#include <engine/Settings.h>
#include <engine/SkeletonCache.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <harness/Graphics.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>

namespace game_test {
using engine::Node;
using engine::Sprite;

namespace {
// Boots the game on the process-wide singletons and puts them back when the harness goes. The
// constructor resets globals and caches and installs recording doubles; launch() then starts the
// app, and openLevel() goes on through the router to one level. The queries read the running
// scene's node tree afresh at each call, while audio, services and bridgeCalls gather what the
// game did. Since the singletons are shared, one harness must be destroyed before the next is
// built.
engine::RecordingAudio& installRecordingAudio() {
    auto audio = std::make_unique<engine::RecordingAudio>();
    engine::RecordingAudio& installed = *audio;
    engine::AudioEngine::install(std::move(audio));
    return installed;
}

// A node can be visible itself under a hidden parent, so the whole chain up to the root is
// checked.
bool shows(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}
}  // namespace

// Looks at direct children only; a badge nested deeper gives -1.
float badgeScale(Node& thumbnail) {
    for (const Node* n : thumbnail.children()) {
        const auto* s = dynamic_cast<const Sprite*>(n);
        if (s && s->fileName() == "WatchVideo.png") return s->scaleX();
    }
    return -1;
}

// iDiffX is read at the call, so the result holds for the screen set up at that moment.
engine::Vec2 leftPinned(engine::Vec2 at) {
    return {at.x - iDiffX, at.y};
}
engine::Vec2 rightPinned(engine::Vec2 at) {
    return {at.x + iDiffX, at.y};
}

// audio is a reference member, so its recorder has to be installed in the initialiser list, after
// the base has reset the director. The engine owns the recorder; the reference is good until the
// destructor installs null.
GameHarness::GameHarness(GameOptions options)
    : harness::Harness({.surface = options.surface,
                        .renderer = options.renderer,
                        .drawOnDemand = options.drawOnDemand}),
      audio(installRecordingAudio()),
      surface_(options.surface) {
    harness::installImageCodec();
    resetGameGlobals();
    resetRewardRequests();
    engine::Random::instance().seed(options.seed);
    engine::SkeletonCache::instance().reset();
    engine::TextureCache::instance().reset();
    auto& files = engine::FileSystem::instance();
    files.reset();
    files.setAssetRoot(GAME_TEST_ASSET_ROOT);
    for (const char* folder : kAssetFolders) files.addSearchPath(folder);  // as launch does
    char folder[] = "/tmp/game-test-XXXXXX";
    // mkdtemp fills in the X's in place, hence the mutable array. If it fails, writable stays
    // empty and the destructor removes nothing.
    writable = mkdtemp(folder) ? folder : "";
    files.setWritableFolder(writable);
    engine::Settings::resetInstance();
    auto recording = std::make_unique<engine::RecordingServices>();
    // The pointer is taken before ownership moves to Services, and is valid only while that object
    // stays installed.
    services = recording.get();
    engine::Services::install(std::move(recording));
    bridge::installHost(nullptr);
    // Captures this, so the destructor has to clear it. The views are copied into strings because
    // the record outlives the call.
    bridge::setCallObserver([this](std::string_view method, std::string_view argument) {
        bridgeCalls.push_back({std::string(method), std::string(argument)});
    });
    installGameRoutes();
}

GameHarness::~GameHarness() {
    // The director is reset while audio, services and caches are still installed, so whatever its
    // teardown calls still finds them.
    engine::Director::instance().reset();
    bridge::setCallObserver(nullptr);
    engine::AudioEngine::install(nullptr);
    engine::Services::install(nullptr);
    engine::SkeletonCache::instance().reset();
    engine::TextureCache::instance().reset();
    engine::FileSystem::instance().reset();
    engine::Settings::resetInstance();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!writable.empty()) std::filesystem::remove_all(writable, ignored);
}

std::unique_ptr<GameHarness> GameHarness::openLevel(int level, int sub, engine::Size surface,
                                                    const std::function<void()>& beforeOpening) {
    auto game = std::make_unique<GameHarness>(GameOptions{.surface = surface});
    game->launch();
    game->wait(kSplash);
    SubNo = sub;
    ViewNo = level;
    // Runs after both globals are set, so it can change them; the router is still asked for the
    // `level` argument.
    if (beforeOpening) beforeOpening();
    NextScene(level);
    game->wait(kAdHop);
    return game;
}

void GameHarness::launch() {
    AppDelegate::start().applicationDidFinishLaunching(surface_);
    step();
}

std::string GameHarness::sceneName() const {
    return sceneLayerName(scene());
}

std::vector<engine::ParticleSystem*> GameHarness::particles(const std::string& file) const {
    std::vector<engine::ParticleSystem*> out;
    for (Node* n : findAll([&file](Node& node) {
             auto* p = dynamic_cast<engine::ParticleSystem*>(&node);
             return p && p->fileName() == file;
         })) {
        // The predicate's dynamic_cast has already proved the type.
        out.push_back(static_cast<engine::ParticleSystem*>(n));
    }
    return out;
}

int GameHarness::callsTo(const std::string& method) const {
    return static_cast<int>(
        std::count_if(bridgeCalls.begin(), bridgeCalls.end(),
                      [&method](const BridgeCall& c) { return c.method == method; }));
}

Sprite* GameHarness::sprite(const std::string& file) const {
    const auto all = findAll([&file](Node& n) {
        auto* s = dynamic_cast<Sprite*>(&n);
        return s && s->fileName() == file && shows(*s);
    });
    // findAll lists parents before children and siblings in order, so the last match is the one
    // furthest on in the scene: of matches A then B, B is returned.
    return all.empty() ? nullptr : static_cast<Sprite*>(all.back());
}

Sprite* GameHarness::spriteNear(const std::string& file, engine::Vec2 near) const {
    Sprite* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Node* n : findAll([&file](Node& node) {
             auto* s = dynamic_cast<Sprite*>(&node);
             return s && s->fileName() == file;
         })) {
        // Positions are each in their own parent's space, so the comparison means most among
        // sprites with one parent. On a tie the earlier one stays.
        const float d = n->position().distance(near);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<Sprite*>(n);
        }
    }
    return best;
}

void GameHarness::tapSprite(const std::string& file) {
    Sprite* s = sprite(file);
    // Without a visible sprite or a scene nothing is tapped and nothing is reported; callers that
    // need the tap must check.
    if (!s || !layer()) return;
    const engine::Rect box = s->boundingBox();
    // The box is in the parent's space, while tap() expects layer coordinates, so the centre goes
    // through world space.
    const engine::Vec2 world = s->parent()->convertToWorldSpace(box.center());
    tap(layer()->convertToNodeSpace(world));
}

bool GameHarness::hasGate() const {
    return findType<GrownUpGate>() != nullptr;
}

void GameHarness::passGate() {
    if (!hasGate()) throw std::logic_error("no grown-ups' gate is open");
    press(GrownUpGate::kRingCentre);
    // The touch stays down while virtual time passes; the two extra frames carry the hold past its
    // threshold before the release.
    wait(GrownUpGate::kHoldSeconds + 2 * kFrame);
    release(GrownUpGate::kRingCentre);
}

// Use one at a time: the destructor sets the observer to null and does not put back an earlier
// one.
MissingAssets::MissingAssets() {
    engine::FileSystem::instance().setMissObserver(
        [this](std::string_view name) { names_.emplace(name); });
}

MissingAssets::~MissingAssets() {
    engine::FileSystem::instance().setMissObserver(nullptr);
}

}  // namespace game_test

// The road's table of levels and its driver.
#include "Road.h"

#include "BaraatRingPlay.h"
#include "DressupPlay.h"
#include "HaldiPlay.h"
#include "MehndiPlay.h"

#include "core/Globals.h"
#include "main/SceneName.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <harness/Recorders.h>

#include <algorithm>
#include <set>

namespace road {

using game_test::GameHarness;

namespace {

// Played once for each finished level, so its count is how the road measures progress.
constexpr const char* kCelebration = "Level_Complete_Done.mp3";
constexpr double kMenuSettle = 1;      // the home screen's buttons slide in; menus arm their taps
constexpr double kFinaleSettle = 1.5;  // the wedding's banner, praise and shimmer
// The longest allowed wait for a scene. It has to exceed the sum of these parts, or a slow but
// correct switch would be reported as a fault.
constexpr double kHopLimit = 6;  // the loading scene's 4 s, its interstitial, a button's pulse
// Has to match the last row of kLevels: it decides which level leads on to the wedding and where
// the road returns to the sub-levels.
constexpr int kLastLevel = 12;

// The table holds functions that take the harness alone, so the limb is fixed here.
void footMehndi(GameHarness& game) {
    mehndi_test::playLevel(game, false);
}
void handMehndi(GameHarness& game) {
    mehndi_test::playLevel(game, true);
}

// clang-format off
const std::vector<Level> kLevels = {
    // level  stage              scene             settle  moves
    {1,  "haldi",            "HaldiMaker",       0.5,  haldi_test::playLevel},
    {2,  "foot mehndi",      "MehndiSelection",  0.1,  footMehndi},
    {3,  "hand mehndi",      "MehndiSelection",  0.1,  handMehndi},
    {4,  "makeup",           "MakeUp",           3.1,  dressup_test::playMakeUp},
    {5,  "bride's dress",    "GirlDressup",      2.0,  dressup_test::dressBride},
    {6,  "groom's dress",    "BoyDressup",       2.0,  dressup_test::dressGroom},
    {7,  "mandap",           "MandapDecoration", 0.6,  ceremony_test::decorateMandap},
    {8,  "baraat",           "BaratView",        0.1,  ceremony_test::playBaraat},
    {9,  "rites",            "Vivah",            0.6,  ceremony_test::performRites},
    {10, "ring game",        "RingFind",         0.1,  ceremony_test::playRingGame},
    {11, "reception",        "Reception",        2.0,  dressup_test::dressStage},
    {12, "photo shoot",      "PhotoShoot",       2.0,  dressup_test::takePhotos},
};
// clang-format on

int celebrations(const GameHarness& game) {
    return game.audio.timesPlayed(kCelebration);
}

// Steps until the scene runs; false when it has not come within the limit.
bool reach(GameHarness& game, const std::string& scene, double limit = kHopLimit) {
    // The scene is checked before each step, so one that already runs costs no frame, and once
    // more after the last step. For 6 seconds the game steps frame by frame until the name
    // matches.
    for (double t = 0; t < limit; t += harness::Harness::kFrame) {
        if (game.sceneName() == scene) return true;
        game.step();
    }
    return game.sceneName() == scene;
}

// Sub-level 2, level 3 gives "2LevelL3.png".
std::string pictureName(int subLevel, int level) {
    return std::to_string(subLevel) + "LevelL" + std::to_string(level) + ".png";
}

// What the run has seen go wrong.
class Faults {
public:
    // Watches every scene switch for as long as this object lives. The callback holds this, which
    // is why the destructor takes the observer away and the class cannot be copied.
    Faults() {
        // Looked at when the next frame starts: the switch's frame has freed what nothing draws.
        engine::Director::instance().setSceneObserver([this](engine::Scene* scene) {
            // Runs once, with no delay and no repeat. The scene's name is taken now and stored by
            // value, so the later look does not depend on the scene pointer.
            engine::Director::instance().scheduler().schedule(
                nullptr, "road textures",
                [this, name = sceneLayerName(scene)](float) { findUnusedTextures(name); }, 0, 0);
        });
    }
    ~Faults() { engine::Director::instance().setSceneObserver(nullptr); }
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

    void add(std::string fault) { faults_.push_back(std::move(fault)); }
    // Joins the faults added by hand with what the members gathered by themselves. It copies the
    // list first, so calling it changes nothing and it can be called at any point of the run.
    std::vector<std::string> all() const {
        std::vector<std::string> out = faults_;
        for (const auto& name : missing_.names()) out.push_back("no folder holds \"" + name + "\"");
        for (const auto& line : warnings_.lines) out.push_back("warning: " + line);
        for (const auto& texture : unused_) out.push_back("nothing draws " + texture);
        return out;
    }

private:
    // A reference count of 1 means that the cache alone still holds the texture. The set keeps one
    // entry for each texture and scene, however often the road passes through that scene.
    void findUnusedTextures(const std::string& scene) {
        const engine::TextureCache& cache = engine::TextureCache::instance();
        for (const std::string& name : cache.fileNames()) {
            const engine::Texture* texture = cache.find(name);
            if (texture && texture->referenceCount() == 1) {
                unused_.insert("\"" + name + "\" after the switch to " + scene);
            }
        }
    }

    std::vector<std::string> faults_;
    game_test::MissingAssets missing_;
    harness::LogCapture warnings_;
    std::set<std::string> unused_;  // cached textures only the cache holds
};

// After level 12's next button: the wedding's celebration, then its own next button.
bool celebrateWedding(GameHarness& game, const std::string& where, Faults& faults) {
    // Level 12 is the only one whose next button leads here, and the caller then waits for the
    // sub-levels.
    if (!reach(game, "WeddingComplete")) {
        faults.add(where + "next led to " + game.sceneName());
        return false;
    }
    game.wait(kFinaleSettle);
    game.tapSprite("uiNext.png");
    return true;
}

// From the level book on the level's pair of pages: the level, played to its next button, and
// the next button. False when the road cannot go on.
bool playLevel(GameHarness& game, int subLevel, const Level& level, int completed,
               const Finished& finished, Faults& faults) {
    // Put in front of each fault of this level, so that a failed run tells where on the road it
    // happened.
    const std::string where = "sub-level " + std::to_string(subLevel) + ", level " +
                              std::to_string(level.level) + " (" + level.stage + "): ";
    game.tapSprite(pictureName(subLevel, level.level));
    if (!reach(game, level.scene)) {
        faults.add(where + "the book did not open " + level.scene + " but " + game.sceneName());
        return false;
    }
    // The scene runs before its entrance is over; the table gives each level the time it needs
    // before the first touch.
    game.wait(level.settle);
    level.play(game);
    // The count runs over the whole road: at level 3, with 2 completed, it must be 3. A wrong
    // count is noted and the road goes on, so one extra celebration also shows up at the levels
    // after it.
    if (celebrations(game) != completed + 1) {
        faults.add(where + "celebrated " + std::to_string(celebrations(game) - completed) +
                   " times");
    }
    engine::Sprite* next = game.sprite("uiNext.png");
    // The button may exist at scale 0 before it is shown, so finding it is not enough. Without it
    // there is no way on, and the road ends here.
    if (!next || next->scaleX() <= 0) {
        faults.add(where + "the next button does not show");
        return false;
    }
    // Called while the finished level is still on the screen, before the next button leaves it.
    // The callback may be empty.
    if (finished) finished(level);
    game.tapSprite("uiNext.png");
    const bool last = level.level == kLastLevel;
    if (last && !celebrateWedding(game, where, faults)) return false;
    if (!reach(game, last ? "SubLevel" : "LevelScreen")) {
        faults.add(where + "next led to " + game.sceneName());
        return false;
    }
    // After level 3 ViewNo must be 4, and after level 12 it starts again at 1. A wrong value is
    // noted but does not stop the road.
    const int expected = last ? 1 : level.level + 1;
    if (ViewNo != expected) faults.add(where + "next set ViewNo " + std::to_string(ViewNo));
    return true;
}

}  // namespace

// A reference to the fixed table, valid for the whole run, in the order in which play() goes
// through it.
const std::vector<Level>& levels() {
    return kLevels;
}

// Faults is made before the launch so that its observer and recorders also cover the first scenes.
// An empty result means that the whole road was walked without a fault.
std::vector<std::string> play(GameHarness& game, int subLevel, const Finished& finished) {
    Faults faults;
    game.launch();
    struct Menu {
        const char* scene;
        std::string button;  // what leads there
    };
    // Each row names a scene and the button that leads to it. The launch itself leads to the
    // first, so its button is empty and nothing is tapped.
    const Menu menus[] = {{"MainScreen", ""},
                          {"SubLevel", "HomePlay.png"},
                          {"LevelScreen", "Sub" + std::to_string(subLevel) + ".png"}};
    for (const Menu& menu : menus) {
        if (!menu.button.empty()) game.tapSprite(menu.button);
        if (!reach(game, menu.scene)) {
            faults.add(std::string("the road did not reach ") + menu.scene + " but " +
                       game.sceneName());
            return faults.all();
        }
        game.wait(kMenuSettle);
    }
    int completed = 0;
    for (const Level& level : kLevels) {
        // A level that stops the road is not counted as completed, and the levels after it are not
        // tried.
        if (!playLevel(game, subLevel, level, completed, finished, faults)) break;
        ++completed;
        game.wait(kMenuSettle);
    }
    // Catches a celebration that came after a level's own check, such as one during the wedding.
    // If level 5 celebrates but shows no next button, this adds a second fault: 5 celebrations for
    // 4 levels.
    if (celebrations(game) != completed) {
        faults.add("the road celebrated " + std::to_string(celebrations(game)) + " times for " +
                   std::to_string(completed) + " levels");
    }
    return faults.all();
}

}  // namespace road

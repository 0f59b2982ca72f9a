// Broken assets: every scene of the route table (and each hand-over scene), with one of the files
// it loads missing or corrupt in turn, still builds and takes a few seconds of input without a
// crash, and says what is wrong with that file in one warning. The files are sampled per scene by
// a fixed seed, one of each kind the scene loads and a few more, in an asset tree of links to the
// generated files where the file under test is removed or replaced.
#include "core/Globals.h"
#include "core/ScreenMetrics.h"
#include "core/SpokenLine.h"
#include "main/Routes.h"

#include <engine/FileSystem.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/ParticleSystem.h>
#include <engine/Random.h>
#include <engine/Scene.h>
#include <engine/SkeletonCache.h>
#include <game/GameHarness.h>
#include <sdl/SdlAudio.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using game_test::GameHarness;

namespace {

constexpr int kExtraNamesPerScene = 2;  // beyond one of each kind
constexpr std::uint32_t kSampleSeed = 21;

struct SceneUnderTest {
    std::string label;
    int level;
    engine::Scene* (*create)();
    void (*beforeBuilding)();
};

std::vector<SceneUnderTest> scenesUnderTest() {
    std::vector<SceneUnderTest> scenes;
    for (const Route& r : gameRoutes()) {
        scenes.push_back(
            {"code " + std::to_string(r.code), r.code, r.createScene, r.beforeBuilding});
    }
    for (std::size_t i = 0; const HandOver& h : gameHandOvers()) {
        scenes.push_back({"hand-over " + std::to_string(++i) + ", level " + std::to_string(h.level),
                          h.level, h.createScene, h.beforeBuilding});
    }
    return scenes;
}

// A few seconds of input away from the corner buttons: taps over the picture and the panels,
// drags from the panels onto the picture.
void playAWhile(GameHarness& game) {
    const engine::Vec2 taps[] = {{512, 384}, {120, 400}, {900, 400}, {512, 120}, {300, 600}};
    for (const auto& at : taps) {
        game.tap(at);
        game.wait(0.3);
    }
    game.drag({100, 400}, {512, 384}, 12);
    game.drag({930, 300}, {480, 420}, 12);
    game.wait(2.5);
}

void prepare(const SceneUnderTest& scene, int sub) {
    SubNo = sub;
    ViewNo = std::clamp(scene.level, 1, 12);
    isMainScreen = scene.level == 100;
    forgetSpokenLines();  // each build as on a fresh launch, when the scene says its line
    if (scene.beforeBuilding) scene.beforeBuilding();
}

// An asset tree of links to the generated files, where one file at a time can be broken.
class LinkedAssets {
public:
    LinkedAssets() {
        char folder[] = "/tmp/scene-faults-XXXXXX";
        root_ = mkdtemp(folder) ? folder : "";
        const fs::path source = GAME_TEST_ASSET_ROOT;
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            const fs::path to = root_ / fs::relative(entry.path(), source);
            if (entry.is_directory()) {
                fs::create_directories(to);
            } else {
                fs::create_symlink(entry.path(), to);
            }
        }
    }
    ~LinkedAssets() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& root() const { return root_; }

    // Where the game finds `name`, relative to the tree; empty when no folder holds it.
    fs::path locate(const std::string& name) const {
        for (const char* folder : {"", "Resources"}) {
            if (fs::exists(fs::path(GAME_TEST_ASSET_ROOT) / folder / name))
                return fs::path(folder) / name;
        }
        for (const char* folder : kAssetFolders) {
            if (fs::exists(fs::path(GAME_TEST_ASSET_ROOT) / folder / name))
                return fs::path(folder) / name;
        }
        return {};
    }
    // Removes the file, or replaces it by `bytes`; restore() puts the link back.
    void breakFile(const fs::path& relative, const std::string* bytes) {
        broken_ = relative;
        fs::remove(root_ / relative);
        if (bytes) std::ofstream(root_ / relative, std::ios::binary) << *bytes;
    }
    void restore() {
        fs::remove(root_ / broken_);
        fs::create_symlink(fs::path(GAME_TEST_ASSET_ROOT) / broken_, root_ / broken_);
    }

private:
    fs::path root_;
    fs::path broken_;
};

// What a corrupt file of this kind looks like: an image cut short, garbage text, an empty sound.
std::string corrupted(const fs::path& real) {
    const std::string kind = real.extension().string();
    std::ifstream in(real, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (kind == ".png") return bytes.substr(0, bytes.size() / 3);
    // A JPEG or a font cut short still opens (missing rows come out grey, missing glyphs blank):
    // scramble those instead.
    if (kind == ".jpg" || kind == ".ttf") return std::string(bytes.size() / 3, '\x5a');
    if (kind == ".mp3") return {};
    if (kind == ".json")
        return "{\"skeleton\": {\"spine\": 3, \"bones\": [{\"name\": 7, \"parent\": ";
    if (kind == ".plist")
        return "<?xml version=\"1.0\"?><plist><dict><key>maxParticles</key><real>1e40";
    return "page.png\nsize: -4,x\nformat: \x01\x02\xff\nregion\n  rotate: maybe\n  xy: 9999999999, "
           "-\n";
}

// The engine's stores of parsed files: each case reads its files afresh.
void forgetLoadedFiles() {
    engine::SkeletonCache::instance().reset();
    engine::ParticleSystem::purgeDefinitions();
    engine::Label::purgeFonts();
}

// The asset names the scene asks for while it builds and plays: in a tree with no files at all
// every request is a miss the observer hears.
std::set<std::string> namesAskedFor(const SceneUnderTest& scene, int sub) {
    char folder[] = "/tmp/scene-faults-empty-XXXXXX";
    const std::string empty = mkdtemp(folder) ? folder : "";
    std::set<std::string> names;
    {
        GameHarness game;
        engine::SdlAudio sdlAudio;
        auto harnessAudio =
            engine::AudioEngine::install(std::make_unique<engine::RecordingAudio>(&sdlAudio));
        prepare(scene, sub);
        auto& files = engine::FileSystem::instance();
        files.setAssetRoot(empty);
        const auto quiet = engine::setLogSink([](engine::LogLevel, std::string_view) {});
        {
            game_test::MissingAssets missing;
            game.run(scene.create());
            playAWhile(game);
            names = missing.names();
        }
        engine::Director::instance().reset();
        engine::AudioEngine::install(std::move(harnessAudio));
        engine::setLogSink(quiet);
    }
    fs::remove_all(empty);
    forgetLoadedFiles();
    // A skeleton whose atlas is missing is never read further: its "name.json" and the atlas
    // page "name.png" go with "name.atlas".
    for (const std::string& name : std::set<std::string>(names)) {
        const fs::path path(name);
        if (path.extension() != ".atlas") continue;
        for (const char* kind : {".json", ".png"})
            names.insert(fs::path(path).replace_extension(kind).string());
    }
    return names;
}

// One name of each kind, then a few more, by the fixed seed.
std::vector<std::string> sample(const std::vector<std::string>& names, engine::Random& random) {
    std::map<std::string, std::vector<std::string>> byKind;
    for (const auto& name : names) byKind[fs::path(name).extension().string()].push_back(name);
    std::vector<std::string> picked;
    for (auto& [kind, list] : byKind)
        picked.push_back(list[random.below(static_cast<std::uint32_t>(list.size()))]);
    for (int i = 0; i < kExtraNamesPerScene && !names.empty(); ++i) {
        const std::string& name = names[random.below(static_cast<std::uint32_t>(names.size()))];
        if (std::find(picked.begin(), picked.end(), name) == picked.end()) picked.push_back(name);
    }
    return picked;
}

class SceneFaults : public testing::TestWithParam<std::size_t> {};

TEST_P(SceneFaults, EachFileMissingOrCorruptGivesOneWarningAndTheSceneStillPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const SceneUnderTest scene = scenesUnderTest()[GetParam()];
    engine::Random random(kSampleSeed + static_cast<std::uint32_t>(GetParam()));
    const int sub = 1 + static_cast<int>(random.below(4));
    LinkedAssets assets;
    std::vector<std::string> present;
    for (const auto& name : namesAskedFor(scene, sub)) {
        if (!assets.locate(name).empty()) present.push_back(name);
    }
    ASSERT_FALSE(present.empty()) << scene.label << " loads no generated file";
    for (const std::string& name : sample(present, random)) {
        const fs::path relative = assets.locate(name);
        for (const bool corrupt : {false, true}) {
            SCOPED_TRACE(testing::Message() << scene.label << ", sub-level " << sub << ": \""
                                            << name << "\" " << (corrupt ? "corrupt" : "missing"));
            const std::string bytes = corrupted(fs::path(GAME_TEST_ASSET_ROOT) / relative);
            assets.breakFile(relative, corrupt ? &bytes : nullptr);
            std::vector<std::string> warnings;
            {
                GameHarness game;
                // Real decoding, so that a broken sound is found out as on a device.
                engine::SdlAudio sdlAudio;
                auto harnessAudio = engine::AudioEngine::install(
                    std::make_unique<engine::RecordingAudio>(&sdlAudio));
                prepare(scene, sub);
                engine::FileSystem::instance().setAssetRoot(assets.root().string());
                const auto previous =
                    engine::setLogSink([&](engine::LogLevel level, std::string_view text) {
                        if (level >= engine::LogLevel::Warning &&
                            text.find(name) != std::string_view::npos) {
                            warnings.emplace_back(text);
                        }
                    });
                game.run(scene.create());
                playAWhile(game);
                EXPECT_NE(game.layer(), game.scene()) << "the scene built its layer";
                engine::Director::instance().reset();
                engine::AudioEngine::install(std::move(harnessAudio));
                engine::setLogSink(previous);
            }
            forgetLoadedFiles();
            assets.restore();
            EXPECT_EQ(warnings.size(), 1u) << [&] {
                std::string all;
                for (const auto& w : warnings) all += "\n  " + w;
                return all;
            }();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, SceneFaults, testing::Range<std::size_t>(0, scenesUnderTest().size()),
    [](const testing::TestParamInfo<std::size_t>& param) {
        std::string label = scenesUnderTest()[param.param].label;
        std::replace_if(
            label.begin(), label.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return label;
    });

}  // namespace

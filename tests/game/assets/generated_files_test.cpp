// Every generated asset loads through the engine the way the game loads it, the tree and the
// catalogue list the same files, and the skeletons carry the animations and slots the scenes name.
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/Label.h>
#include <engine/ParticleSystem.h>
#include <engine/Skeleton.h>
#include <engine/SkeletonData.h>
#include <game/GameHarness.h>
#include <sdl/SdlAudio.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = GAME_TEST_ASSET_ROOT;

// Returns the listed paths, relative to the root, in file order and with repeats kept. If the list
// cannot be opened the result is empty, which the size check in the tree test reports.
std::vector<std::string> catalogue() {
    std::vector<std::string> names;
    std::ifstream in(kRoot / "catalogue.txt");
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

// The test framework builds a new fixture for each test, so the harness exists before the test
// body starts and outlives the body's locals, such as the audio engine below.
class GeneratedFiles : public ::testing::Test {
protected:
    game_test::GameHarness game;  // the game's search paths, image and font decoding
};

TEST_F(GeneratedFiles, TreeAndCatalogueListTheSameFiles) {
    const auto listed = catalogue();
    // Stops here on a missing or truncated list, before the comparisons report every file on disk
    // as not catalogued.
    ASSERT_GT(listed.size(), 1000u);
    const std::set<std::string> inCatalogue(listed.begin(), listed.end());
    std::set<std::string> onDisk;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot)) {
        if (!entry.is_regular_file()) continue;
        // Forward slashes on every platform, to match the way the paths are compared with the
        // catalogue's lines.
        const std::string relative = fs::relative(entry.path(), kRoot).generic_string();
        // The list does not name itself. The dot test looks at the start of the whole relative
        // path, so it skips hidden entries at the top of the tree but not a hidden file inside a
        // visible folder.
        if (relative != "catalogue.txt" && !relative.starts_with(".")) onDisk.insert(relative);
    }
    for (const auto& name : inCatalogue) EXPECT_TRUE(onDisk.contains(name)) << "missing " << name;
    for (const auto& name : onDisk)
        EXPECT_TRUE(inCatalogue.contains(name)) << "not catalogued " << name;
    std::set<std::string> bare;
    // Walks the list and not the set, so a path listed twice fails here too. Files are requested
    // by bare name, so "a/x.png" and "b/x.png" would both be asked for as "x.png"; the second
    // insert returns false and is reported.
    for (const auto& name : listed) {
        EXPECT_TRUE(bare.insert(fs::path(name).filename().string()).second)
            << "in two folders: " << name;
    }
}

TEST_F(GeneratedFiles, EveryFileLoadsThroughTheEngine) {
    engine::SdlAudio audio;
    auto& files = engine::FileSystem::instance();
    for (const auto& relative : catalogue()) {
        SCOPED_TRACE(relative);
        // Dropping the folder makes each load depend on the search paths the harness set up.
        const std::string name = fs::path(relative).filename().string();
        const std::string ext = fs::path(name).extension().string();
        if (ext == ".png" || ext == ".jpg") {
            const auto bytes = files.readBytes(name);
            // Fatal because the next line dereferences the bytes; the same holds for the decoded
            // image below.
            ASSERT_TRUE(bytes);
            const auto image = engine::ImageCodec::instance()->decode(*bytes);
            ASSERT_TRUE(image);
            EXPECT_GT(image->width, 0);
        } else if (ext == ".mp3") {
            const engine::EffectId id = audio.playEffect(name, false, 1, 0, 0);
            EXPECT_NE(id, 0u);
            // Stopped and unloaded before the next file, so the loop does not gather playing
            // effects.
            audio.stopEffect(id);
            audio.unloadEffect(name);
        } else if (ext == ".plist") {
            auto* particles = engine::ParticleSystem::create({.file = name});
            EXPECT_NE(particles->definition(), nullptr);
            EXPECT_NE(particles->texture(), nullptr);
        } else if (ext == ".json") {
            // "dhol1.json" is paired with "dhol1.atlas". Atlas files have no branch of their own:
            // they are exercised only through the skeleton of the same name.
            const std::string atlas = fs::path(name).replace_extension(".atlas").string();
            auto* skeleton = engine::Skeleton::create({.json = name, .atlas = atlas});
            EXPECT_TRUE(skeleton->isLoaded());
        } else if (ext == ".ttf") {
            // The 13 characters at size 50 must come out wider than 100 units, so a font that
            // opens but gives its glyphs almost no width fails as well.
            auto* label =
                engine::Label::create({.text = "Loading Ad...", .font = name, .fontSize = 50});
            EXPECT_TRUE(label->hasFont());
            EXPECT_GT(label->contentSize().width, 100);
        }
    }
    // No frames run in this test, so the pool holding the nodes made in the loop is drained by
    // hand.
    engine::AutoreleasePool::instance().drain();
}

TEST_F(GeneratedFiles, SkeletonsHaveTheAnimationsAndSlotsTheScenesName) {
    // The skeleton is a name without extension; the loop below adds ".json" and ".atlas" to it. An
    // empty slot list means that only the animations are checked.
    struct Need {
        std::string skeleton;
        std::vector<std::string> animations;
        std::vector<std::string> slots;
    };
    std::vector<Need> needs = {
        {"dhol1", {"idle", "animation 2"}, {}},
        {"dhol2", {"idle", "animation 2"}, {}},
        {"dhol3", {"idle", "animation 2"}, {}},
        {"mandap", {"animation", "eb"}, {"5", "20", "21", "23"}},
        {"barat_swagat", {"Idle", "Tap"}, {}},
        {"RingSearch", {"animation", "eb", "cheer"}, {}},
        {"reception", {"animation", "eb"}, {}},
    };
    // The photo-shoot poses: first and second animation of each.
    const char* poses[10][2] = {{"animation", "animation2"}, {"animation", "animation2"},
                                {"animation2", "eb"},        {"animation", "animation2"},
                                {"animation", "eb"},         {"animation", "eb"},
                                {"animation", "eb2"},        {"animation", "eb"},
                                {"animation", "eb"},         {"animation", "eb"}};
    // Files count from 1 and rows from 0: photoCouple3 takes poses[2], which is "animation2" and
    // "eb".
    for (int p = 1; p <= 10; ++p) {
        needs.push_back(
            {"photoCouple" + std::to_string(p), {poses[p - 1][0], poses[p - 1][1]}, {}});
    }
    for (const Need& need : needs) {
        SCOPED_TRACE(need.skeleton);
        auto* skeleton = engine::Skeleton::create(
            {.json = need.skeleton + ".json", .atlas = need.skeleton + ".atlas"});
        // Fatal, since the lookups below need a loaded skeleton.
        ASSERT_TRUE(skeleton->isLoaded());
        for (const auto& a : need.animations) {
            EXPECT_NE(skeleton->findAnimation(a), nullptr) << "animation " << a;
            // An animation that exists but has no length would pass the lookup above, so its
            // duration is checked separately.
            EXPECT_GT(skeleton->animationDuration(a), 0) << "animation " << a;
        }
        for (const auto& s : need.slots) EXPECT_NE(skeleton->findSlot(s), nullptr) << "slot " << s;
    }
    engine::AutoreleasePool::instance().drain();
}

}  // namespace

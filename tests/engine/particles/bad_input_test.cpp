// Unusable particle files and textures: the system is still made, draws nothing, says so once
// naming the file, survives stop and reset, and an auto-removing one does not linger.
#include <engine/ParticleSystem.h>

#include <engine/FileSystem.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "ParticleFixture.h"

using namespace engine;
using namespace particletest;

namespace {

// Feeds one table of broken inputs through the fixture's running scene and checks what is drawn,
// simulated and logged for each. Every row is written under the same name, so each pass first
// drops the parsed definitions and the file cache; otherwise a later row could be answered from an
// earlier one. The simulates flag divides the table: the first test runs every row and checks its
// outcome against the flag, while the second takes just the rows without usable settings.
constexpr const char* kBroken = "Broken.plist";

struct Case {
    const char* what;
    std::optional<std::string> content;  // nullopt: no such file
    bool simulates;                      // the settings are fine, only the texture failed
    std::size_t warnings = 1;
};

// Names an image that does not exist, so the embedded data is the only possible source; the
// spark.png named by complete() is really present in the fixture's folder.
std::string withTexture(const std::string& imageData) {
    return Plist::complete()
        .string("textureFileName", "absent.png")
        .string("textureImageData", imageData)
        .xml();
}

std::vector<Case> cases() {
    const std::vector<std::uint8_t> notAnImage{'h', 'e', 'l', 'l', 'o', ' ',
                                               'w', 'o', 'r', 'l', 'd'};
    // All eight signature bytes are right, but the three zeros after them are fewer than the four
    // bytes of a chunk length, so the data starts like a PNG and then fails to decode.
    const std::vector<std::uint8_t> fakePng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0};
    std::vector<std::uint8_t> cutGzip = compressed(fakePng, Wrapping::Gzip);
    // Halving cuts off the checksum and length gzip keeps in its last eight bytes; the base64
    // stays valid, so the failure comes from decompression.
    cutGzip.resize(cutGzip.size() / 2);
    return {
        {"missing file", std::nullopt, false},
        {"empty file", "", false},
        {"malformed XML", "<plist><dict><key>maxParticles</key><integer>5</integer>", false},
        {"binary plist", std::string("bplist00\x01\x02", 10), false},
        {"no maxParticles", Plist::complete().erase("maxParticles").xml(), false},
        {"malformed number", Plist::complete().set("speed", "<real>1,5</real>").xml(), false},
        {"bad base64", withTexture("H4sI*not base64*"), true},
        {"bad gzip", withTexture(base64(cutGzip)), true},
        {"gzip of something that is no image",
         withTexture(base64(compressed(notAnImage, Wrapping::Gzip))), true},
        {"PNG signature, broken image", withTexture(base64(compressed(fakePng, Wrapping::Gzip))),
         true},
        // The file system names the missing image, the system names the plist.
        {"named image missing, nothing embedded",
         Plist::complete().string("textureFileName", "absent.png").xml(), true, 2},
    };
}

using BadInputTest = ParticleTest;

TEST_F(BadInputTest, UnusableFileDrawsNothingAndWarnsOnceNamingIt) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        ParticleSystem::purgeDefinitions();
        FileSystem::instance().purgeCache();
        if (c.content) assets.writeBytes(kBroken, *c.content);
        LogCapture warnings;
        ParticleSystem* system = ParticleSystem::create({.file = kBroken});
        ASSERT_NE(system, nullptr);
        system->setPosition(kEmitterAt);
        layer->addChild(system);
        h.wait(0.5);
        EXPECT_TRUE(recorder.calls.empty());
        // Both sides are booleans: rows with good settings must have live particles although
        // nothing is drawn, the others must have none.
        EXPECT_EQ(system->particleCount() > 0, c.simulates);
        system->stopSystem();
        system->resetSystem();
        h.wait(0.5);
        EXPECT_TRUE(recorder.calls.empty());
        // Made again from the same name: nothing new to say.
        ParticleSystem::create({.file = kBroken});

        // Counted apart from the total: the row with the missing image logs two lines, of which
        // one names the plist.
        std::size_t naming = 0;
        for (const std::string& line : warnings.lines) {
            naming += line.find(kBroken) != std::string::npos ? 1u : 0u;
        }
        EXPECT_EQ(naming, 1u) << warnings.joined();
        EXPECT_EQ(warnings.lines.size(), c.warnings) << warnings.joined();
        system->removeFromParent();
        if (c.content) std::filesystem::remove(assets.path() / kBroken);
    }
}

TEST_F(BadInputTest, AutoRemovingSystemOfAnUnusableFileLeavesAtOnce) {
    for (const Case& c : cases()) {
        if (c.simulates) continue;  // those finish as their settings say
        SCOPED_TRACE(c.what);
        ParticleSystem::purgeDefinitions();
        FileSystem::instance().purgeCache();
        if (c.content) assets.writeBytes(kBroken, *c.content);
        LogCapture quiet;
        // The reference keeps the system alive after the scene lets go of it, so parent() can
        // still be read.
        RefPtr<ParticleSystem> system =
            ParticleSystem::create({.file = kBroken, .autoRemove = true});
        layer->addChild(system.get());
        EXPECT_TRUE(system->isFinished());
        h.step();
        EXPECT_EQ(system->parent(), nullptr);
        if (c.content) std::filesystem::remove(assets.path() / kBroken);
    }
}

}  // namespace

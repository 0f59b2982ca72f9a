// Where particle textures come from: the named image first, else the embedded one in any of its
// wrappings, found beside the plist, and shared by every system of a file.
#include <engine/ParticleSystem.h>
#include <engine/TextureCache.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "ParticleFixture.h"

using namespace engine;
using namespace particletest;

namespace {

// Creates systems from plists that name an image, embed one, or do both, and checks which texture
// they end up with. The candidates differ in size, so the width and height of a texture tell where
// it came from. Parsed definitions and textures are cached separately, so the loops empty both
// before each case, while the sharing test empties them one at a time to show what each keeps.
constexpr Color4B kTeal{10, 200, 180, 255};

// A 3 x 5 teal image, unlike the 4 x 4 white "spark.png".
Image embeddedImage() {
    return Image::filled(3, 5, kTeal);
}

// A missing texture counts as no match, so a failed load fails the expectation instead of crashing
// the test.
bool isEmbedded(const Texture* texture) {
    return texture != nullptr && texture->pixelWidth() == 3 && texture->pixelHeight() == 5;
}

bool isSparkFile(const Texture* texture) {
    return texture != nullptr && texture->pixelWidth() == 4 && texture->pixelHeight() == 4;
}

using TextureTest = ParticleTest;

TEST_F(TextureTest, EmbeddedImageDecodesFromEveryWrapping) {
    struct Case {
        const char* what;
        Wrapping wrapping;
        std::size_t lineLength;
    };
    const Case cases[] = {
        {"gzip", Wrapping::Gzip, 0},
        {"zlib", Wrapping::Zlib, 0},
        {"uncompressed", Wrapping::None, 0},
        {"gzip with line breaks", Wrapping::Gzip, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem::purgeDefinitions();
        TextureCache::instance().reset();
        LogCapture warnings;
        const ParticleSystem* system = make(
            Plist::complete()
                .erase("textureFileName")
                .string("textureImageData", embedded(embeddedImage(), c.wrapping, c.lineLength)));
        ASSERT_TRUE(isEmbedded(system->texture()));
        EXPECT_EQ(system->texture()->pendingPixels().at(0, 0), kTeal) << "one colour: one texel";
        EXPECT_TRUE(warnings.lines.empty()) << warnings.joined();
    }
}

TEST_F(TextureTest, NamedImageComesFirstAndEmbeddedOneStandsIn) {
    assets.writeBytes("broken.png", "not an image");
    struct Case {
        const char* what;
        const char* fileName;  // null: no textureFileName key
        bool embeddedGood;
        bool expectEmbedded;
        std::size_t warnings;
    };
    const Case cases[] = {
        {"file present", "spark.png", true, false, 0},
        {"file missing", "absent.png", true, true, 0},
        {"file unreadable", "broken.png", true, true, 1},  // the texture cache names it
        {"no file name", nullptr, true, true, 0},
        {"file present, embedded corrupt", "spark.png", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem::purgeDefinitions();
        TextureCache::instance().reset();
        Plist plist =
            Plist::complete()
                .erase("textureFileName")
                .string("textureImageData", c.embeddedGood ? embedded(embeddedImage()) : "%%%");
        if (c.fileName) plist.string("textureFileName", c.fileName);
        LogCapture warnings;
        const ParticleSystem* system = make(plist);
        EXPECT_TRUE(c.expectEmbedded ? isEmbedded(system->texture())
                                     : isSparkFile(system->texture()));
        EXPECT_EQ(warnings.lines.size(), c.warnings) << warnings.joined();
    }
}

TEST_F(TextureTest, TextureNameIsTakenFromThePlistsFolder) {
    std::filesystem::create_directories(assets.path() / "fx");
    // This image has the same name as the 4 x 4 one but is 2 x 2, so the width tells which folder
    // was searched.
    assets.writePng("fx/spark.png", Image::filled(2, 2, kTeal));
    const ParticleSystem* system = make(Plist::complete(), false, "fx/Glow.plist");
    ASSERT_NE(system->texture(), nullptr);
    EXPECT_EQ(system->texture()->pixelWidth(), 2);
}

TEST_F(TextureTest, SystemsOfOneFileShareItsDefinitionAndTexture) {
    const Plist plist = Plist::complete()
                            .erase("textureFileName")
                            .string("textureImageData", embedded(embeddedImage()));
    const ParticleSystem* first = make(plist);
    // Parsed once: a later change to the file is not seen until the definitions are purged.
    assets.writeBytes("Test.plist", Plist(plist).integer("maxParticles", 3).xml());
    const auto* second = ParticleSystem::create({.file = "Test.plist"});
    EXPECT_EQ(second->definition(), first->definition());
    EXPECT_EQ(second->texture(), first->texture());
    EXPECT_EQ(second->definition()->maxParticles, 10);

    // The embedded image is decoded again after the texture cache lets it go.
    TextureCache::instance().purge();
    const auto* third = ParticleSystem::create({.file = "Test.plist"});
    EXPECT_TRUE(isEmbedded(third->texture()));

    ParticleSystem::purgeDefinitions();
    const auto* fresh = ParticleSystem::create({.file = "Test.plist"});
    ASSERT_NE(fresh->definition(), nullptr);
    EXPECT_EQ(fresh->definition()->maxParticles, 3);
    EXPECT_EQ(first->definition()->maxParticles, 10);  // live systems keep theirs
}

}  // namespace

// A spark stored trimmed (its 2 x 2 content at (1, 1) of a 4 x 4 canvas): each particle draws
// only that part, at the texels' place in the whole particle, with the stored texels whole.
TEST_F(TextureTest, TrimmedImageDrawsOnlyItsContentWhereTheWholeImageHasIt) {
    Image content = Image::filled(2, 2, kTeal);
    content.canvas = {4, 4, 1, 1};
    TextureCache::instance().add("spark.png", Texture::create(std::move(content), "spark.png"));
    start(Plist::complete().integer("maxParticles", 60).real("particleLifespan", 1));
    h.step(5);
    const auto quads = recorder.quads();
    ASSERT_FALSE(quads.empty());
    const Quad& q = quads.front();
    // The 8-point particle's middle half, texture coordinates 0 to 1 over the stored texels.
    EXPECT_NEAR(edge(q), 4, 1e-4);
    EXPECT_NEAR(q.corners[0].uv.x, 0, 1e-6);
    EXPECT_NEAR(q.corners[0].uv.y, 1, 1e-6);
    EXPECT_NEAR(q.corners[3].uv.x, 1, 1e-6);
    EXPECT_NEAR(q.corners[3].uv.y, 0, 1e-6);
    EXPECT_NEAR(q.corners[3].position.distance(q.corners[0].position), 4 * std::sqrt(2.0f), 1e-3);
}

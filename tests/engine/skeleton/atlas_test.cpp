// Atlas parsing in both field forms, region UVs, page loading and malformed atlases.
#include "SkeletonTestSupport.h"

#include <engine/Texture.h>
#include <engine/TextureCache.h>

namespace skeleton_test {
namespace {

using engine::AtlasRegion;
using engine::RefPtr;
using engine::SkeletonAtlas;
using engine::Vec2;

// The same two-page atlas in the legacy form, the current form (tabs, CRLF, header lines) and
// a mix of the two.
constexpr std::string_view kLegacy =
    "\nhero.png\nsize: 512,256\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    "head\n  rotate: false\n  xy: 2, 2\n  size: 120, 132\n  orig: 124, 136\n  offset: 2, 1\n"
    "  index: -1\narm\n  rotate: true\n  xy: 126, 2\n  size: 40, 90\n  orig: 40, 90\n"
    "  offset: 0, 0\n  index: -1\n\nextra.png\nsize: 64,64\nfolder/eye open\n  xy: 0, 0\n"
    "  size: 8, 8\n";
// Here bounds joins the legacy xy and size, and offsets joins offset and orig: "2, 1, 124, 136" is
// offset 2, 1 and original size 124, 136. A rotate of 90 means the same as true. The region "arm"
// has no offsets, so its original size must come from its bounds.
constexpr std::string_view kCurrent =
    "version: 4.1\r\nhero.png\r\n\tsize: 512, 256\r\n\tfilter: Linear, Linear\r\n"
    "\tpma: false\r\nhead\r\n\tbounds: 2, 2, 120, 132\r\n\toffsets: 2, 1, 124, 136\r\n"
    "arm\r\n\tbounds: 126, 2, 40, 90\r\n\trotate: 90\r\n\r\nextra.png\r\n\tsize: 64, 64\r\n"
    "folder/eye open\r\n\tbounds: 0, 0, 8, 8\r\n";
// Puts offsets before bounds and indents with spaces, tabs or a single blank, so neither field
// order nor indentation may matter. The empty line is what ends a page and makes the next name a
// page again, and the extra ones at the end must not start another.
constexpr std::string_view kMixed =
    "hero.png\nsize: 512, 256\nhead\n  offsets: 2, 1, 124, 136\n  bounds: 2, 2, 120, 132\n"
    "arm\n\txy: 126, 2\n\tsize: 40, 90\n\trotate: true\n\nextra.png\n size: 64, 64\n"
    "folder/eye open\n bounds: 0, 0, 8, 8\n\n\n";

TEST(SkeletonAtlasTest, LegacyCurrentAndMixedFormsGiveTheSameRecords) {
    for (const std::string_view text : {kLegacy, kCurrent, kMixed}) {
        SCOPED_TRACE(text);
        LogCapture warnings;
        RefPtr<SkeletonAtlas> atlas = SkeletonAtlas::parse(text, "hero.atlas");
        ASSERT_TRUE(atlas);
        // Fields that do not reach the records, such as filter, repeat and pma, have to pass
        // without a warning.
        EXPECT_TRUE(warnings.lines.empty()) << warnings.joined();
        ASSERT_EQ(atlas->pages().size(), 2u);
        EXPECT_EQ(atlas->pages()[0].file, "hero.png");
        EXPECT_EQ(atlas->pages()[0].width, 512);
        EXPECT_EQ(atlas->pages()[0].height, 256);
        EXPECT_EQ(atlas->pages()[1].file, "extra.png");
        ASSERT_EQ(atlas->regions().size(), 3u);

        const AtlasRegion* head = atlas->findRegion("head");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->page, 0);
        // Both sides deduce std::array<int, 4>, so the four fields are compared in one go and must
        // all be int.
        EXPECT_EQ((std::array{head->x, head->y, head->width, head->height}),
                  (std::array{2, 2, 120, 132}));
        EXPECT_EQ(
            (std::array{head->offsetX, head->offsetY, head->originalWidth, head->originalHeight}),
            (std::array{2, 1, 124, 136}));
        EXPECT_FALSE(head->rotated);

        const AtlasRegion* arm = atlas->findRegion("arm");
        ASSERT_NE(arm, nullptr);
        // The width and height of a rotated region stay those of the upright image, 40 x 90,
        // though it takes up 90 x 40 on the page.
        EXPECT_TRUE(arm->rotated);
        // Untrimmed: the original size is the stored size.
        EXPECT_EQ((std::array{arm->width, arm->height, arm->originalWidth, arm->originalHeight}),
                  (std::array{40, 90, 40, 90}));

        const AtlasRegion* eye = atlas->findRegion("folder/eye open");
        ASSERT_NE(eye, nullptr);
        // Regions belong to the page named last before them, here the second one.
        EXPECT_EQ(eye->page, 1);
    }
}

TEST(SkeletonAtlasTest, CornerUvsFollowThePackingRotation) {
    RefPtr<SkeletonAtlas> atlas = SkeletonAtlas::parse(kCurrent, "hero.atlas");
    ASSERT_TRUE(atlas);
    struct Case {
        const char* region;
        std::array<Vec2, 4> uvs;  // BL, TL, TR, BR of the original-orientation image
    };
    // "arm" starts at pixel 126, 2 and covers 90 x 40 on the page, so it ends at 126 + 90 = 216
    // and 2 + 40 = 42. Dividing by the page size 512 x 256 gives the UVs.
    const float u = 126.0f / 512, v = 2.0f / 256, u2 = 216.0f / 512, v2 = 42.0f / 256;
    // V grows downward from the top of the page, so the bottom corners of the upright "head" have
    // the larger v: (2 + 132) / 256.
    const Case cases[] = {
        {"head",
         {{{2.0f / 512, 134.0f / 256},
           {2.0f / 512, 2.0f / 256},
           {122.0f / 512, 2.0f / 256},
           {122.0f / 512, 134.0f / 256}}}},
        // Stored 90 x 40 from (126, 2): the image's top-left sits at the packed bottom-left.
        {"arm", {{{u2, v2}, {u, v2}, {u, v}, {u2, v}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        const std::array<Vec2, 4> uvs = atlas->cornerUvs(*atlas->findRegion(c.region));
        for (std::size_t i = 0; i < 4; ++i) expectNear(uvs[i], c.uvs[i], 1e-6f);
    }
}

TEST(SkeletonAtlasTest, RegionOutsideItsPageWarnsAndClampsUvs) {
    LogCapture warnings;
    // The region runs from x 8 to 24 on a page 16 wide. That is worth a warning but not a failure,
    // so the atlas is still returned.
    RefPtr<SkeletonAtlas> atlas =
        SkeletonAtlas::parse("p.png\nsize: 16, 16\nr\nbounds: 8, 8, 16, 4\n", "p.atlas");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("'r'"), std::string::npos);
    const std::array<Vec2, 4> uvs = atlas->cornerUvs(atlas->regions()[0]);
    // The top right corner: 24 / 16 = 1.5 is clamped to 1, while v is 8 / 16 = 0.5 and stays as it
    // is.
    expectNear(uvs[2], {1, 0.5f});
}

TEST(SkeletonAtlasTest, DuplicateRegionKeepsTheFirstWithOneWarning) {
    LogCapture warnings;
    RefPtr<SkeletonAtlas> atlas = SkeletonAtlas::parse(
        "p.png\nsize: 16, 16\nr\nbounds: 0, 0, 2, 2\nr\nbounds: 4, 4, 2, 2\n", "p.atlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(warnings.lines.size(), 1u) << warnings.joined();
    // The second "r" starts at x 4, so 0 shows that the first one was kept.
    EXPECT_EQ(atlas->findRegion("r")->x, 0);
}

TEST(SkeletonAtlasTest, PageWithoutSizeTakesTheImageSize) {
    // The cache is shared by the whole process. It is emptied before and after, so that no texture
    // leaks into or out of this test.
    engine::TextureCache::instance().reset();
    // The key is the folder given to loadPages() followed by the page's file name. With the
    // texture already under that key, no image file has to exist.
    engine::TextureCache::instance().add(
        "sub/sized.png", engine::Texture::create(engine::Image::filled(32, 16, {}), "sized"));
    RefPtr<SkeletonAtlas> atlas =
        SkeletonAtlas::parse("sized.png\nr\nbounds: 0, 0, 16, 16\n", "sub/sized.atlas");
    ASSERT_TRUE(atlas);
    // The page size is unknown until its texture is here, so UVs may only be asked for after this
    // call.
    atlas->loadPages("sub/");
    EXPECT_EQ(atlas->pages()[0].texture.get(),
              engine::TextureCache::instance().find("sub/sized.png"));
    EXPECT_EQ(atlas->pages()[0].width, 32);
    // The bottom right corner of a 16 x 16 region in a 32 x 16 image: 16 / 32 = 0.5 and 16 / 16 =
    // 1.
    expectNear(atlas->cornerUvs(atlas->regions()[0])[3], {0.5f, 1});
    engine::TextureCache::instance().reset();
}

TEST(SkeletonAtlasTest, MalformedAtlasIsOneWarningNamingTheLine) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    const Case cases[] = {
        {"p.png\nr\nbounds: 1, 2, 3\n", "line 3, field 'bounds': expected 4 values"},
        {"p.png\nr\nxy: 2, a\n", "line 3, field 'xy': 'a' is not an integer"},
        {"p.png\nr\nsize: 4, -4\n", "line 3, field 'size': a size cannot be negative"},
        {"p.png\nr\nrotate: 45\n", "line 3, field 'rotate'"},
        {"p.png\nsize: 10\n", "line 2, field 'size': expected 2 values"},
        {"p.png\npma: maybe\n", "line 2, field 'pma'"},
        {"p.png\nr\nxy: 99999999999, 0\n", "line 3, field 'xy'"},
        {"p.png\nr\noffsets: 1, 2, 3\n", "line 3, field 'offsets'"},
        {"p.png\nr\nindex: 1.5\n", "line 3, field 'index'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture warnings;
        // A malformed atlas gives a null reference and no partly filled atlas.
        EXPECT_FALSE(SkeletonAtlas::parse(c.text, "bad.atlas"));
        // Parsing stops at the first bad field, so one fault gives one warning.
        ASSERT_EQ(warnings.lines.size(), 1u) << warnings.joined();
        EXPECT_NE(warnings.lines[0].find("bad.atlas"), std::string::npos) << warnings.lines[0];
        EXPECT_NE(warnings.lines[0].find(c.mentions), std::string::npos) << warnings.lines[0];
    }
}

}  // namespace
}  // namespace skeleton_test

// Whole frames on the real offscreen GL: batching into draw calls, global z, the design space
// stretched onto the surface, clipping, triangles, render targets shown as nodes, screenshots.
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/FlatStack.h>
#include <engine/RenderTarget.h>
#include <engine/Scene.h>
#include <engine/Screenshot.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <harness/Graphics.h>
#include <harness/Recorders.h>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "RenderTestSupport.h"

using namespace engine;

namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Frame pixel at design-space (x, y) on a design-sized surface (y up).
Color4B at(const Image& frame, float x, float y) {
    const float sx = static_cast<float>(frame.width) / 1024,
                sy = static_cast<float>(frame.height) / 768;
    return frame.at(static_cast<int>(x * sx), frame.height - 1 - static_cast<int>(y * sy));
}

// The fixture starts an empty scene with three PNGs ready to load. A test adds sprites, steps the
// harness to render a frame, then reads the pixels and the renderer's statistics. The order
// matters, because the statistics describe the last frame that was drawn.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs with a null
        // renderer or a null scene.
        ASSERT_NE(h.renderer(), nullptr) << "no offscreen GL context";
        assets.writePng("Red.png", Image::filled(8, 8, kRed));
        assets.writePng("Blue.png", Image::filled(8, 8, kBlue));
        assets.writePng("Quadrants.png", rendertest::quadrants(16, 16));
        scene = Scene::create();
        h.run(scene);
    }

    // Red.png and Blue.png are 8 x 8 and centred on the position, so one added at (100, 100)
    // covers 96 to 104 on both axes until a test scales it.
    Sprite* add(const char* file, Vec2 at, float globalZ = 0) {
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(at);
        sprite->setGlobalZOrder(globalZ);
        scene->addChild(sprite);
        return sprite;
    }
    // Renders one more frame before reading its count, so a call also moves the scene's time on.
    // Changes to the scene made beforehand are included in the number.
    int drawCalls() {
        h.step();
        return h.renderer()->lastFrameStats().drawCalls;
    }

    // Members are built in declaration order and destroyed in reverse, so the asset folder exists
    // before the harness starts and outlives it.
    harness::AssetFolder assets;
    harness::GraphicsHarness h{{1024, 768}, /*drawOnDemand=*/false};  // counts every frame's calls
    Scene* scene = nullptr;
};

TEST_F(FrameTest, SpritesOfOneTextureAreOneDrawCall) {
    for (int i = 0; i < 200; ++i)
        add("Red.png", {float(i % 20) * 40 + 20, float(i / 20) * 40 + 20});
    EXPECT_EQ(drawCalls(), 1);
    const Image frame = h.frame();
    EXPECT_EQ(at(frame, 20, 20), kRed);
    EXPECT_EQ(at(frame, 780, 380), kRed);
    EXPECT_EQ(at(frame, 40, 40), kBlack);
}

TEST_F(FrameTest, ChangesOfTextureOrBlendSplitTheBatch) {
    // blends may be shorter than files. Sprites without an entry keep the blend they were created
    // with.
    struct Case {
        const char* what;
        std::vector<const char*> files;
        std::vector<BlendFunc> blends;
        int drawCalls;
    };
    // The sprites stand 20 apart and are 8 wide, so they never overlap, yet equal neighbours alone
    // are merged: red, blue, red, blue costs four calls, although grouping by texture would need
    // two. The blend cases share one texture, so the splits there come from the blend.
    const Case cases[] = {
        {"alternating textures", {"Red.png", "Blue.png", "Red.png", "Blue.png"}, {}, 4},
        {"runs of textures", {"Red.png", "Red.png", "Blue.png", "Blue.png"}, {}, 2},
        {"alternating blends",
         {"Red.png", "Red.png", "Red.png"},
         {kBlendNormal, kBlendAdditive, kBlendNormal},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sprites left from the previous case would add to this one's draw calls.
        scene->removeAllChildren();
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            Sprite* s = add(c.files[i], {float(i) * 20 + 20, 20});
            if (i < c.blends.size()) s->setBlendFunc(c.blends[i]);
        }
        EXPECT_EQ(drawCalls(), c.drawCalls);
    }
}

// Opaque backdrops are drawn without blending, and what lies under one that fills the screen is
// not drawn at all; the frame reports the screens' worth of pixels it filled.
TEST_F(FrameTest, OpaqueFullScreenBackdropHidesWhatIsUnderIt) {
    // topScale multiplies an 8-pixel sprite, so 128 gives a 1024 square that covers the surface
    // and 64 gives a 512 square that leaves a border. screensFilled is the expected fill divided
    // by the surface's 1024 x 768 pixels.
    struct Case {
        const char* what;
        float topScale;
        Opacity topOpacity;
        int drawCalls;
        double screensFilled;
    };
    // The fill counts what lies on the surface: a 1024 square is taller than the 768 rows, yet it
    // is expected as 1.0 and not 1.33. In the last case the backdrop gives 1 and the 512 square
    // adds 262144 / 786432, about 0.33.
    const Case cases[] = {
        {"opaque and filling: the one below is skipped", 128, 255, 1, 1.0},
        {"faded: both drawn", 128, 128, 2, 2.0},
        {"not filling: both drawn", 64, 255, 2, 1 + 512.0 * 512.0 / (1024 * 768)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        add("Blue.png", {512, 384})->setScale(128);  // 8 texels: 1024 x 768 and more
        Sprite* top = add("Red.png", {512, 384});
        top->setScale(c.topScale);
        top->setOpacity(c.topOpacity);
        EXPECT_EQ(drawCalls(), c.drawCalls);
        const double screen = 1024.0 * 768.0;
        const double filled = h.renderer()->lastFrameStats().pixelsFilled / screen;
        EXPECT_NEAR(filled, c.screensFilled, 0.01);
        // Hidden pixels are counted apart from filled ones. They come to a whole screen when the
        // lower backdrop is skipped and to none when both are drawn.
        const double hidden = h.renderer()->lastFrameStats().pixelsHidden / screen;
        EXPECT_NEAR(hidden, c.drawCalls == 1 ? 1.0 : 0.0, 0.01) << "the backdrop below, on screen";
        // Blue adds no red, so the red channel at the centre equals the top sprite's opacity: 128
        // when faded, 255 when opaque.
        EXPECT_EQ(at(h.frame(), 512, 384).r, c.topOpacity);
    }
    // A sprite over the backdrop is drawn as usual.
    add("Blue.png", {100, 100});
    // The last case's two backdrops are still in the scene. The new blue sprite shares the lower
    // one's texture but cannot join its batch, because the red one is drawn between them.
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_EQ(at(h.frame(), 100, 100), kBlue);
}

// A picture of soft edges and colours that change from texel to texel, so filtering shows.
Image softPicture(int width, int height, bool opaque) {
    Image image = Image::filled(width, height, kBlack);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::size_t>((y * width + x) * 4);
            image.rgba[i] = static_cast<std::uint8_t>(x * 255 / width);
            image.rgba[i + 1] = static_cast<std::uint8_t>(y * 255 / height);
            image.rgba[i + 2] = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
            image.rgba[i + 3] =
                static_cast<std::uint8_t>(opaque ? 255 : (x + y) * 255 / (width + height));
        }
    }
    return image;
}

GLint programInUse() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program;
}

bool samplingNearest() {
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    return filter == GL_NEAREST;
}

// A run whose vertices are all opaque white skips the colour multiply, and one whose quads lie
// texel on pixel (or whose texture is one texel) samples the nearest texel. A tinted, turned
// sprite joining the run sends all of it the full way: the first sprite looks the same either
// way, and the run stays one draw call.
TEST_F(FrameTest, RunsFilledTheCheapWayLookTheSame) {
    assets.writePng("Soft.png", softPicture(38, 30, false));
    assets.writePng("Solid.png", softPicture(38, 30, true));
    assets.writePng("Green.png", Image::filled(12, 10, kGreen));
    struct Case {
        const char* what;
        const char* file;
        BlendFunc blend;
        float scale, rotation;
        Vec2 at;
        bool flipped, nearest;  // nearest: the first sprite alone, texel on pixel
        Rect part{};            // of the image drawn; empty: all of it
    };
    // clang-format off
    const Case cases[] = {
        {"soft, blended, magnified, turned", "Soft.png", kBlendNormal, 7.3f, 10, {250.4f, 380.7f},
         false, false},
        {"soft, additive, shrunk", "Soft.png", kBlendAdditive, 0.61f, 0, {250.4f, 380.7f}, false,
         false},
        {"opaque, magnified", "Solid.png", kBlendOpaque, 5.7f, 0, {250.4f, 380.7f}, false, false},
        {"soft, texel on pixel", "Soft.png", kBlendNormal, 1, 0, {250, 380}, false, true},
        {"opaque, texel on pixel, mirrored", "Solid.png", kBlendOpaque, 1, 0, {301, 417}, true,
         true},
        {"half a texel off", "Soft.png", kBlendNormal, 1, 0, {250.5f, 380}, false, false},
        {"texel on pixel, edges between pixels", "Soft.png", kBlendNormal, 1, 0,
         {250.65f, 380.1f}, false, true, {{3.4f, 2.3f}, {20.5f, 15.2f}}},
        {"edges between pixels, half a texel off", "Soft.png", kBlendNormal, 1, 0,
         {250.15f, 380.1f}, false, false, {{3.4f, 2.3f}, {20.5f, 15.2f}}},
        {"one colour, stretched", "Green.png", kBlendNormal, 20.3f, 0, {250.4f, 380.7f}, false,
         true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        add("Quadrants.png", {512, 384})->setScale(64, 48);
        Sprite* first = add(c.file, c.at);
        if (c.part.size.width > 0) first->setTextureRect(c.part);
        first->setScale(c.scale);
        first->setRotation(c.rotation);
        first->setBlendFunc(c.blend);
        first->setFlippedX(c.flipped);
        const int calls = drawCalls();
        EXPECT_EQ(samplingNearest(), c.nearest);
        const GLint plain = programInUse();
        const Image alone = h.frame();
        Sprite* full = add(c.file, {800, 380});
        if (c.part.size.width > 0) full->setTextureRect(c.part);
        full->setScale(c.scale);
        full->setRotation(c.rotation + 5);
        full->setBlendFunc(c.blend);
        full->setColor({200, 120, 60});
        EXPECT_EQ(drawCalls(), calls) << "the tinted sprite joins the first one's run";
        EXPECT_EQ(samplingNearest(), first->texture()->bytes() <= 4) << "one texel: any way";
        EXPECT_NE(programInUse(), plain) << "the run goes through the multiply";
        const Image joined = h.frame();
        ASSERT_EQ(alone.width, joined.width);
        int differing = 0;
        for (int y = 0; y < alone.height; ++y) {
            for (int x = 0; x < alone.width / 2; ++x)
                differing += alone.at(x, y) != joined.at(x, y);
        }
        EXPECT_EQ(differing, 0) << "pixels of the first sprite that changed";
    }
}

TEST_F(FrameTest, TargetWithNothingDrawnIntoItIsNotDrawn) {
    RenderTarget* target = RenderTarget::create(1024, 768);
    target->setPosition(512, 384);
    scene->addChild(target);
    auto filled = [this] {
        h.step();
        return h.renderer()->lastFrameStats().pixelsFilled;
    };
    EXPECT_EQ(filled(), 0) << "as made";
    Sprite* stamp = Sprite::create("Red.png");
    stamp->setPosition(4, 4);
    target->begin();
    target->visit(stamp);
    target->end();
    EXPECT_GT(filled(), 0) << "once painted";
    EXPECT_EQ(at(h.frame(), 1, 1), kRed);
    target->clear({0, 0, 0, 0});
    EXPECT_EQ(filled(), 0) << "cleared transparent";
    target->clear({0, 0, 1, 1});
    EXPECT_GT(filled(), 0) << "cleared to a colour";
    EXPECT_EQ(at(h.frame(), 512, 384), kBlue);
}

TEST_F(FrameTest, FlatStackLooksLikeItsNodesForOneScreenOfFillUntilOneChanges) {
    // A backdrop, and a half-transparent piece inside a moved, scaled layer over it.
    Sprite* backdrop = add("Blue.png", {512, 384});
    backdrop->setScale(128);
    Node* layer = Node::create();
    layer->setPosition(100, 50);
    layer->setScale(2, 1);
    scene->addChild(layer);
    Sprite* piece = Sprite::create("Quadrants.png");
    piece->setPosition(200, 300);
    piece->setScale(16);  // 512 x 256 on screen, centred on (500, 350)
    piece->setOpacity(128);
    layer->addChild(piece);
    Sprite* over = add("Red.png", {800, 600});
    h.step();
    const Image layered = h.frame();
    const double screen = 1024.0 * 768.0;
    EXPECT_GT(h.renderer()->lastFrameStats().pixelsFilled / screen, 1.15) << "layered";

    FlatStack* flat = FlatStack::create({backdrop, piece});
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->parent(), layer);
    h.step();  // counts the composing too
    h.step();
    const Image flattened = h.frame();
    EXPECT_LT(h.renderer()->lastFrameStats().pixelsFilled / screen, 1.01) << "one screen";
    auto expectAlike = [](const Image& once, const Image& layers) {
        for (const Vec2 p : {Vec2{500, 350}, Vec2{300, 250}, Vec2{700, 450}, Vec2{800, 600}}) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            const Color4B was = at(layers, p.x, p.y), is = at(once, p.x, p.y);
            EXPECT_NEAR(is.r, was.r, 2);
            EXPECT_NEAR(is.g, was.g, 2);
            EXPECT_NEAR(is.b, was.b, 2);
        }
    };
    expectAlike(flattened, layered);
    EXPECT_TRUE(backdrop->isVisible() && piece->isVisible() && over->isVisible());

    layer->setPosition(0, 0);  // the piece moves: the stack is drawn as usual again
    h.step();
    EXPECT_FALSE(flat->isShowing());
    EXPECT_EQ(at(h.frame(), 300, 250), at(layered, 400, 300)) << "the piece where it went";

    // Still again for a third of a second: composed anew as it looks now, one screen again.
    backdrop->setTexture("Red.png");
    h.step(10);
    EXPECT_FALSE(flat->isShowing()) << "not while it may still be changing";
    h.step(20);
    ASSERT_TRUE(flat->isShowing());
    h.step();
    EXPECT_LT(h.renderer()->lastFrameStats().pixelsFilled / screen, 1.01);
    const Image recomposed = h.frame();
    EXPECT_EQ(at(recomposed, 900, 100), kRed) << "the new backdrop";
    flat->setVisible(false);
    h.step();
    expectAlike(recomposed, h.frame());
    flat->setVisible(true);

    // A child of a piece counts as the piece: added, or dimmed later, the picture steps aside.
    Sprite* mark = Sprite::create("Red.png");
    piece->addChild(mark);
    h.step();
    EXPECT_FALSE(flat->isShowing()) << "a child added";
    h.step(30);
    ASSERT_TRUE(flat->isShowing());
    mark->setOpacity(64);
    h.step();
    EXPECT_FALSE(flat->isShowing()) << "a child dimmed";

    piece->removeFromParent();  // gone from the picture: the stack never comes back
    h.step(40);
    EXPECT_FALSE(flat->isShowing());
    EXPECT_EQ(at(h.frame(), 300, 250), kRed);
}

TEST_F(FrameTest, FlatStackLeavesGapsOnlyUnderOpaqueArtShownWhole) {
    Sprite* backdrop = add("Blue.png", {512, 384});
    backdrop->setScale(128);
    FlatStack* flat = FlatStack::create({backdrop});
    ASSERT_NE(flat, nullptr);
    Sprite* cover = add("Red.png", {512, 384});
    cover->setScale(32);  // 256 x 256 on screen; its solid middle less a texel each side: 192
    flat->leaveGapUnder(cover, {{0, 0}, {8, 8}});
    const double screen = 1024.0 * 768.0, whole = 1 + 256.0 * 256 / screen;
    const double gapped = whole - 192.0 * 192 / screen;
    const auto expectFrame = [&](double fill, Vec2 red, Vec2 blue) {
        h.step();
        EXPECT_NEAR(h.renderer()->lastFrameStats().pixelsFilled / screen, fill, 0.002);
        EXPECT_EQ(at(h.frame(), red.x, red.y), kRed);
        EXPECT_EQ(at(h.frame(), blue.x, blue.y), kBlue);
    };
    h.step();
    ASSERT_TRUE(flat->isShowing());
    expectFrame(gapped, {512, 384}, {300, 384});

    cover->setPosition(200, 200);  // the gap follows
    expectFrame(gapped, {200, 200}, {512, 384});

    cover->setOpacity(128);  // half seen through: the picture whole under it
    h.step();
    EXPECT_NEAR(h.renderer()->lastFrameStats().pixelsFilled / screen, whole, 0.002);
    const Color4B blended = at(h.frame(), 200, 200);
    EXPECT_NEAR(blended.r, 128, 3);
    EXPECT_NEAR(blended.b, 127, 3);

    cover->setOpacity(255);
    cover->setRotation(10);  // turned: no gap
    h.step();
    EXPECT_GT(h.renderer()->lastFrameStats().pixelsFilled / screen, whole - 0.002);
    cover->setRotation(0);
    cover->removeFromParent();  // gone: none either
    h.step();
    EXPECT_NEAR(h.renderer()->lastFrameStats().pixelsFilled / screen, 1, 0.002);
    EXPECT_EQ(at(h.frame(), 200, 200), kBlue);
}

// A flipped cover shows its solid part mirrored: the gap goes where that part is on screen, not
// under its see-through side.
TEST_F(FrameTest, FlatStackGapsFollowAFlippedCoversSolidPart) {
    Image half = Image::filled(8, 8, kRed);  // red on the left, see-through on the right
    for (std::size_t y = 0; y < 8; ++y) {
        for (std::size_t x = 4; x < 8; ++x) half.rgba[(y * 8 + x) * 4 + 3] = 0;
    }
    assets.writePng("Half.png", half);
    Sprite* backdrop = add("Blue.png", {512, 384});
    backdrop->setScale(128);
    FlatStack* flat = FlatStack::create({backdrop});
    ASSERT_NE(flat, nullptr);
    Sprite* cover = add("Half.png", {512, 384});
    cover->setScale(32);  // 256 x 256 on screen, the red half 128 wide
    flat->leaveGapUnder(cover, {{0, 0}, {4, 8}});
    const double screen = 1024.0 * 768.0;
    const double gapped = 1 + 256.0 * 256 / screen - 64.0 * 192 / screen;
    h.step();  // composed
    struct Case {
        bool flipX, flipY;
        float red, clear;  // x of a point on the red half, on the see-through one
    };
    for (const Case c :
         {Case{false, false, 420, 600}, Case{true, false, 600, 420}, Case{true, true, 600, 420}}) {
        SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
        cover->setFlippedX(c.flipX);
        cover->setFlippedY(c.flipY);
        h.step();
        ASSERT_TRUE(flat->isShowing());
        EXPECT_NEAR(h.renderer()->lastFrameStats().pixelsFilled / screen, gapped, 0.002);
        EXPECT_EQ(at(h.frame(), c.red, 384), kRed);
        EXPECT_EQ(at(h.frame(), c.clear, 384), kBlue);
    }
}

// A mover drawn between the picture and a half-transparent piece over it: the piece is drawn
// once outside the mover's window, and inside it only where it leaves a texel, over the mover.
TEST_F(FrameTest, FlatStackDrawsArtOverMovingArtOnceAndSeeThroughInItsWindow) {
    Sprite* backdrop = add("Blue.png", {512, 384});
    backdrop->setScale(128);
    FlatStack* flat = FlatStack::create({backdrop});
    ASSERT_NE(flat, nullptr);
    Sprite* mover = add("Red.png", {300, 300});
    mover->setScale(8);                          // 64 x 64
    Sprite* stray = add("Red.png", {500, 300});  // under the piece, outside the window, once shown
    stray->setVisible(false);
    Sprite* piece = add("Quadrants.png", {400, 300});
    piece->setScale(20);  // 320 x 320, over the mover's right half
    piece->setOpacity(160);
    Sprite* ring = add("Red.png", {700, 500});  // in the group, outside the window
    ring->setScale(4);
    // The window: two rectangles, overlapping, around where the mover goes.
    flat->addOver({{piece, ring}, {{{200, 200}, {120, 200}}, {{300, 250}, {100, 100}}}});
    const double screen = 1024.0 * 768.0;
    const auto live = [&] {
        flat->setVisible(false);
        h.step();
        const Image frame = h.frame();
        flat->setVisible(true);
        return frame;
    };
    const auto expectAsLive = [&](const char* when, double most) {
        SCOPED_TRACE(when);
        h.step();
        ASSERT_TRUE(flat->isShowing());
        const Image once = h.frame();
        const double filled = h.renderer()->lastFrameStats().pixelsFilled / screen;
        EXPECT_LE(filled, most) << "the picture, the mover and the piece's cells in the window";
        EXPECT_EQ(harness::differingPixels(once, live(), 2), 0);
    };
    harness::LogCapture log;
    h.step();  // composed
    EXPECT_EQ(log.mentioning("still picture"), 0) << log.joined();
    // At most the piece's part in the window's bounds (x 240 to 400, y 200 to 400), a third of
    // what it covers.
    const double most = 1 + (64.0 * 64 + 160.0 * 200) / screen;
    expectAsLive("composed", most);

    mover->setPosition(250, 350);  // moving inside the window: the picture stays
    expectAsLive("moved", most);

    piece->setOpacity(255);  // the piece changes: drawn as usual, then composed anew
    h.step();
    EXPECT_FALSE(flat->isShowing());
    EXPECT_GT(h.renderer()->lastFrameStats().pixelsFilled / screen, 1.13) << "drawn live";
    EXPECT_EQ(at(h.frame(), 500, 300), at(live(), 500, 300));
    stray->setVisible(true);  // composed with the stray shown: the rule broken is told
    h.step(30);
    EXPECT_EQ(log.mentioning("overlaps it outside its window"), 1) << log.joined();
    stray->setVisible(false);
    expectAsLive("composed anew", most);

    piece->removeFromParent();  // the stack ends: the rest drawn as usual
    h.step(30);
    EXPECT_FALSE(flat->isShowing());
    EXPECT_EQ(at(h.frame(), 700, 500), kRed);
    EXPECT_EQ(at(h.frame(), 250, 350), kRed);
}

TEST(FlatStackOnDemand, FramesDrawnOnlyWhenReadGetNoPictureAndLookTheSame) {
    harness::AssetFolder assets;
    assets.writePng("Blue.png", Image::filled(8, 8, kBlue));
    harness::GraphicsHarness h{{1024, 768}, /*drawOnDemand=*/true};
    if (!h.renderer()) GTEST_SKIP() << "no GL context here";
    Scene* scene = Scene::create();
    h.run(scene);
    Sprite* backdrop = Sprite::create("Blue.png");
    backdrop->setPosition(512, 384);
    backdrop->setScale(128);
    scene->addChild(backdrop);
    FlatStack* flat = FlatStack::create({backdrop});
    ASSERT_NE(flat, nullptr);
    h.step(30);  // longer than it waits for still layers
    EXPECT_FALSE(flat->isShowing());
    EXPECT_EQ(at(h.frame(), 512, 384), kBlue);
}

TEST_F(FrameTest, OneColourImageIsOneTexelStretchedAndDrawsTheSame) {
    assets.writePng("Veil.png", Image::filled(64, 48, kBlack));
    Sprite* under = add("Quadrants.png", {512, 384});
    under->setScale(64);
    Sprite* veil = add("Veil.png", {512, 384});
    veil->setScale(16);
    veil->setOpacity(130);
    EXPECT_EQ(veil->contentSize(), (Size{64, 48})) << "its size stays the image's";
    EXPECT_EQ(veil->texture()->bytes(), 3u) << "one opaque texel";
    h.step();
    const Image veiled = h.frame();
    veil->setVisible(false);
    h.step();
    const Image bare = h.frame();
    // Near its corners and in its middle it darkens what is under it as a full-sized one would.
    for (const Vec2 p : {Vec2{4, 4}, Vec2{1020, 764}, Vec2{300, 250}, Vec2{700, 500}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        const Color4B is = at(veiled, p.x, p.y), was = at(bare, p.x, p.y);
        EXPECT_NEAR(is.r, was.r * (255 - 130) / 255, 2);
        EXPECT_NEAR(is.g, was.g * (255 - 130) / 255, 2);
        EXPECT_NEAR(is.b, was.b * (255 - 130) / 255, 2);
    }
}

TEST_F(FrameTest, GlobalZReordersAcrossTheTreeStablyAndStillBatches) {
    // Tree order: red, blue (above), red, blue (above); the blues cover the reds' spot.
    add("Red.png", {100, 100});
    // In tree order the five sprites would alternate textures and need five calls. Sorting by z
    // puts the three reds before the two blues, which leaves two batches.
    add("Blue.png", {100, 100}, 1);
    add("Red.png", {200, 100});
    add("Blue.png", {200, 100}, 1);
    Sprite* late = add("Red.png", {200, 100});  // z 0 again: drawn before the blues
    EXPECT_EQ(drawCalls(), 2) << "reds then blues";
    const Image frame = h.frame();
    EXPECT_EQ(at(frame, 100, 100), kBlue);
    EXPECT_EQ(at(frame, 200, 100), kBlue);
    // The blue at (200, 100) also has z 1 but was added earlier, so a stable sort draws this red
    // after it. An unstable sort could leave either one on top.
    late->setGlobalZOrder(1);  // equal z keeps tree order: now the last one wins
    h.step();
    EXPECT_EQ(at(h.frame(), 200, 100), kRed);
}

TEST_F(FrameTest, MissingImageDrawsNothing) {
    rendertest::LogCapture warnings;
    Sprite* ghost = add("Nope.png", {512, 384});
    ghost->setScale(50);
    h.step();
    const Image frame = h.frame();
    for (std::size_t i = 0; i < frame.rgba.size(); i += 4) {
        ASSERT_EQ(frame.rgba[i] + frame.rgba[i + 1] + frame.rgba[i + 2], 0);
    }
    EXPECT_EQ(warnings.mentioning("Nope.png"), 1);
    EXPECT_EQ(h.renderer()->lastFrameStats().drawCalls, 0);
}

TEST_F(FrameTest, PurgedTextureStillDrawsForItsSpriteAndReloadsOnLookup) {
    Sprite* sprite = add("Quadrants.png", {512, 384});
    sprite->setScale(4);
    h.step();
    Texture* drawnBefore = sprite->texture();
    // Drops the cache's hold on the texture while the sprite still uses it. The next frame must
    // draw from the same Texture object.
    TextureCache::instance().purge();
    h.step();
    // At scale 4 the 16-pixel image covers 480 to 544 by 352 to 416, so (500, 396) is in its upper
    // left quadrant.
    EXPECT_EQ(at(h.frame(), 500, 396), kRed);
    EXPECT_EQ(sprite->texture(), drawnBefore);
    Sprite* fresh = add("Quadrants.png", {100, 100});
    // Comparing addresses is meaningful because the first sprite keeps the old texture alive, so
    // its memory cannot have been reused for the new one.
    EXPECT_NE(fresh->texture(), drawnBefore);
    h.step();
    EXPECT_EQ(at(h.frame(), 104, 96), kWhite);
}

// The parameter is the surface size in pixels. The design space stays 1024 x 768 throughout.
class StretchTest : public ::testing::TestWithParam<Size> {};

TEST_P(StretchTest, DesignSpaceFillsTheSurface) {
    harness::AssetFolder assets;
    harness::GraphicsHarness h(GetParam());
    ASSERT_NE(h.renderer(), nullptr);
    assets.writePng("Quadrants.png", rendertest::quadrants(16, 16));
    Scene* scene = Scene::create();
    Sprite* cover = Sprite::create("Quadrants.png");
    cover->setPosition(512, 384);
    // Scales the 16-pixel image by 64 and 48, so it covers the design space exactly and each
    // quadrant belongs in one corner of the surface.
    cover->setScale(1024.0f / 16, 768.0f / 16);
    scene->addChild(cover);
    h.run(scene);
    const Image frame = h.frame();
    ASSERT_EQ(frame.width, static_cast<int>(GetParam().width));
    ASSERT_EQ(frame.height, static_cast<int>(GetParam().height));
    // Image rows run from the top, so (1, 1) is the upper left. Sampling one pixel in from the
    // corners keeps clear of the outermost edge.
    EXPECT_EQ(frame.at(1, 1), kRed);
    EXPECT_EQ(frame.at(frame.width - 2, 1), kGreen);
    EXPECT_EQ(frame.at(1, frame.height - 2), kBlue);
    EXPECT_EQ(frame.at(frame.width - 2, frame.height - 2), kWhite);
    // The engine's own capture must match the harness's read byte for byte, including size and row
    // order.
    const std::optional<Image> shot = captureFrame();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->rgba, frame.rgba);
}

// The three sizes are the design size itself, a wider surface and a portrait one. The last two
// scale x and y by different factors, for example 2400 / 1024 = 2.34 against 1080 / 768 = 1.41.
INSTANTIATE_TEST_SUITE_P(Surfaces, StretchTest,
                         ::testing::Values(Size{1024, 768}, Size{2400, 1080}, Size{600, 800}));

// Draws its children clipped to its own content rectangle, as a scroll view does.
class ClipNode : public Node {
public:
    static ClipNode* create() { return autoreleased(new ClipNode()); }
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, Opacity opacity) override {
        const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
        // The clip is given in world space, so this node's own transform is applied first.
        // Node::visit below still receives parentToWorld, because passing toWorld would apply that
        // transform twice.
        renderer.pushClip(toWorld.applyToRect(contentRect()));
        Node::visit(renderer, parentToWorld, opacity);
        // Each push needs its pop, or the clip would also cut off nodes drawn after this one.
        renderer.popClip();
    }
};

TEST_F(FrameTest, ClipShowsOnlyInsideTheRectangle) {
    ClipNode* clip = ClipNode::create();
    clip->setPosition(100, 100);
    clip->setContentSize({100, 50});
    Sprite* big = Sprite::create("Red.png");
    big->setScale(40);  // 320 x 320 around (50, 25) in the clip's space
    big->setPosition(50, 25);
    clip->addChild(big);
    scene->addChild(clip);
    add("Blue.png", {400, 400});  // not clipped
    h.step();
    const Image frame = h.frame();
    // The clip covers 100 to 200 by 100 to 150. Unclipped, the sprite would reach from -10 to 310
    // and from -35 to 285, so both black samples below would be red.
    EXPECT_EQ(at(frame, 101, 101), kRed);
    EXPECT_EQ(at(frame, 198, 148), kRed);
    EXPECT_EQ(at(frame, 98, 120), kBlack);
    EXPECT_EQ(at(frame, 150, 152), kBlack);
    EXPECT_EQ(at(frame, 400, 400), kBlue);
}

// Hands the renderer an indexed mesh, as skeleton attachments do; one index is out of range.
class MeshNode : public Node {
public:
    static MeshNode* create() { return autoreleased(new MeshNode()); }
    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity) override {
        const Color4B c = kGreen;
        // The corners run bottom left, bottom right, top left, top right, already in world space.
        // The texture coordinates stay empty because no texture is passed.
        const Vertex v[] = {{toWorld.apply({0, 0}), {}, c},
                            {toWorld.apply({100, 0}), {}, c},
                            {toWorld.apply({0, 100}), {}, c},
                            {toWorld.apply({100, 100}), {}, c}};
        // The first two triangles share the diagonal from vertex 1 to vertex 2 and make up the
        // square. The third names vertex 9 of an array of four.
        const std::uint16_t indices[] = {0, 1, 2, 2, 1, 3, 0, 1, 9};
        renderer.drawTriangles(nullptr, v, indices, kBlendNormal, globalZOrder());
    }
};

TEST_F(FrameTest, IndexedTrianglesDrawUntexturedAndBadIndicesAreDropped) {
    MeshNode* mesh = MeshNode::create();
    mesh->setPosition(300, 300);
    scene->addChild(mesh);
    add("Red.png", {600, 600});
    // One call for the mesh and one for the sprite: untextured and textured geometry do not share
    // a batch.
    EXPECT_EQ(drawCalls(), 2);
    const Image frame = h.frame();
    // The two green samples fall in different triangles, so dropping the bad one must leave both
    // good ones. The third sample lies just past the right edge at 400.
    EXPECT_EQ(at(frame, 302, 302), kGreen);
    EXPECT_EQ(at(frame, 398, 398), kGreen);
    EXPECT_EQ(at(frame, 402, 350), kBlack);
}

TEST_F(FrameTest, RenderTargetShowsItsContentsTheRightWayUp) {
    RenderTarget* target = RenderTarget::create(16, 16);
    Sprite* picture = Sprite::create("Quadrants.png");
    // Centres the 16-pixel picture in the 16-pixel target, so it fills it exactly.
    picture->setPosition(8, 8);
    target->begin();
    target->visit(picture);
    target->end();
    target->setPosition(512, 384);
    target->setScale(8);
    scene->addChild(target);
    h.step();
    const Image frame = h.frame();
    // Scaled by 8, the target covers 448 to 576 by 320 to 448. Were it shown upside down, red and
    // blue would change places, as would green and white.
    EXPECT_EQ(at(frame, 460, 430), kRed);
    EXPECT_EQ(at(frame, 560, 430), kGreen);
    EXPECT_EQ(at(frame, 460, 340), kBlue);
    EXPECT_EQ(at(frame, 560, 340), kWhite);
}

TEST_F(FrameTest, FadeOverlayDrawsUntexturedOverEverything) {
    // The high z and the 1600-pixel size make this red sprite cover the view, so a dark centre can
    // come only from the fade being drawn above it.
    Sprite* cover = add("Red.png", {512, 384}, 1000);
    cover->setScale(200);
    Scene* next = Scene::create();
    Director::instance().replaceScene(next, 1);
    // Half of the one-second transition, where the overlay should be at its darkest. The check
    // allows a red of 10 because a step may not land exactly on that moment.
    h.wait(0.5);
    const Color4B mid = at(h.frame(), 512, 384);
    EXPECT_LE(mid.r, 10) << "fully black at the half-way switch";
}

TEST_F(FrameTest, ScreenshotIsWrittenAsPng) {
    add("Red.png", {4, 4});
    h.step();
    const std::string path = (assets.path() / "shot.png").string();
    ASSERT_TRUE(saveFrame(path));
    const auto bytes = FileSystem::instance().readBytes("shot.png");
    ASSERT_TRUE(bytes);
    const auto image = ImageCodec::instance()->decode(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1024);
    EXPECT_EQ(image->at(1, 766), kRed);
}

}  // namespace

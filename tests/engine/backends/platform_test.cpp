// The headless SDL platform: a real GLES context on the offscreen driver, the frame loop, the
// lifecycle notifications, reading back a frame drawn to the window's own surface, and the
// frame letter-boxed in a window resized to another shape.
#include <sdl/SdlImageCodec.h>
#include <sdl/SdlPlatform.h>

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListener.h>
#include <engine/Image.h>
#include <engine/Scene.h>
#include <engine/Screenshot.h>
#include <engine/Services.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/Touch.h>

#include <harness/Recorders.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;

namespace {

// One platform for the whole process, never destroyed: the GL driver stays loaded until exit
// so leak reports from inside it still name it.
SdlPlatform* sharedPlatform() {
    // The static is initialised on the first call only. A null result is kept as well, and every
    // test in the fixture then stops at the assertion in SetUp.
    static SdlPlatform* const platform =
        SdlPlatform::create({.surface = {320, 200}, .headless = true}).release();
    return platform;
}

// Resets the director around each test, while the platform and its window carry over from one to
// the next. A change to the window's size therefore has to be put back by the test that made it.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so that the frame size and renderer are set on a director without
        // the previous test's scene or frame count.
        Director::instance().reset();
        platform = sharedPlatform();
        ASSERT_NE(platform, nullptr);
        Director::instance().setFrameSize(platform->surfaceSize());
        Director::instance().setRenderer(&platform->renderer());
    }
    void TearDown() override { Director::instance().reset(); }
    // SDL copies the event into its queue, so the local may go out of scope. Pushing is allowed
    // from any thread, which the minimised-window test relies on.
    static void push(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    // The platform's one window.
    static SDL_Window* window() {
        // SDL numbers windows from 1, so a short probe finds the window without the platform
        // having to expose it. Null means no id from 1 to 15 is in use.
        for (Uint32 id = 1; id < 16; ++id) {
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
        }
        return nullptr;
    }
    static Scene* redScene() {
        Scene* scene = Scene::create();
        Sprite* red =
            Sprite::createWithTexture(Texture::create(Image::filled(4, 4, {255, 0, 0, 255})));
        red->setPosition(512, 384);
        // Stretches the 4 x 4 texture by 256 across and 192 up to 1024 x 768, which covers the
        // whole design space from its centre.
        red->setScale(1024.0f / 4, 768.0f / 4);
        scene->addChild(red);
        return scene;
    }

    SdlPlatform* platform = nullptr;
};

TEST_F(PlatformTest, OffscreenDriverGivesASurfaceOfTheChosenSizeAndTheCodec) {
    EXPECT_EQ(platform->surfaceSize(), (Size{320, 200}));
    // Creating the platform is what installs the codec as the shared instance; the cast checks its
    // concrete type.
    EXPECT_NE(dynamic_cast<SdlImageCodec*>(ImageCodec::instance()), nullptr);
}

TEST_F(PlatformTest, LoopStepsUntilTheFrameLimitOrTheEnd) {
    int frames = 0;
    platform->run({.paced = false, .maxFrames = 5, .afterFrame = [&] { ++frames; }});
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(Director::instance().frameCount(), 5u);

    frames = 0;
    // With no frame limit given, end() is the only thing that stops this run. The frame that calls
    // it still counts, hence 3.
    platform->run({.paced = false, .afterFrame = [&] {
                       if (++frames == 3) Director::instance().end();
                   }});
    EXPECT_EQ(frames, 3);
}

TEST_F(PlatformTest, ClosingTheWindowStopsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before the loop starts, so the quit is seen before a first frame is stepped. The
    // limit of 100 keeps a loop that missed it from running on.
    SDL_PushEvent(&quit);
    int frames = 0;
    platform->run({.paced = false, .maxFrames = 100, .afterFrame = [&] { ++frames; }});
    EXPECT_EQ(frames, 0);
}

TEST_F(PlatformTest, MinimiseAndRestoreAreBackgroundAndForeground) {
    std::vector<std::string> seen;
    platform->setLifecycle(
        {[&] { seen.push_back("background"); }, [&] { seen.push_back("foreground"); }});
    push(SDL_WINDOWEVENT_MINIMIZED);
    // The second minimise changes nothing, so it must not be reported again: two events, one
    // "background".
    push(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(platform->pumpEvents());
    push(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(platform->pumpEvents());
    const std::vector<std::string> expected = {"background", "foreground"};
    EXPECT_EQ(seen, expected);
}

TEST_F(PlatformTest, FrameOnTheWindowSurfaceReadsBackBeforePresenting) {
    Director::instance().runWithScene(redScene());
    std::optional<Image> shot;
    // The frame is read between drawing and presenting, because the back buffer's contents are
    // undefined after a swap. Each frame replaces the last shot.
    platform->run({.paced = false, .maxFrames = 2, .afterFrame = [&] { shot = captureFrame(); }});
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 320);
    EXPECT_EQ(shot->height, 200);
    EXPECT_EQ(shot->at(0, 0), (Color4B{255, 0, 0, 255}));
    // The opposite corner of a 320 x 200 image; together with (0, 0) it shows that the red scene
    // fills the frame.
    EXPECT_EQ(shot->at(319, 199), (Color4B{255, 0, 0, 255}));
}

TEST_F(PlatformTest, AWindowOfAnotherShapeShowsTheWholeFrameLetterBoxed) {
    SDL_Window* w = window();
    ASSERT_NE(w, nullptr);
    SDL_SetWindowSize(w, 640, 200);
    platform->pumpEvents();
    Director& director = Director::instance();
    EXPECT_EQ(platform->surfaceSize(), (Size{320, 200})) << "the frame keeps its launch shape";
    // At full height the frame is still 320 wide, which leaves 640 - 320 = 320 for the bars, 160
    // on each side.
    EXPECT_EQ(platform->frameOrigin(), (Vec2{160, 0}));

    // A click at the frame's centre in the window lands at the design space's centre.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // In window pixels. Less the origin, 320 - 160 = 160 is half the frame's width and 100 half
    // its height, so the touch lands at half of 1024 x 768.
    click.button.x = 320;
    click.button.y = 100;
    Vec2 touched;
    Scene* scene = redScene();
    director.runWithScene(scene);
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        touched = touch->location();
        return true;
    };
    director.eventDispatcher().addListener(listener, scene);
    // (The offscreen driver keeps its GL surface at the launch size: what the bars look like on
    // a real window is seen under a display server.)
    platform->run({.paced = false, .maxFrames = 3, .afterFrame = [&] {
                       // Once the scene runs.
                       if (director.frameCount() == 1) SDL_PushEvent(&click);
                   }});
    EXPECT_NEAR(touched.x, 512, 1);
    EXPECT_NEAR(touched.y, 384, 1);

    // The window is shared with the other tests, so it gets its launch size back, and the pump
    // lets the platform take notice.
    SDL_SetWindowSize(w, 320, 200);
    platform->pumpEvents();
    EXPECT_EQ(platform->frameOrigin(), (Vec2{0, 0}));
}

TEST_F(PlatformTest, AMinimisedWindowStepsNoFrameUntilItIsBack) {
    std::uint64_t framesAtBackground = 0, framesAtForeground = 0;
    platform->setLifecycle({[&] { framesAtBackground = Director::instance().frameCount(); },
                            [&] { framesAtForeground = Director::instance().frameCount(); }});
    std::thread restorer;
    platform->run({.paced = false, .maxFrames = 3, .afterFrame = [&] {
                       // Only the first frame may start the thread: assigning to a std::thread
                       // that is still joinable ends the process.
                       if (Director::instance().frameCount() != 1) return;
                       push(SDL_WINDOWEVENT_MINIMIZED);
                       // The restore has to come from another thread, since run() does not return
                       // to this one while the window is minimised.
                       restorer = std::thread([] {
                           std::this_thread::sleep_for(std::chrono::milliseconds(300));
                           push(SDL_WINDOWEVENT_RESTORED);
                       });
                   }});
    restorer.join();
    // The callbacks refer to this test's locals, and the platform outlives them, so they are
    // cleared before the test returns.
    platform->setLifecycle({});
    EXPECT_EQ(framesAtBackground, 1u);
    // The same count at both notifications means that no frame was stepped in the 300 ms between
    // them.
    EXPECT_EQ(framesAtForeground, 1u) << "frames were stepped while minimised";
    EXPECT_EQ(Director::instance().frameCount(), 3u);
}

TEST_F(PlatformTest, HeadlessMessageBoxGoesToTheLogWithoutBlocking) {
    harness::LogCapture log;
    // The text is passed first and the title second, while the log line puts the title first.
    Services::instance().showMessageBox("Exit?", "Wedding");
    EXPECT_EQ(log.linesAt(LogLevel::Info),
              std::vector<std::string>{"message box \"Wedding\": Exit?"});
    EXPECT_TRUE(log.lines.empty()) << log.joined();
}

}  // namespace

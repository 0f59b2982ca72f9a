// The scroll view on the real offscreen GL: the list shows only inside the view, the bar draws
// on top of it, and drawing after the view is not clipped.
#include <engine/Scene.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Frame pixel at design-space (x, y) on a design-sized surface (y up).
Color4B at(const Image& frame, int x, int y) {
    return frame.at(x, frame.height - 1 - y);
}

TEST(ScrollViewPixels, ListShowsOnlyInsideTheViewWithTheBarOnTop) {
    harness::AssetFolder assets;
    harness::GraphicsHarness h;
    ASSERT_NE(h.renderer(), nullptr) << "no offscreen GL context";
    assets.writePng("Red.png", Image::filled(8, 8, kRed));
    assets.writePng("Blue.png", Image::filled(8, 8, kBlue));

    Scene* scene = Scene::create();
    ScrollView* view = ScrollView::create();
    view->setPosition(100, 100);  // the view covers (100, 100)-(300, 400)
    view->setContentSize({200, 300});
    view->setInnerContainerSize({200, 1000});
    Sprite* row = Sprite::create("Red.png");
    row->setScale(25, 50);       // 200 x 400
    row->setPosition(100, 700);  // list y 500-900: on screen y -100 to 300 with the top showing
    view->addChild(row);
    scene->addChild(view);
    Sprite* after = Sprite::create("Blue.png");
    after->setPosition(600, 50);
    scene->addChild(after);
    h.run(scene);

    const Image frame = h.frame();
    EXPECT_EQ(at(frame, 200, 200), kRed) << "the row inside the view";
    EXPECT_EQ(at(frame, 200, 50), kBlack) << "the row below the view is clipped";
    EXPECT_EQ(at(frame, 90, 200), kBlack);
    EXPECT_EQ(at(frame, 600, 50), kBlue) << "drawing after the view is not clipped";
    // The bar: 90 long (300 of 1000 shows) at the top of the view's right edge.
    const Color4B bar = at(frame, 294, 380);
    EXPECT_GT(bar.r, 0);
    EXPECT_EQ(bar.r, bar.g);
    EXPECT_EQ(bar.g, bar.b);
    EXPECT_EQ(at(frame, 294, 250), kRed) << "the bar is short";
}

}  // namespace

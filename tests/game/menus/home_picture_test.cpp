// The shared home picture, drawn by the real renderer: the undistorted design area, no buttons.
#include "MenuFixture.h"

#include "core/GrownUpGate.h"

#include "menus/MainScreen.h"

#include <engine/Director.h>
#include <engine/Image.h>
#include <engine/RenderTarget.h>
#include <engine/Sprite.h>
#include <harness/Graphics.h>

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// drawLayer builds the expected picture from the live scene, and savedPicture loads the one the
// game wrote. Both come out as 1024x768 images that can be compared pixel by pixel.
class HomePictureTest : public menus_test::MenuFixture {
protected:
    // The screen as the test draws it itself: layer and background undistorted, buttons as asked.
    Image drawLayer(bool withButtons) {
        Node* layer = game->layer();
        Sprite* background = game->sprite("MandapBG1.jpg");
        const auto buttons =
            game->findAll([](Node& n) { return dynamic_cast<Button*>(&n) != nullptr; });
        for (Node* b : buttons) b->setVisible(withButtons);
        // On a wide surface the layer and background are scaled to fit. The scales are remembered,
        // set to 1 for an undistorted drawing and put back, because the test draws the same scene
        // twice.
        const Vec2 layerScale{layer->scaleX(), layer->scaleY()};
        const float backgroundScale = background->scaleX();
        layer->setScale(1);
        background->setScale(1);
        // The target has the size of the design area, which is also the size required of the saved
        // picture.
        RenderTarget* target = RenderTarget::create(1024, 768);
        target->begin();
        target->visit(layer);
        target->end();
        layer->setScale(layerScale.x, layerScale.y);
        background->setScale(backgroundScale, 1);
        // The buttons end up visible whichever way they were drawn, so the second call starts from
        // the same scene as the first.
        for (Node* b : buttons) b->setVisible(true);
        return target->readPixels();
    }

    Image savedPicture() const {
        std::ifstream in(game->writable + "/" + MainScreen::kPictureName, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::optional<Image> image = ImageCodec::instance()->decode(bytes);
        // A picture that cannot be decoded comes back as a default Image, which the size
        // assertions of the caller are there to stop.
        return image ? std::move(*image) : Image{};
    }
};

TEST_F(HomePictureTest, CoversTheDesignAreaAndShowsNoButtons) {
    // The comparison needs real pixels, so without a graphics renderer the test is skipped, not
    // failed.
    if (!harness::graphicsRenderer()) GTEST_SKIP() << "no GL context here";
    for (const Size surface : {menus_test::kWide, menus_test::k4by3}) {
        SCOPED_TRACE(surface.width);
        open(&MainScreen::createScene, surface, {}, harness::graphicsRenderer());
        game->wait(1.0);
        // Held still the frame the gate passes, so the test draws the very frame captured.
        tapButton("uiShare2.png");
        // The ring stays pressed until the gate is gone, however many frames that takes after the
        // nominal hold time.
        game->press(GrownUpGate::kRingCentre);
        game->wait(GrownUpGate::kHoldSeconds);
        while (game->hasGate()) game->step();
        // Pausing comes before the release and before anything is read. Otherwise moving parts of
        // the screen would go on and the test would draw a later frame than the captured one.
        Director::instance().pause();
        game->release(GrownUpGate::kRingCentre);
        const Image picture = savedPicture();
        ASSERT_EQ(picture.width, 1024);
        ASSERT_EQ(picture.height, 768);
        // Up to 99 of the 786432 pixels may differ, which leaves room for small differences in
        // drawing.
        EXPECT_LT(harness::differingPixels(picture, drawLayer(false), 8, true), 100)
            << "the screen without its buttons";
        // This is the counter-check: with the buttons drawn, well over 2000 pixels must differ.
        // Without it, a comparison too blunt to notice buttons would pass the check above.
        EXPECT_GT(harness::differingPixels(picture, drawLayer(true), 8, true), 2000)
            << "buttons would have shown here";
        // The pause is undone so that the next surface can run its frames.
        Director::instance().resume();
    }
}

}  // namespace

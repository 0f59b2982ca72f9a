// The celebration of a finished wedding opened as the router opens it: its picture at every
// shape, the camera's saved picture with its 3 s guard, and the way on to the wedding choice.
#include "MenuFixture.h"

#include "core/Router.h"
#include "menus/WeddingComplete.h"

#include <engine/Image.h>
#include <engine/Sprite.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

using namespace engine;
using menus_test::kHop;

namespace {

class WeddingCompleteTest : public menus_test::MenuFixture {
protected:
    void openFinale(Size surface = menus_test::k4by3) {
        open(&WeddingComplete::createScene, surface, [] { SubNo = 2; });
        game->wait(1);
    }
    std::optional<Image> savedPicture() const {
        std::ifstream in(game->writable + "/Kalvenor.png", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return ImageCodec::instance()->decode(bytes);
    }
};

TEST_F(WeddingCompleteTest, ButtonsKeepToTheCornersAndThePictureToTheMiddle) {
    for (const Size surface : {menus_test::k4by3, Size{1920, 1080}, menus_test::kWide}) {
        SCOPED_TRACE(surface.width);
        openFinale(surface);
        for (const char* image : {"uiCamera.png", "uiNext.png", "WeddingComplete.png"}) {
            Sprite* s = game->sprite(image);
            ASSERT_NE(s, nullptr) << image;
            const Rect box = s->boundingBox();
            EXPECT_GE(box.minX(), -iDiffX) << image;
            EXPECT_LE(box.maxX(), 1024 + iDiffX) << image;
            EXPECT_LE(box.maxY(), 768) << image;
        }
        EXPECT_LT(game->sprite("uiCamera.png")->position().x, 100 - iDiffBtnX);
        EXPECT_GT(game->sprite("uiNext.png")->position().x, 924 + iDiffBtnX);
        EXPECT_NEAR(game->sprite("WeddingComplete.png")->position().x, 512, 1e-3);
    }
}

TEST_F(WeddingCompleteTest, TheCameraSavesThePictureToTheGalleryOnceInThreeSeconds) {
    openFinale(menus_test::kWide);
    game->tapSprite("uiCamera.png");
    game->wait(0.35);
    ASSERT_EQ(game->callsTo("saveToGallery"), 1);
    EXPECT_EQ(game->bridgeCalls.back().argument, "Kalvenor.png");
    const std::optional<Image> picture = savedPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1024);
    EXPECT_EQ(picture->height, 768);
    EXPECT_EQ(game->callsTo("ShareTo"), 0) << "saved, not shared: no gate";

    game->tapSprite("uiCamera.png");
    game->wait(0.5);
    EXPECT_EQ(game->callsTo("saveToGallery"), 1) << "guarded";
    game->wait(3);
    game->tapSprite("uiCamera.png");
    game->wait(0.35);
    EXPECT_EQ(game->callsTo("saveToGallery"), 2);
    EXPECT_EQ(game->sceneName(), "WeddingComplete");
}

TEST_F(WeddingCompleteTest, NextOrTheBackKeyGoesOnToTheWeddingChoice) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "Back" : "next");
        openFinale();
        if (back) {
            game->key(KeyCode::Back);
        } else {
            game->tapSprite("uiNext.png");
            game->wait(0.4);
        }
        EXPECT_EQ(game->sceneName(), "Loading");
        EXPECT_EQ(tempNext, kSubLevelScreen);
        game->wait(kHop);
        EXPECT_EQ(game->sceneName(), "SubLevel");
    }
}

}  // namespace

// The celebration of a finished wedding opened as the router opens it: its picture at every
// shape, the camera's saved picture with its 3 s guard, the way on to the wedding choice, the
// hint for a child who waits, and its own music.
#include "MenuFixture.h"

#include "core/GrownUpChoices.h"
#include "core/IdleHint.h"
#include "core/OutfitColours.h"
#include "core/Router.h"
#include "menus/WeddingComplete.h"

#include <engine/AudioEngine.h>
#include <engine/Image.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <cmath>
#include <cstdint>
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
    const Sprite* hand() const { return game->sprite("commonHint.png"); }  // only while it shows
    bool handShows() const { return hand() != nullptr; }
    // The hand's fingertip rests on the button's bottom edge, all of the hand on the screen.
    void expectHandAt(const char* button) const {
        ASSERT_TRUE(handShows());
        const Rect box = game->sprite(button)->boundingBox();
        EXPECT_NEAR(hand()->position().x, box.minX() + box.size.width / 2, 1) << button;
        EXPECT_NEAR(hand()->position().y, box.minY(), 6) << button;
        const Rect whole = hand()->boundingBox();
        EXPECT_GE(whole.minX(), -iDiffX) << button;
        EXPECT_LE(whole.maxX(), 1024 + iDiffX) << button;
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

TEST_F(WeddingCompleteTest, AWaitingChildIsShownTheCameraThenTheNextButton) {
    openFinale();  // a second in
    game->wait(IdleHint::kFirstWait - 1.5);
    EXPECT_FALSE(handShows()) << "too early";
    game->wait(0.7);
    expectHandAt("uiCamera.png");

    game->tap({512, 400});
    EXPECT_FALSE(handShows()) << "gone at the first touch";

    // Saved as the next button's beat swells it whole: the beat is no progress of its own.
    game->wait(0.8);
    game->tapSprite("uiCamera.png");
    game->wait(IdleHint::kFirstWait + 0.2);
    expectHandAt("uiNext.png");  // the picture saved, the next step
    EXPECT_EQ(game->sceneName(), "WeddingComplete");
}

// Level 12 hands over through the loading hop; the hop's tune must not play on.
TEST_F(WeddingCompleteTest, ItsOwnMusicFollowsTheHopAsTheGrownUpsChose) {
    struct Case {
        bool sounds, music;
        float volume;
    };
    constexpr Case kCases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "sounds " << c.sounds << ", music " << c.music);
        open(&WeddingComplete::createScene, menus_test::k4by3, [&c] {
            choose(Choice::Sounds, c.sounds);
            choose(Choice::Music, c.music);
            restoreChoices();
        });
        NextScene(kWeddingComplete);
        game->wait(kHop);
        ASSERT_EQ(game->sceneName(), "WeddingComplete");
        EXPECT_EQ(game->audio.lastMusic(), "weddingComplete.mp3");
        EXPECT_TRUE(game->audio.isBackgroundMusicPlaying());
        EXPECT_EQ(AudioEngine::instance().backgroundMusicVolume(), c.volume);
    }
}

// The couple wears what the photo shoot just before dressed them in: the wedding's own pair here,
// as no dress-up of this wedding was played.
TEST_F(WeddingCompleteTest, TheCoupleWearsTheWeddingsOutfits) {
    openFinale();
    auto* couple = dynamic_cast<Skeleton*>(game->find([](Node& n) {
        auto* s = dynamic_cast<Skeleton*>(&n);
        return s && s->findSlot("b_torso_dress");
    }));
    ASSERT_NE(couple, nullptr);
    const auto hex = [](const SkeletonSlot* slot) {
        const auto channel = [](float c) {
            return static_cast<std::uint32_t>(std::lround(c * 255));
        };
        return channel(slot->color.r) << 16 | channel(slot->color.g) << 8 | channel(slot->color.b);
    };
    EXPECT_EQ(hex(couple->findSlot("b_torso_dress")), outfit::kWeddings[1].bride.dress);
    EXPECT_EQ(hex(couple->findSlot("g_torso_dress")), outfit::kWeddings[1].groom.dress);
}

}  // namespace

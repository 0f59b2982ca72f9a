// How the bride reads on a phone: her jewellery (drawn in the makeup portrait, shown at 0.3 on
// her) is big enough to see and changes visibly from one item to the next, and on every screen
// shape she stands inside the arch of her room.
#include "dressup/GirlDressup.h"

#include "DressupFixture.h"

using namespace engine;
using namespace dressup_test;

namespace {

constexpr float kOnTheBride = 0.3f;

struct Opaque {
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
};
Opaque opaqueBox(const Image& image) {
    Opaque box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a < 128) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.bottom = std::min(box.bottom, y);
            box.top = std::max(box.top, y);
        }
    }
    return box;
}
int differingPixels(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) n += same(a.at(x, y), b.at(x, y)) ? 0 : 1;
    }
    return n;
}

class BrideFigureTest : public DressupFixture {};

TEST_F(BrideFigureTest, JewelleryIsBigOnTheBrideAndEveryItemLooksDifferent) {
    game = std::make_unique<game_test::GameHarness>();
    struct Tool {
        int number;
        const char* what;
    };
    for (const Tool tool :
         {Tool{3, "earrings"}, Tool{8, "necklace"}, Tool{9, "bindi"}, Tool{10, "nose ring"}}) {
        SCOPED_TRACE(tool.what);
        Image previous;
        for (int item = 1; item <= 10; ++item) {
            SCOPED_TRACE(item);
            const Image image =
                asset("MVuse" + std::to_string(tool.number) + std::to_string(item) + ".png");
            ASSERT_GT(image.width, 0);
            const Opaque box = opaqueBox(image);
            // At least 12 design units across on the bride: some 17 pixels on a phone.
            EXPECT_GE(static_cast<float>(std::min(box.width(), box.height())) * kOnTheBride, 12);
            if (item > 1) {
                // The next item changes a patch of at least 8 x 8 units on the bride.
                EXPECT_GE(static_cast<float>(differingPixels(previous, image)) * kOnTheBride *
                              kOnTheBride,
                          64);
            }
            previous = image;
        }
    }
}

TEST_F(BrideFigureTest, SheStandsInsideTheArchOnEveryShape) {
    struct Room {
        int sub;
        const char* arch;
    };
    for (const Size surface : {k4by3, Size{1920, 1080}, kWide}) {
        for (const Room room : {Room{1, "DressBgItem11.png"}, Room{2, "DressBgItem24.png"},
                                Room{3, "DressBgItem31.png"}, Room{4, "DressBgItem42.png"}}) {
            SCOPED_TRACE(testing::Message() << surface.width << ", sub-level " << room.sub);
            openLevel(5, surface, [&room] { SubNo = room.sub; });
            ASSERT_EQ(game->sceneName(), "GirlDressup");
            Sprite* arch = game->sprite(room.arch);
            ASSERT_NE(arch, nullptr);
            // The apex: the highest opaque pixel of the arch image, in the scene.
            const Image image = asset(room.arch);
            const Opaque box = opaqueBox(image);
            int apex = -1;
            for (int x = 0; x < image.width && apex < 0; ++x) {
                if (image.at(x, box.bottom).a >= 128) apex = x;
            }
            const float apexX =
                arch->position().x - static_cast<float>(image.width) / 2 + static_cast<float>(apex);
            const float brideX = onLayer(game->sprite("Dressbody.png")).x;
            EXPECT_NEAR(apexX, brideX, 70) << "the arch rises over the bride";
        }
    }
}

}  // namespace

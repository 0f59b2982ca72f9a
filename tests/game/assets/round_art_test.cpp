// Round art stays round on every screen shape: backdrops stretch to the screen's width, but the
// mirror, the mandalas and the logo drawn over them must keep equal x and y scales on screen.
#include "core/Globals.h"
#include "core/Router.h"

#include <engine/Director.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

const std::set<std::string> kRound = {
    "OrluLogo1.png", "OrluLogo2.png", "OrluLodingMandala.png", "MVmirror.png", "PSmandala1.png",
};

constexpr Size kShapes[] = {{1024, 768}, {1440, 900}, {1920, 1080}, {2340, 1080}};

struct Stop {
    int level;  // 0: the splash of the launch
    const char* scene;
    int roundSprites;  // how many of the round images it shows
};
constexpr Stop kStops[] = {{0, "Loading", 2}, {4, "MakeUp", 1}, {12, "PhotoShoot", 1}};

// The length on the screen, in pixels, of one unit along the node's own axis.
float screenLength(const Node& node, Vec2 axis) {
    const Vec2 a = node.convertToWorldSpace({0, 0}), b = node.convertToWorldSpace(axis);
    const auto& director = engine::Director::instance();
    const Size frame = director.frameSize(), design = director.visibleSize();
    const float dx = (b.x - a.x) * frame.width / design.width;
    const float dy = (b.y - a.y) * frame.height / design.height;
    return std::hypot(dx, dy);
}

TEST(RoundArt, KeepsItsAspectInEveryScreenShape) {
    for (const Size shape : kShapes) {
        for (const Stop& stop : kStops) {
            SCOPED_TRACE(std::to_string(static_cast<int>(shape.width)) + "x" +
                         std::to_string(static_cast<int>(shape.height)) + " " + stop.scene);
            game_test::GameHarness game({.surface = shape});
            game.launch();
            if (stop.level != 0) {
                game.wait(2.6);  // the splash
                ViewNo = stop.level;
                NextScene(stop.level);
                game.wait(6);  // the loading hop
            }
            ASSERT_EQ(game.sceneName(), stop.scene);
            const auto round = game.findAll([](Node& n) {
                const auto* s = dynamic_cast<engine::Sprite*>(&n);
                return s && s->isVisible() && kRound.contains(s->fileName());
            });
            EXPECT_EQ(static_cast<int>(round.size()), stop.roundSprites);
            for (const Node* sprite : round) {
                const float x = screenLength(*sprite, {1, 0}), y = screenLength(*sprite, {0, 1});
                EXPECT_NEAR(x / y, 1.0f, 0.01f)
                    << static_cast<const engine::Sprite*>(sprite)->fileName();
            }
        }
    }
}

}  // namespace

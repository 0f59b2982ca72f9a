// The painting component as the other painting scenes configure it: the probe's size, the
// limit, and points that need a move each.
#include "core/Painting.h"

#include <engine/Layer.h>
#include <engine/Scene.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;
using Stroke = Painting::Stroke;

class PaintingTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        game.run(scene);
    }

    game_test::GameHarness game;  // the real "BurnSprite.png" (40 across)
    engine::Layer* layer = nullptr;
    Painting painting;
};

TEST_F(PaintingTest, ProbeBoxFollowsItsScale) {
    constexpr Vec2 kPoint{535, 300};  // 35 right of where the stroke ends
    const struct {
        float probeScale;
        Stroke expected;
    } kCases[] = {{1.5f, Stroke::Missed}, {2, Stroke::Covered}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "probe scale " << c.probeScale);
        Painting p;
        p.addTo(layer, {.probeScale = c.probeScale});
        const Vec2 points[] = {kPoint, {100, 100}};
        p.setCheckPoints(points);
        EXPECT_EQ(p.stroke({400, 300}, {501, 300}, {}), c.expected);
    }
}

// The wedding rite's parting line: seven points, one of them twice, done with one left.
TEST_F(PaintingTest, PointHeldTwiceNeedsTwoMovesAndTheLimitEndsTheTool) {
    painting.addTo(layer, {.stampScale = 1.5f});
    const std::vector<Vec2> guide = {{530, 497}, {528, 510}, {528, 519}, {528, 530},
                                     {530, 540}, {530, 540}, {531, 559}};
    painting.setCheckPoints(guide);
    constexpr PaintTool kSindur{{}, 1};

    // From far below onto the doubled point: the probe (y 509 to 569) covers five points at
    // once and takes them in list order, one a move; a move of no length still takes one.
    EXPECT_EQ(painting.stroke({530, 200}, {530, 540}, kSindur), Stroke::Covered);  // (528, 510)
    std::vector<Stroke> rest;
    for (int i = 0; i < 5; ++i) rest.push_back(painting.stroke({530, 540}, {530, 540}, kSindur));
    EXPECT_EQ(rest, (std::vector<Stroke>{Stroke::Covered, Stroke::Covered, Stroke::Covered,
                                         Stroke::Covered, Stroke::Finished}));
    EXPECT_EQ(painting.stroke({530, 540}, {530, 540}, kSindur), Stroke::Missed)
        << "a finished tool has no points left";
}

}  // namespace

// The particle system in a running scene with virtual time: emission rate and duration, the
// lifecycle (stop, reset, auto remove), the motion rules of both modes, position types, what it
// hands the renderer, and replays under a fixed seed.
#include <engine/ParticleSystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ParticleFixture.h"

using namespace engine;
using namespace particletest;

namespace {

// Allowance for float rounding that builds up over dozens of steps, mostly in points. Checks on
// angles and interpolated sizes mostly use the wider 0.01.
constexpr float kTolerance = 1e-3f;

// One particle born per frame (60 per second over a life of 1 s), at rest, until told otherwise.
Plist perFrame() {
    // The rate is maxParticles / particleLifespan, here 60 / 1, so n steps leave n live particles
    // as long as n stays below 60. Tests that read quads().front() as the oldest particle rely on
    // this and stop at step 59 at the latest, before the first one dies.
    return Plist::complete().integer("maxParticles", 60).real("particleLifespan", 1);
}

// A system emitting for `duration` seconds: 20 particles per second, each living 1 s.
Plist finite(double duration) {
    // A birth falls every 0.05 s, so the total is 20 x duration: 0.5 s gives 10 particles and 0.2
    // s gives 4. The last of them dies about 1 s after emission ends.
    return Plist::complete().integer("maxParticles", 20).real("duration", duration);
}

float degrees(Vec2 v) {
    // Counter-clockwise from +x, in the range -180 to 180. A clockwise turn therefore comes out
    // negative, and the expected angles have to keep clear of the jump at 180.
    return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>;
}

using SystemTest = ParticleTest;

TEST_F(SystemTest, EmitsMaxParticlesOverLifespanEverySecond) {
    ParticleSystem* system =
        start(Plist::complete().integer("maxParticles", 60).real("particleLifespan", 2));
    // 60 / 2 = 30 births a second, so half a second gives 15 and a full second 30. Both checks
    // come before the first death at about 2 s, which makes the live count equal to the number
    // born.
    h.step(30);
    EXPECT_EQ(system->particleCount(), 15u);
    h.step(30);
    EXPECT_EQ(system->particleCount(), 30u);
    EXPECT_TRUE(system->isEmitting());
}

TEST_F(SystemTest, ShortDurationBurstsAsManyAsTheRateAllows) {
    // 60 / 0.8 = 75 per second for 0.3 s: 22 or 23, depending on the last frame's rounding.
    ParticleSystem* system = start(Plist::complete()
                                       .integer("maxParticles", 60)
                                       .real("particleLifespan", 0.8)
                                       .real("duration", 0.3));
    // 0.5 s lies past the end of emission at 0.3 s but before the first death at about 0.8 s, so
    // the live count is still the total number of births.
    h.wait(0.5);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_GE(system->particleCount(), 22u);
    EXPECT_LE(system->particleCount(), 23u);
}

TEST_F(SystemTest, LiveCountNeverExceedsMaxParticles) {
    // Births come at 5 a second while lives range from 0.1 to 1.9 s. Long-lived particles hold
    // their slots past the mean life, so the emitter runs into the cap during the 5 s watched.
    ParticleSystem* system = start(Plist::complete()
                                       .integer("maxParticles", 5)
                                       .real("particleLifespan", 1)
                                       .real("particleLifespanVariance", 0.9));
    std::size_t most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        h.step();
        ASSERT_LE(system->particleCount(), 5u);
        most = std::max(most, system->particleCount());
    }
    // Shows that the cap was really reached; without this, a system emitting too little would pass
    // the loop above.
    EXPECT_EQ(most, 5u);
}

TEST_F(SystemTest, EmitterDoesNotSaveUpTimeWhileFull) {
    // One slot, two births a second, each living 0.5 s: after a death the slot stays empty for
    // a whole period instead of being refilled from time saved up while it was taken.
    ParticleSystem* system =
        start(Plist::complete().integer("maxParticles", 1).real("particleLifespan", 0.5));
    std::vector<std::size_t> counts;
    for (int frame = 0; frame < 150; ++frame) {
        h.step();
        counts.push_back(system->particleCount());
    }
    // Finds the first frame with a particle, then the first empty frame after it. If nothing is
    // ever born, both searches return end() and the assertion below catches it.
    const auto born = std::find(counts.begin(), counts.end(), 1u);
    const auto died = std::find(born, counts.end(), 0u);
    ASSERT_NE(died, counts.end());
    // A whole period is 0.5 s, or 30 frames. Asking for 25 leaves room for the rounding of the
    // death and birth frames, yet still rules out a refill right after the death.
    EXPECT_GE(std::find(died, counts.end(), 1u) - died, 25);
}

TEST_F(SystemTest, StopsEmittingAtItsDurationWhileLiveParticlesPlayOut) {
    ParticleSystem* system = start(finite(0.5));
    // Emission ended at 0.5 s with 20 x 0.5 = 10 births, and none of those has reached the age of
    // 1 s.
    h.wait(0.6);
    EXPECT_FALSE(system->isEmitting());
    const std::size_t born = system->particleCount();
    EXPECT_EQ(born, 10u);
    h.wait(0.4);  // the first born lives until 1.05 s
    EXPECT_EQ(system->particleCount(), born);
    // Now at 1.6 s, past the death of the last born at about 1.5 s. A system is finished when it
    // has both stopped emitting and run out of particles.
    h.wait(0.6);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_TRUE(system->isFinished());
}

TEST_F(SystemTest, FiniteAutoRemovingSystemLeavesOnlyAfterItsLastParticleDies) {
    // The reference held here keeps the system alive once auto remove has taken it off the layer,
    // so it can still be queried below. A plain pointer could dangle by then.
    RefPtr<ParticleSystem> system = start(finite(0.5), true);
    h.wait(1.45);  // stopped at 0.5 s, the last born dies at about 1.5 s
    EXPECT_FALSE(system->isEmitting());
    EXPECT_GT(system->particleCount(), 0u);
    EXPECT_EQ(system->parent(), layer);
    // Reaches 1.55 s, just past the last death, so removal has to follow promptly and not at some
    // later time.
    h.wait(0.1);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_EQ(system->parent(), nullptr);
    EXPECT_EQ(layer->childCount(), 0u);
}

TEST_F(SystemTest, FinishedSystemWithoutAutoRemoveStaysAndDrawsNothing) {
    ParticleSystem* system = start(finite(0.2));
    // The 4 particles are gone by about 1.2 s. The recorder holds the latest frame's calls, so an
    // empty list means that the idle system submits nothing, not even an empty batch.
    h.wait(2);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->parent(), layer);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(SystemTest, ForeverSystemFinishesOnlyAfterAStop) {
    // A duration of -1 means emission without an end. Auto remove is on as well, to show that it
    // waits for a stop however long the system runs.
    RefPtr<ParticleSystem> system = start(Plist::complete().real("duration", -1), true);
    h.wait(5);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_EQ(system->parent(), layer);
    const std::size_t live = system->particleCount();
    system->stopSystem();
    // Stopping ends births alone: the live particles are kept and age on, which is why the removal
    // below comes later.
    EXPECT_EQ(system->particleCount(), live);
    h.wait(0.5);
    EXPECT_EQ(system->parent(), layer);  // the youngest still live
    // 1.1 s after the stop, longer than the 1 s life of a particle born just before it.
    h.wait(0.6);
    EXPECT_EQ(system->parent(), nullptr);
}

TEST_F(SystemTest, ResetKillsEveryParticleAndCountsTheDurationAnew) {
    ParticleSystem* system = start(finite(0.5));
    h.wait(0.3);
    ASSERT_GT(system->particleCount(), 0u);
    // Reset drops the particles at once, without waiting for a step, and leaves the system
    // emitting.
    system->resetSystem();
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_TRUE(system->isEmitting());
    h.wait(0.4);  // 0.7 s since the start, 0.4 s since the reset
    EXPECT_TRUE(system->isEmitting());
    // 2.4 s after the reset: emission ended at 0.5 s and the last particle died at about 1.5 s.
    // The next reset therefore starts from a finished system, not a running one.
    h.wait(2);
    EXPECT_TRUE(system->isFinished());
    system->resetSystem();
    EXPECT_TRUE(system->isEmitting());
    h.wait(0.3);
    EXPECT_GT(system->particleCount(), 0u);
}

TEST_F(SystemTest, SystemStoppedAtCreationEmitsNothingUntilReset) {
    ParticleSystem* system = start(Plist::complete());
    // The stop comes before the first step, so no birth can slip in ahead of it.
    system->stopSystem();
    h.wait(1);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_TRUE(recorder.calls.empty());
    system->resetSystem();
    h.wait(0.5);
    EXPECT_GT(system->particleCount(), 0u);
    EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(SystemTest, SourcePositionPlacesTheSystemUntilTheGameMovesIt) {
    // Uses make, not start, because start places the system at kEmitterAt, which would hide the
    // position read from the plist.
    ParticleSystem* system =
        make(Plist::complete().real("sourcePositionx", 30).real("sourcePositiony", 40));
    EXPECT_EQ(system->position(), (Vec2{30, 40}));
}

TEST_F(SystemTest, GravityParticleMovesByItsSpeedAndGravity) {
    start(perFrame().real("speed", 100).real("gravityx", 0).real("gravityy", -50));
    constexpr int kSteps = 30;
    h.step(kSteps);
    const auto quads = recorder.quads();
    // One birth a frame and no deaths yet. The quads come in order of birth, so front() is the
    // oldest particle and back() the newest.
    ASSERT_EQ(quads.size(), static_cast<std::size_t>(kSteps));
    // Velocity first, then position, every step: p(n) = v n dt + g dt² n (n + 1) / 2.
    const float n = kSteps;
    // With n = 30 and a frame of 1/60 s, x is 50 and y is -50 x 465 / 3600 = -6.46. Moving before
    // updating the velocity, or using the exact parabola (-6.25), would miss by far more than the
    // tolerance, so this pins the order of integration.
    const Vec2 expected =
        kEmitterAt + Vec2{100 * n * kFrame, -50 * kFrame * kFrame * n * (n + 1) / 2};
    EXPECT_NEAR(centre(quads.front()).x, expected.x, kTolerance);
    EXPECT_NEAR(centre(quads.front()).y, expected.y, kTolerance);
    // The one born this frame has moved one step.
    EXPECT_NEAR(centre(quads.back()).x, kEmitterAt.x + 100 * kFrame, kTolerance);
}

TEST_F(SystemTest, RadialAccelerationPushesOutAndTangentialTurnsCounterClockwise) {
    struct Case {
        const char* what;
        float radial, tangential;
        int xSign, ySign;  // against the unaccelerated path (x 50, y 0)
    };
    const Case cases[] = {
        {"none", 0, 0, 0, 0},
        {"radial out", 200, 0, 1, 0},
        {"radial in", -200, 0, -1, 0},
        // Off the x axis the tangential push also bends the path back towards -x.
        {"tangential positive", 0, 200, -1, 1},
        {"tangential negative", 0, -200, -1, -1},
    };
    // Differences under 0.01 count as zero, so float noise doesn't turn an unchanged path into a
    // direction.
    const auto sign = [](float v) { return std::abs(v) < 0.01f ? 0 : (v > 0 ? 1 : -1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Definitions are cached by file name and the cases share one. Without the purge, later
        // cases would run with the first case's values.
        ParticleSystem::purgeDefinitions();
        ParticleSystem* system = start(perFrame()
                                           .real("speed", 100)
                                           .real("radialAcceleration", c.radial)
                                           .real("tangentialAcceleration", c.tangential));
        h.step(30);
        const Vec2 offset = centre(recorder.quads().front()) - kEmitterAt;
        EXPECT_EQ(sign(offset.x - 50), c.xSign) << offset.x;
        EXPECT_EQ(sign(offset.y), c.ySign) << offset.y;
        // Takes this case's system out of the scene; otherwise its quads would still be drawn in
        // the next case and front() could belong to it.
        system->removeFromParent();
    }
}

TEST_F(SystemTest, RadialModeStartsBelowAtAngleNinetyAndSpiralsToItsMinRadius) {
    struct Case {
        const char* what;
        double minRadius;
        float radiusAtEnd;  // after 59 of 60 steps of life
    };
    // The radius shrinks evenly from maxRadius to minRadius over the life: 100 - 80 x 59 / 60 =
    // 21.33. A minRadius of -1 is a marker for no change, not a radius to shrink to.
    const Case cases[] = {
        {"spiral in", 20, 100 - 80.0f * 59 / 60},
        {"minRadius -1 keeps the radius", -1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem::purgeDefinitions();
        ParticleSystem* system = start(perFrame()
                                           .integer("emitterType", 1)
                                           .real("angle", 90)
                                           .real("maxRadius", 100)
                                           .real("minRadius", c.minRadius)
                                           .real("rotatePerSecond", 90));
        h.step();
        const Vec2 first = centre(recorder.quads().front()) - kEmitterAt;
        // The first step has already turned the particle to 91.5 degrees and shrunk the radius to
        // 98.67, which puts it at about (2.6, -98.6). The bound of -98 leaves room for that step.
        EXPECT_LT(first.y, -98);  // below the origin
        EXPECT_GT(first.x, 0);    // turning counter-clockwise, towards +x
        // Stops at 59 steps in total, the last frame in which the first particle is sure to be
        // alive.
        h.step(58);
        // 59 steps of 1.5 degrees from 90: 178.5 degrees, so p = (-cos, -sin) x radius.
        const Vec2 last = centre(recorder.quads().front()) - kEmitterAt;
        // Length and direction are checked apart, so a failure tells whether the shrinking or the
        // turning went wrong.
        EXPECT_NEAR(last.length(), c.radiusAtEnd, 0.01f);
        EXPECT_NEAR(degrees(last), -1.5f, 0.01f);
        system->removeFromParent();
    }
}

TEST_F(SystemTest, SizeSpinAndColourMoveFromStartToFinishOverTheLife) {
    struct Case {
        const char* what;
        double finishSize;
        int steps;
        float edge, spin;  // spin in degrees clockwise
        Color4B color;
    };
    // Values follow start + (finish - start) x age / life. At 30 of 60 steps the size is 10 + 20 /
    // 2 = 20 and red is 127.5. At step 59 red is 255 / 60 = 4.25, stored as 4, and blue is 250.75,
    // stored as 251. The last case differs from the second in size alone, so the -1 marker must
    // leave spin and colour as they were.
    const Case cases[] = {
        {"half way", 30, 30, 20, 45, {128, 0, 128, 255}},
        {"at death", 30, 59, 10 + 20.0f * 59 / 60, 90.0f * 59 / 60, {4, 0, 251, 255}},
        {"finish size -1 keeps the size", -1, 59, 10, 90.0f * 59 / 60, {4, 0, 251, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem::purgeDefinitions();
        ParticleSystem* system = start(perFrame()
                                           .real("startParticleSize", 10)
                                           .real("finishParticleSize", c.finishSize)
                                           .real("rotationEnd", 90)
                                           .real("startColorGreen", 0)
                                           .real("startColorBlue", 0)
                                           .real("finishColorRed", 0)
                                           .real("finishColorGreen", 0));
        h.step(c.steps);
        const Quad oldest = recorder.quads().front();
        EXPECT_NEAR(edge(oldest), c.edge, 0.01f);
        // Corners run bottom left, bottom right, top left, top right. The edge from 0 to 1 points
        // along +x in an unturned particle, so its direction gives the spin directly.
        const Vec2 bottom = oldest.corners[1].position - oldest.corners[0].position;
        EXPECT_NEAR(degrees(bottom), -c.spin, 0.01f);  // clockwise: the bottom edge turns down
        // Compared channel by channel because a whole-colour comparison has no room for the
        // rounding difference of 1.
        for (const auto& [got, want] : {std::pair{oldest.corners[0].color.r, c.color.r},
                                        std::pair{oldest.corners[0].color.g, c.color.g},
                                        std::pair{oldest.corners[0].color.b, c.color.b},
                                        std::pair{oldest.corners[0].color.a, c.color.a}}) {
            EXPECT_NEAR(got, want, 1);  // rounding of the half-way channel
        }
        system->removeFromParent();
    }
}

TEST_F(SystemTest, RotationIsDirTurnsTheParticleToItsDirection) {
    start(perFrame().real("angle", 90).real("speed", 10).set("rotationIsDir", "<true/>"));
    // A single step is enough: the turn has to be right in the particle's first drawn frame, not
    // reached gradually.
    h.step();
    const Quad q = recorder.quads().front();
    // Facing up is a quarter turn counter-clockwise: the bottom edge points up.
    EXPECT_NEAR(degrees(q.corners[1].position - q.corners[0].position), 90, 0.01f);
}

TEST_F(SystemTest, FileExportedForYDownIsMirroredVertically) {
    struct Case {
        int yCoordFlipped;
        float ySign, spinSign;
    };
    // A mirror image reverses the sense of rotation as well as the y direction, so both signs
    // change together. Flipping the motion alone would leave the particles spinning the wrong way.
    for (const Case c : {Case{1, 1, 1}, Case{-1, -1, -1}}) {
        SCOPED_TRACE(c.yCoordFlipped);
        ParticleSystem::purgeDefinitions();
        ParticleSystem* system = start(perFrame()
                                           .real("angle", 45)
                                           .real("speed", 100)
                                           .real("rotationEnd", 90)
                                           .integer("yCoordFlipped", c.yCoordFlipped));
        h.step(30);
        const Quad q = recorder.quads().front();
        const Vec2 offset = centre(q) - kEmitterAt;
        // Half a second at 100 points per second is 50 points along the diagonal, or 35.36 on each
        // axis. The mirroring leaves x alone.
        EXPECT_NEAR(offset.x, 50 * std::numbers::sqrt2_v<float> / 2, kTolerance);
        EXPECT_NEAR(offset.y, c.ySign * 50 * std::numbers::sqrt2_v<float> / 2, kTolerance);
        // Half of rotationEnd has been reached, 45 degrees clockwise, which degrees() reports as
        // -45. In the mirrored file it becomes +45.
        EXPECT_NEAR(degrees(q.corners[1].position - q.corners[0].position), -45 * c.spinSign,
                    0.01f);
        system->removeFromParent();
    }
}

TEST_F(SystemTest, PositionTypeDecidesWhatParticlesFollow) {
    struct Case {
        int positionType;
        Vec2 expected;  // the first particle after the emitter moved by (100, 0), its parent by (0,
                        // 50)
    };
    // The particles have no speed, so any shift comes from what they follow. The emitter moves
    // along x and its parent along y, which lets the two influences be told apart in one result.
    const Case cases[] = {
        {0, kEmitterAt},                  // free: stays where it was born
        {1, kEmitterAt + Vec2{0, 50}},    // relative: follows the parent only
        {2, kEmitterAt + Vec2{100, 50}},  // grouped: moves with the emitter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positionType);
        ParticleSystem::purgeDefinitions();
        Node* holder = Node::create();
        layer->addChild(holder);
        // The system is built with make and added to the holder by hand, because this test needs
        // its own parent between the emitter and the layer.
        ParticleSystem* system = make(perFrame().integer("positionType", c.positionType));
        system->setPosition(kEmitterAt);
        holder->addChild(system);
        // The first particle is born before either node moves. The second step then gives one old
        // quad and one newborn, in that order.
        h.step();
        system->setPosition(kEmitterAt + Vec2{100, 0});
        holder->setPosition(0, 50);
        h.step();
        const auto quads = recorder.quads();
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_NEAR(centre(quads[0]).x, c.expected.x, kTolerance);
        EXPECT_NEAR(centre(quads[0]).y, c.expected.y, kTolerance);
        // The newborn starts at the emitter's new place whatever the type.
        EXPECT_NEAR(centre(quads[1]).x, kEmitterAt.x + 100, kTolerance);
        EXPECT_NEAR(centre(quads[1]).y, kEmitterAt.y + 50, kTolerance);
        // Removing the holder takes the system with it, leaving the layer empty for the next case.
        holder->removeFromParent();
    }
}

TEST_F(SystemTest, FreeParticlesStayPutUnderARotatedScaledParent) {
    Node* holder = Node::create();
    holder->setPosition(200, 100);
    // Rotation, scale and offset are all set to uneven values, so a transform left out, applied
    // twice or applied in the wrong order shows in the numbers.
    holder->setRotation(-135);
    holder->setScale(0.7f);
    layer->addChild(holder);
    ParticleSystem* system = make(perFrame());
    system->setPosition(10, 40);
    holder->addChild(system);
    h.step();
    const Vec2 born = centre(recorder.quads().front());
    // The birth place is the system's own position within the holder carried into world space, so
    // the parent's transform does count at birth.
    EXPECT_NEAR(born.x, holder->convertToWorldSpace({10, 40}).x, kTolerance);
    holder->setPosition(600, 300);
    h.step();
    EXPECT_NEAR(centre(recorder.quads().front()).x, born.x, kTolerance);
    EXPECT_NEAR(centre(recorder.quads().front()).y, born.y, kTolerance);
    // Size, unlike place, does take the parent's scale: an 8-point particle is drawn 5.6 points
    // wide.
    EXPECT_NEAR(edge(recorder.quads().front()), 8 * 0.7f, kTolerance);
}

TEST_F(SystemTest, AllParticlesGoToTheRendererAsOneBatch) {
    ParticleSystem* system =
        start(perFrame().integer("blendFuncSource", 770).integer("blendFuncDestination", 1));
    // The z order, like the blend mode and the texture, belongs to the whole call and not to
    // single quads, which is what lets 20 particles share one batch.
    system->setGlobalZOrder(5);
    h.step(20);
    ASSERT_EQ(recorder.calls.size(), 1u);
    const QuadRecorder::Call& call = recorder.calls.front();
    EXPECT_EQ(call.quads.size(), 20u);
    EXPECT_EQ(call.texture, system->texture());
    EXPECT_TRUE(call.blend == kBlendAdditive);
    EXPECT_EQ(call.globalZ, 5);
    const Quad& q = call.quads.front();
    // v runs downwards, so the bottom corners have v = 1 and the top ones v = 0. Swapping them
    // would draw the image upside down.
    EXPECT_EQ(q.corners[0].uv, (Vec2{0, 1}));
    EXPECT_EQ(q.corners[1].uv, (Vec2{1, 1}));
    EXPECT_EQ(q.corners[2].uv, (Vec2{0, 0}));
    EXPECT_EQ(q.corners[3].uv, (Vec2{1, 0}));
}

TEST_F(SystemTest, NodeTintAndOpacityMultiplyThePremultipliedColour) {
    struct Case {
        Color3B tint;
        Opacity opacity;
        Color4B expected;  // for a particle of colour (1, 0.5, 1, 0.5)
    };
    // Premultiplying (1, 0.5, 1, 0.5) by its alpha gives (0.5, 0.25, 0.5, 0.5), or 128, 64, 128,
    // 128 in bytes. An opacity of 128 halves all four channels, alpha included, and the tint then
    // clears green: 64, 0, 64, 64.
    const Case cases[] = {
        {{255, 255, 255}, 255, {128, 64, 128, 128}},
        {{255, 0, 255}, 128, {64, 0, 64, 64}},
        {{255, 255, 255}, 0, {}},  // nothing drawn
    };
    // One system serves all cases, so changes of tint and opacity must reach particles already
    // live. Green and alpha start and finish at the same value, so ageing between cases doesn't
    // alter the result.
    ParticleSystem* system = start(perFrame()
                                       .real("startColorGreen", 0.5)
                                       .real("startColorAlpha", 0.5)
                                       .real("finishColorGreen", 0.5)
                                       .real("finishColorAlpha", 0.5));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opacity));
        system->setColor(c.tint);
        system->setOpacity(c.opacity);
        h.step();
        // At zero opacity no call is made at all, so there is no quad to read and the colour check
        // is skipped.
        if (c.opacity == kTransparent) {
            EXPECT_TRUE(recorder.calls.empty());
            continue;
        }
        EXPECT_EQ(recorder.quads().front().corners[3].color, c.expected);
    }
}

TEST_F(SystemTest, VarianceSpreadsEachPropertyOverBaseMinusToPlusVariance) {
    start(perFrame()
              .real("angle", 90)
              .real("angleVariance", 30)
              .real("speed", 60)
              .real("startParticleSize", 10)
              .real("startParticleSizeVariance", 4)
              .real("startColorRed", 0.5)
              .real("startColorVarianceRed", 0.25)
              .real("finishColorRed", 0.5)
              .real("finishColorVarianceRed", 0.25));
    // One second of births gives a sample of dozens of particles, enough for both halves of each
    // range to be hit.
    h.step(60);
    // The lows start high and the highs start low, so the first particle replaces them all.
    float lowAngle = 180, highAngle = 0, lowSize = 100, highSize = 0;
    int lowRed = 255, highRed = 0;
    for (const Quad& q : recorder.quads()) {
        // Without acceleration a particle keeps to a straight line from the emitter, so its
        // direction at any age is still its angle of birth.
        const float angle = degrees(centre(q) - kEmitterAt);
        lowAngle = std::min(lowAngle, angle);
        highAngle = std::max(highAngle, angle);
        lowSize = std::min(lowSize, edge(q));
        highSize = std::max(highSize, edge(q));
        lowRed = std::min<int>(lowRed, q.corners[0].color.r);
        highRed = std::max<int>(highRed, q.corners[0].color.r);
    }
    // Both sides of the base are reached, and nothing passes base +- variance.
    EXPECT_GE(lowAngle, 60 - kTolerance);
    // The inner bounds ask for at least half of the variance on each side: 90 - 15 = 75 here and
    // 90 + 15 = 105 for the high end.
    EXPECT_LT(lowAngle, 75);
    EXPECT_LE(highAngle, 120 + kTolerance);
    EXPECT_GT(highAngle, 105);
    EXPECT_GE(lowSize, 6 - kTolerance);
    EXPECT_LT(lowSize, 8);
    EXPECT_LE(highSize, 14 + kTolerance);
    EXPECT_GT(highSize, 12);
    // 0.5 +- 0.25 is 63.75 to 191.25 in bytes, widened to whole numbers. The start and finish reds
    // share this range, so a blend of the two stays inside it at any age.
    EXPECT_GE(lowRed, 63);
    EXPECT_LE(highRed, 192);
    EXPECT_LT(lowRed, 100);
    EXPECT_GT(highRed, 155);
}

TEST_F(SystemTest, SpawnBoxBoundsWhereParticlesAreBorn) {
    start(perFrame().real("sourcePositionVariancex", 20).real("sourcePositionVariancey", 5));
    // The particles are at rest, so their centres still show where they were born, however old
    // they are.
    h.step(60);
    for (const Quad& q : recorder.quads()) {
        const Vec2 offset = centre(q) - kEmitterAt;
        EXPECT_LE(std::abs(offset.x), 20 + kTolerance);
        EXPECT_LE(std::abs(offset.y), 5 + kTolerance);
    }
}

TEST_F(SystemTest, FixedSeedReplaysTheSameParticles) {
    // Several properties vary at once, so a change in the number or order of random draws shifts
    // the results that follow.
    const Plist plist = perFrame()
                            .real("angleVariance", 180)
                            .real("speed", 80)
                            .real("speedVariance", 40)
                            .real("particleLifespanVariance", 0.5)
                            .real("sourcePositionVariancex", 10)
                            .real("startParticleSizeVariance", 3)
                            .real("startColorVarianceGreen", 0.5);
    const auto run = [&](std::uint32_t seed) {
        // Seeded before the system is created, so that draws made at creation would be repeated
        // too. The definitions need no purge, since all the runs use the same plist.
        Random::instance().seed(seed);
        ParticleSystem* system = start(plist);
        h.step(40);
        // Copied before the system is removed, so the result doesn't depend on what the recorder
        // holds during the next run.
        std::vector<Quad> quads = recorder.quads();
        system->removeFromParent();
        return quads;
    };
    const auto positions = [](const std::vector<Quad>& quads) {
        std::vector<float> out;
        for (const Quad& q : quads) {
            for (const Vertex& v : q.corners) {
                // Green is the colour channel that varies here. Flattening the corners to floats
                // allows plain vector comparison.
                out.insert(out.end(), {v.position.x, v.position.y, static_cast<float>(v.color.g)});
            }
        }
        return out;
    };
    const auto first = positions(run(kSeed));
    // Two empty runs would compare as equal and prove nothing.
    ASSERT_FALSE(first.empty());
    // Exact equality with no tolerance: a replay has to repeat the same float operations in the
    // same order.
    EXPECT_EQ(positions(run(kSeed)), first);
    // Another seed must give another result, which shows that the match above comes from the seed
    // and not from variances being ignored.
    EXPECT_NE(positions(run(kSeed + 1)), first);
}

}  // namespace

// Shared pieces of the skeleton tests: captured warnings, inline definitions, the committed
// fixture files, and a renderer that records what it is handed.
#pragma once

#include <engine/Log.h>
#include <engine/Ref.h>
#include <engine/Renderer.h>
#include <engine/SkeletonAtlas.h>
#include <engine/SkeletonData.h>
#include <harness/Recorders.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton_test {

using harness::LogCapture;

// Objects the tests leave autoreleased are freed before the process ends, so the leak checker
// sees only real leaks.
struct DrainPoolAtExit final : testing::Environment {
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
};
inline testing::Environment* const kDrainPoolAtExit =
    testing::AddGlobalTestEnvironment(new DrainPoolAtExit);

// The committed fixture folder (tests/data/skeleton).
inline std::filesystem::path fixtureFolder() {
    return SKELETON_FIXTURES;
}

inline std::string readFixture(std::string_view name) {
    std::ifstream in(fixtureFolder() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A definition parsed from inline text (atlas text optional); the references are held until
// the test ends.
struct Parsed {
    engine::RefPtr<engine::SkeletonAtlas> atlas;
    engine::RefPtr<engine::SkeletonData> data;
};

inline Parsed parse(std::string_view json, std::string_view atlasText = {}, float scale = 1) {
    Parsed parsed;
    parsed.atlas = engine::SkeletonAtlas::parse(atlasText, "inline.atlas");
    if (parsed.atlas)
        parsed.data = engine::SkeletonData::parse(json, *parsed.atlas, scale, "inline.json");
    return parsed;
}

using harness::RecordingRenderer;

inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace skeleton_test

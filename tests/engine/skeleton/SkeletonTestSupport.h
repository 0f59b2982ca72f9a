// Shared pieces of the skeleton tests: captured warnings, inline definitions, the committed
// fixture files, and a renderer that records what it is handed.
#pragma once

#include <engine/Log.h>
#include <engine/Ref.h>
#include <engine/Renderer.h>
#include <engine/SkeletonAtlas.h>
#include <engine/SkeletonData.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton_test {

// Collects warnings while it lives.
class Warnings {
public:
    Warnings() {
        previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(message);
        });
    }
    ~Warnings() { engine::setLogSink(std::move(previous_)); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    std::string all() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

// Objects the tests leave autoreleased are freed before the process ends, so the leak checker
// sees only real leaks.
struct DrainPoolAtExit final : testing::Environment {
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
};
inline testing::Environment* const kDrainPoolAtExit = testing::AddGlobalTestEnvironment(new DrainPoolAtExit);

// The committed fixture folder (tests/data/skeleton).
inline std::filesystem::path fixtureFolder() { return SKELETON_FIXTURES; }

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
    if (parsed.atlas) parsed.data = engine::SkeletonData::parse(json, *parsed.atlas, scale, "inline.json");
    return parsed;
}

struct RecordingRenderer final : engine::Renderer {
    struct Call {
        engine::Texture* texture;
        std::vector<engine::Quad> quads;
        engine::BlendFunc blend;
        float globalZ;
    };
    void drawQuads(engine::Texture* texture, std::span<const engine::Quad> quads,
                   engine::BlendFunc blend, float globalZ) override {
        calls.push_back({texture, {quads.begin(), quads.end()}, blend, globalZ});
    }
    void drawTriangles(engine::Texture*, std::span<const engine::Vertex>,
                       std::span<const std::uint16_t>, engine::BlendFunc, float) override {
        ++triangleCalls;
    }
    std::vector<Call> calls;
    int triangleCalls = 0;
};

inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace skeleton_test

// Shared pieces of the particle tests: a plist builder, embedded-image encoding, captured
// warnings, a renderer that records the last frame's quads, and a running scene to emit in.
#pragma once

#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/ParticleSystem.h>
#include <engine/Random.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <harness/Deflate.h>
#include <harness/Graphics.h>
#include <harness/Harness.h>
#include <harness/Recorders.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace particletest {

// Plist text built key by key, in insertion order; set() replaces a key in place.
class Plist {
public:
    // Every key a designer export writes, for both modes: a gravity emitter of 10 white 8-point
    // particles living 1 s, at rest, with no variance, drawn with "spark.png".
    static Plist complete() {
        Plist p;
        for (const char* zero : {"particleLifespanVariance",
                                 "emitterType",
                                 "sourcePositionx",
                                 "sourcePositiony",
                                 "sourcePositionVariancex",
                                 "sourcePositionVariancey",
                                 "angle",
                                 "angleVariance",
                                 "speed",
                                 "speedVariance",
                                 "gravityx",
                                 "gravityy",
                                 "radialAcceleration",
                                 "radialAccelVariance",
                                 "tangentialAcceleration",
                                 "tangentialAccelVariance",
                                 "maxRadius",
                                 "maxRadiusVariance",
                                 "minRadius",
                                 "minRadiusVariance",
                                 "rotatePerSecond",
                                 "rotatePerSecondVariance",
                                 "startParticleSizeVariance",
                                 "finishParticleSizeVariance",
                                 "rotationStart",
                                 "rotationStartVariance",
                                 "rotationEnd",
                                 "rotationEndVariance"}) {
            p.real(zero, 0);
        }
        for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) {
            p.real(std::string("startColor") + channel, 1);
            p.real(std::string("startColorVariance") + channel, 0);
            p.real(std::string("finishColor") + channel, 1);
            p.real(std::string("finishColorVariance") + channel, 0);
        }
        return p.integer("maxParticles", 10)
            .real("duration", -1)
            .real("particleLifespan", 1)
            .real("startParticleSize", 8)
            .real("finishParticleSize", -1)
            .integer("blendFuncSource", 770)
            .integer("blendFuncDestination", 771)
            .string("textureFileName", "spark.png");
    }

    Plist& set(const std::string& key, std::string element) {
        for (auto& entry : entries_) {
            if (entry.first == key) {
                entry.second = std::move(element);
                return *this;
            }
        }
        entries_.emplace_back(key, std::move(element));
        return *this;
    }
    Plist& real(const std::string& key, double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.9g", value);
        return set(key, "<real>" + std::string(text) + "</real>");
    }
    Plist& integer(const std::string& key, long value) {
        return set(key, "<integer>" + std::to_string(value) + "</integer>");
    }
    Plist& string(const std::string& key, const std::string& text) {
        return set(key, "<string>" + text + "</string>");
    }
    Plist& erase(const std::string& key) {
        std::erase_if(entries_, [&](const auto& entry) { return entry.first == key; });
        return *this;
    }

    // The same keys in the opposite order.
    Plist reversed() const {
        Plist p;
        p.entries_.assign(entries_.rbegin(), entries_.rend());
        return p;
    }

    std::string xml() const {
        std::string out =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD "
            "PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n<dict>\n";
        for (const auto& [key, element] : entries_) {
            out += "    <key>" + key + "</key>" + element + "\n";
        }
        return out + "</dict>\n</plist>\n";
    }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// Standard base64 with padding; a line break after every `lineLength` characters when given.
inline std::string base64(std::span<const std::uint8_t> bytes, std::size_t lineLength = 0) {
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) group = (group << 8U) | (k < n ? bytes[i + k] : 0U);
        for (std::size_t k = 0; k < 4; ++k) {
            text += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63U] : '=';
        }
    }
    if (lineLength == 0) return text;
    std::string wrapped;
    for (std::size_t i = 0; i < text.size(); i += lineLength) {
        wrapped += text.substr(i, lineLength) + "\n";
    }
    return wrapped;
}

using harness::compressed;
using harness::Wrapping;

// The image as a PNG file, compressed as asked and base64-encoded, as textureImageData holds it.
inline std::string embedded(const engine::Image& image, Wrapping wrapping = Wrapping::Gzip,
                            std::size_t lineLength = 0) {
    const auto png = engine::ImageCodec::instance()->encodePng(image);
    EXPECT_TRUE(png.has_value());
    return base64(compressed(png.value_or(std::vector<std::uint8_t>{}), wrapping), lineLength);
}

using harness::LogCapture;

// Keeps the drawQuads calls of the last frame.
class QuadRecorder final : public harness::RecordingRenderer {
public:
    void beginFrame(engine::Size, engine::Size) override { calls.clear(); }

    // The quads of the frame's only call (empty when nothing was drawn).
    std::vector<engine::Quad> quads() const {
        EXPECT_LE(calls.size(), 1u);
        return calls.empty() ? std::vector<engine::Quad>{} : calls.front().quads;
    }
};

inline engine::Vec2 centre(const engine::Quad& q) {
    engine::Vec2 sum;
    for (const engine::Vertex& v : q.corners) sum += v.position;
    return sum * 0.25f;
}

// Edge length: bottom-left to bottom-right corner.
inline float edge(const engine::Quad& q) {
    return q.corners[0].position.distance(q.corners[1].position);
}

constexpr std::uint32_t kSeed = 7;
constexpr float kFrame = harness::Harness::kFrame;
constexpr engine::Vec2 kEmitterAt{500, 400};

// A running scene with one layer (at the origin) to add systems to, a white "spark.png" in a
// fresh asset folder, the shared random source seeded, and nothing cached from earlier tests.
class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ParticleSystem::purgeDefinitions();
        engine::Random::instance().seed(kSeed);
        assets.writePng("spark.png", engine::Image::filled(4, 4, {255, 255, 255, 255}));
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Node::create();
        scene->addChild(layer);
        h.run(scene);
    }
    void TearDown() override { engine::ParticleSystem::purgeDefinitions(); }

    // Writes the file and creates a system from it; not yet in the scene.
    engine::ParticleSystem* make(const Plist& plist, bool autoRemove = false,
                                 const std::string& file = "Test.plist") const {
        assets.writeBytes(file, plist.xml());
        return engine::ParticleSystem::create({.file = file, .autoRemove = autoRemove});
    }
    // Creates the system at kEmitterAt on the layer.
    engine::ParticleSystem* start(const Plist& plist, bool autoRemove = false) {
        engine::ParticleSystem* system = make(plist, autoRemove);
        system->setPosition(kEmitterAt);
        layer->addChild(system);
        return system;
    }

    harness::AssetFolder assets;
    QuadRecorder recorder;
    harness::Harness h{{.renderer = &recorder}};
    engine::Node* layer = nullptr;
};

}  // namespace particletest

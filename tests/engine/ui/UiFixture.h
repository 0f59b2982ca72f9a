// Shared set-up of the widget tests: a running scene with one layer, a listener on the layer that
// logs what the scene itself would see, and a renderer that records draws with their clip.
#pragma once

#include <engine/Director.h>
#include <engine/EventListener.h>
#include <engine/Layer.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
inline void PrintTo(TouchPhase phase, std::ostream* os) {
    constexpr const char* kNames[] = {"Began", "Moved", "Ended", "Cancelled"};
    *os << kNames[static_cast<int>(phase)];
}
}  // namespace engine

namespace uitest {

// Caches an opaque white image of the size under the bare name, as if loaded from a file.
inline void addImage(const std::string& name, int width, int height) {
    engine::Image image{
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
    engine::TextureCache::instance().add(name, engine::Texture::create(std::move(image), name));
}

// Records each draw's world bounds and the clip in force when it was queued.
class ClipRecorder final : public engine::Renderer {
public:
    struct Draw {
        engine::Rect bounds;
        std::optional<engine::Rect> clip;
        bool textured;
    };
    std::vector<Draw> draws;
    int depth = 0;

    void beginFrame(engine::Size, engine::Size) override { draws.clear(); }
    void drawQuads(engine::Texture* texture, std::span<const engine::Quad> quads, engine::BlendFunc,
                   float) override {
        for (const engine::Quad& q : quads) {
            record(texture, {q.corners[0].position, q.corners[3].position});
        }
    }
    void drawTriangles(engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const std::uint16_t>, engine::BlendFunc, float) override {
        engine::Vec2 lo = vertices[0].position, hi = lo;
        for (const engine::Vertex& v : vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        record(texture, {lo, hi});
    }
    void pushClip(const engine::Rect& r) override {
        clips_.push_back(r);
        ++depth;
    }
    void popClip() override {
        clips_.pop_back();
        --depth;
    }

private:
    void record(engine::Texture* texture, std::pair<engine::Vec2, engine::Vec2> corners) {
        const auto [lo, hi] = corners;
        std::optional<engine::Rect> clip;
        if (!clips_.empty()) clip = clips_.back();
        draws.push_back({{lo, {hi.x - lo.x, hi.y - lo.y}}, clip, texture != nullptr});
    }
    std::vector<engine::Rect> clips_;
};

// A node that draws its content rectangle as one untextured quad.
class Box : public engine::Node {
public:
    static Box* create(engine::Size size) {
        auto* box = engine::autoreleased(new Box());
        box->setContentSize(size);
        return box;
    }
    void draw(engine::Renderer& r, const engine::AffineTransform& toWorld,
              engine::Opacity) override {
        const engine::Rect world = toWorld.applyToRect(contentRect());
        const engine::Color4B c{};
        const engine::Quad q{{{{world.minX(), world.minY()}, {0, 1}, c},
                              {{world.maxX(), world.minY()}, {1, 1}, c},
                              {{world.minX(), world.maxY()}, {0, 0}, c},
                              {{world.maxX(), world.maxY()}, {1, 0}, c}}};
        r.drawQuads(nullptr, {&q, 1}, engine::kBlendNormal, globalZOrder());
    }
};

class UiTest : public ::testing::Test {
protected:
    ClipRecorder recorder;
    harness::Harness h{{.renderer = &recorder}};
    engine::Layer* layer = nullptr;
    // Touch phases the scene's own (non-swallowing, claiming) listener on the layer saw.
    std::vector<std::string> sceneSaw;

    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        auto* l = engine::TouchListener::create();
        l->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            sceneSaw.push_back("began");
            return true;
        };
        l->onTouchEnded = [this](engine::Touch*, engine::Event*) { sceneSaw.push_back("ended"); };
        engine::Director::instance().eventDispatcher().addListener(l, layer);
        h.run(scene);
    }
};

}  // namespace uitest

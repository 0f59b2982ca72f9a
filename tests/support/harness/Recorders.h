// Test doubles that watch the engine: the warnings logged while one lives, and a renderer that
// keeps what nodes hand it instead of drawing.
#pragma once

#include <engine/Log.h>
#include <engine/Renderer.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harness {

// Collects the warnings (and errors) logged while it lives.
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

    // Every line, each ending in a newline (for failure messages).
    std::string joined() const {
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }
    // How many warnings mention `text`.
    int mentioning(std::string_view text) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

// Keeps every drawQuads call and counts drawTriangles calls.
class RecordingRenderer : public engine::Renderer {
public:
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

}  // namespace harness

// Test doubles that watch the engine: what is logged while one lives, and a renderer that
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

// Collects what is logged while it lives, and sends nothing on to the sink it replaced.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
            all_.push_back({level, std::string(message)});
            if (level >= engine::LogLevel::Warning) lines.emplace_back(message);
        });
    }
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every warning and error line, each ending in a newline (for failure messages).
    std::string joined() const {
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }
    // How many warnings and errors mention `text`.
    int mentioning(std::string_view text) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // The lines logged at exactly this level.
    std::vector<std::string> linesAt(engine::LogLevel level) const {
        std::vector<std::string> found;
        for (const Line& line : all_) {
            if (line.level == level) found.push_back(line.message);
        }
        return found;
    }
    std::vector<std::string> warnings() const { return linesAt(engine::LogLevel::Warning); }

    // The warnings and errors, in order.
    std::vector<std::string> lines;

private:
    struct Line {
        engine::LogLevel level;
        std::string message;
    };
    std::vector<Line> all_;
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

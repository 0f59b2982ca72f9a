// GLRenderer: the Renderer on OpenGL ES 2. Each surface (the screen, or a render target being
// drawn into) has a queue of commands over one vertex array; a flush orders the commands by
// global z (stable), joins neighbours of equal texture, blend and clip into runs, sends all
// vertices in one buffer and issues one draw call per run. The cheapest way to fill follows the
// run and never splits one: a textured run whose vertices are all opaque white skips the colour
// multiply, and one whose quads all lie texel on pixel samples the nearest texel.
#pragma once

#include <engine/Renderer.h>
#include <engine/Texture.h>

#include "render/GLDevice.h"
#include "render/GLProgram.h"

#include <cstdint>
#include <vector>

namespace engine::gl {

class GLRenderer final : public Renderer {
public:
    // The context must be current; check isUsable() afterwards.
    explicit GLRenderer(DeviceRendererOptions options);
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    bool isUsable() const { return texture_.id != 0 && tinted_.id != 0 && color_.id != 0; }

    void beginFrame(Size framePixels, Size design) override;
    void setFrameOrigin(Vec2 pixels) override { frameOrigin_ = pixels; }
    void endFrame() override;
    void submit() override;
    void drawQuads(Texture* texture, std::span<const Quad> quads, BlendFunc blend,
                   float globalZ) override;
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, BlendFunc blend,
                       float globalZ) override;
    void hideQueued(float globalZ) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    void flush() override;
    bool pushTarget(Texture& target) override;
    void popTarget() override;
    void clearTarget(Texture& target, Color4F color) override;
    std::optional<Image> readTarget(Texture& target) override;
    std::optional<Image> readFrame() override;
    RenderStats lastFrameStats() const override { return last_; }
    int maxTextureSize() const override { return Device::instance().maxTextureSize(); }

private:
    static constexpr int kNoClip = -1;

    struct Command {
        Texture* texture;
        BlendFunc blend;
        float z;
        int clip;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;  // into the queue's triangle indices
        std::uint32_t indexCount;  // 0: the vertices are quads
    };
    // Commands in a run share state and a contiguous range of at most 65536 vertices, so 16-bit
    // indices relative to the run's first vertex reach all of them.
    struct Run {
        Texture* texture;
        BlendFunc blend;
        int clip;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        bool white;     // every vertex opaque white
        bool onTexels;  // every quad axis-aligned, each texel on one pixel
    };
    struct Queue {
        GLuint framebuffer = 0;
        int width = 0, height = 0;  // pixels
        int x = 0, y = 0;           // lower-left corner on the bound framebuffer
        Size space;                 // the world rectangle mapped onto them
        bool flipped = false;       // targets store their top row first, like images
        Texture* target = nullptr;
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        std::vector<Rect> clips;
        std::vector<int> clipStack;
        std::vector<RefPtr<Texture>> held;  // alive until flushed
    };

    Queue& top() { return queues_[depth_]; }
    Command& commandFor(Queue& queue, Texture* texture, BlendFunc blend, float z,
                        std::uint32_t vertices, bool quads);
    void flushQueue(Queue& queue);
    // Drops the draws hidden under the last one replacing the whole surface, leaving the rest in
    // sorted_; false when nothing is hidden.
    bool skipHidden(const Queue& queue, const std::vector<Command>* commands,
                    const Vertex* vertices);
    double pixelsFilled(const Queue& queue, const std::vector<Command>& commands,
                        const Vertex* vertices) const;
    void buildRuns(const Queue& queue, const std::vector<Command>& commands,
                   const Vertex* vertices);
    void drawRuns(const Queue& queue, const Vertex* vertices, std::size_t vertexCount);
    void flushQueuesDrawing(const Texture& target);
    void bindSurface(const Queue& queue);
    std::optional<Image> readSurface(GLuint framebuffer, int x, int y, int width, int height);

    DeviceRendererOptions options_;
    Program texture_;  // runs whose vertices are all opaque white
    Program tinted_;   // the other textured runs
    Program color_;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    RefPtr<Texture> frameTexture_;  // the screen when frames are drawn off screen

    Vec2 frameOrigin_{0, 0};     // the screen frame's corner on the window surface
    std::vector<Queue> queues_;  // [0] the screen, then the targets being drawn into
    std::size_t depth_ = 0;

    // Flush scratch, kept to avoid allocating every frame.
    std::vector<Command> sorted_;
    std::vector<Command> hidden_;
    std::vector<Vertex> sortedVertices_;
    std::vector<std::uint16_t> runIndices_;
    std::vector<Run> runs_;

    RenderStats counting_;
    RenderStats last_;
};

}  // namespace engine::gl

// Renderer: what nodes draw into. A node's draw() hands it textured triangles in world (design)
// space; the renderer queues them, orders them by global z (stable), and batches runs of equal
// texture, shader and blend into single draw calls when the frame (or a render target) flushes.
#pragma once

#include <engine/Geometry.h>

#include <cstdint>
#include <span>

namespace engine {

class Texture;

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    friend constexpr bool operator==(BlendFunc a, BlendFunc b) = default;
};

// Textures hold premultiplied alpha, so normal drawing is (one, one-minus-source-alpha).
constexpr BlendFunc kBlendNormal{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
// Erases the destination where the source is opaque: (zero, one-minus-source-alpha).
constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};

// One corner: world position, texture coordinate (0..1, v down the image), premultiplied colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

// The four corners of a textured rectangle, in the order bottom-left, bottom-right, top-left,
// top-right (two triangles: 0-1-2 and 2-1-3).
struct Quad {
    Vertex corners[4];
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Around each frame's drawing of the scene: begin clears, end flushes the queue to the screen.
    virtual void beginFrame() {}
    virtual void endFrame() {}

    // Queues quads drawn with the texture (null = untextured colour) and blend.
    virtual void drawQuads(Texture* texture, std::span<const Quad> quads, BlendFunc blend,
                           float globalZ) = 0;
    // Queues indexed triangles (skeleton meshes, shapes).
    virtual void drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, BlendFunc blend,
                               float globalZ) = 0;
};

// Discards everything: for running scene logic with no graphics.
class NullRenderer final : public Renderer {
public:
    void drawQuads(Texture*, std::span<const Quad>, BlendFunc, float) override {}
    void drawTriangles(Texture*, std::span<const Vertex>, std::span<const std::uint16_t>,
                       BlendFunc, float) override {}
};

}  // namespace engine

// Renderer: what nodes draw into. A node's draw() hands it textured triangles in world (design)
// space; the renderer queues them, orders them by global z (stable), and batches runs of equal
// texture, shader and blend into single draw calls when the frame (or a render target) flushes.
// Off-screen targets are textures drawn into with 1 unit = 1 texel, origin bottom-left.
#pragma once

#include <engine/Geometry.h>
#include <engine/Image.h>

#include <cstdint>
#include <memory>
#include <optional>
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
// Replaces the destination (blending off): what normal drawing of an opaque source comes to.
// A draw of it covering the whole surface hides everything drawn before it, which is skipped.
constexpr BlendFunc kBlendOpaque{BlendFactor::One, BlendFactor::Zero};

// One corner: world position, texture coordinate (0..1, v down the image), premultiplied colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

// A colour tint faded by an opacity, premultiplied as vertex colours are.
constexpr Color4B premultiplied(Color3B tint, std::uint8_t opacity) {
    const auto scale = [opacity](std::uint8_t c) {
        return static_cast<std::uint8_t>((c * opacity + 127) / 255);
    };
    return {scale(tint.r), scale(tint.g), scale(tint.b), opacity};
}

// The four corners of a textured rectangle, in the order bottom-left, bottom-right, top-left,
// top-right (two triangles: 0-1-2 and 2-1-3).
struct Quad {
    Vertex corners[4];
};

// The part of a quad (corners bottom-left, bottom-right, top-left, top-right) at normalised
// coordinates: 0 to 1 from the first corner along each side; positions and texture coordinates
// interpolated, colours those of the corners between which they lie.
Quad quadPart(const Quad& whole, const Rect& part);

// What the last finished frame cost: draw calls issued (render-target flushes included),
// vertices sent, and pixels filled (each draw's covered area on its surface, so overdraw counts
// every time; triangles are not clipped to the surface), and the pixels of the draws skipped as
// hidden under an opaque one filling the surface.
struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
    double pixelsFilled = 0;
    double pixelsHidden = 0;
};

// The largest texture side every phone the game runs on can draw: what is assumed without a
// graphics device.
constexpr int kPortableMaxTextureSize = 4096;

class Renderer {
public:
    virtual ~Renderer() = default;

    // The widest and tallest texture the device can draw, in texels.
    virtual int maxTextureSize() const { return kPortableMaxTextureSize; }

    // Around each frame's drawing of the scene: begin clears a surface of `framePixels` that
    // shows the `design` space (the surface's own pixels when it is empty), end flushes the
    // queue to the screen and submits the frame's commands to the device.
    virtual void beginFrame(Size /*framePixels*/, Size /*design*/) {}
    // Where the frame's lower-left corner sits on the window's surface, in pixels: a window of
    // another shape than the frame shows it letter-boxed. (0, 0) until set.
    virtual void setFrameOrigin(Vec2 /*pixels*/) {}
    virtual void endFrame() {}
    // Ends a frame that was not drawn to the screen: submits what render targets were given.
    // Every frame ends with a submit (or endFrame): a headless surface is never presented, and
    // the driver would otherwise keep queueing commands and their data without bound.
    virtual void submit() {}

    // Queues quads drawn with the texture (null = untextured colour) and blend.
    virtual void drawQuads(Texture* texture, std::span<const Quad> quads, BlendFunc blend,
                           float globalZ) = 0;
    // Queues indexed triangles (skeleton meshes, shapes).
    virtual void drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, BlendFunc blend,
                               float globalZ) = 0;

    // What is queued for the current surface so far at a global z up to `globalZ` lies under a
    // picture about to be drawn whose gaps opaque art over it fills: it is hidden, and may be
    // dropped unseen. By default it is drawn as queued (the same frame, more fill).
    virtual void hideQueued(float /*globalZ*/) {}

    // --- Clipping (scroll views) ---
    // Draws queued between pushClip and the matching popClip show only inside the rectangle
    // (world space, axis-aligned), intersected with any enclosing clip. The clip belongs to each
    // queued draw, so reordering by global z keeps it. No clipping by default.
    virtual void pushClip(const Rect& /*worldRect*/) {}
    virtual void popClip() {}

    // --- Off-screen targets (render targets) ---
    // Sends what is queued for the current surface (the screen or the innermost target) to it now.
    virtual void flush() {}
    // Starts queueing into `target` (nested targets stack); the queue of the surface underneath
    // is kept for later. False when there is no graphics device: nothing is drawn then.
    virtual bool pushTarget(Texture& /*target*/) { return false; }
    // Flushes the target's queue into it and returns to the surface underneath.
    virtual void popTarget() {}
    // Fills the texture with a colour (straight alpha), at once.
    virtual void clearTarget(Texture& /*target*/, Color4F /*color*/) {}
    // The texture's pixels (straight alpha, top row first); nullopt with no graphics device.
    virtual std::optional<Image> readTarget(Texture& /*target*/) { return std::nullopt; }
    // The last frame drawn to the screen (straight alpha, top row first), read before it is
    // presented; nullopt with no graphics device.
    virtual std::optional<Image> readFrame() { return std::nullopt; }

    virtual RenderStats lastFrameStats() const { return {}; }
};

// Discards everything: for running scene logic with no graphics.
class NullRenderer final : public Renderer {
public:
    void drawQuads(Texture*, std::span<const Quad>, BlendFunc, float) override {}
    void drawTriangles(Texture*, std::span<const Vertex>, std::span<const std::uint16_t>, BlendFunc,
                       float) override {}
};

struct DeviceRendererOptions {
    // Draw frames into an off-screen surface of the frame size instead of the window's (tests
    // and headless runs read frames back at any size).
    bool offscreenFrames = false;
    Color4F clearColor{0, 0, 0, 1};
};

// The renderer on the graphics device of the current context (made current by the backend);
// the context must outlive it. Frames fill the surface given to beginFrame().
std::unique_ptr<Renderer> createDeviceRenderer(DeviceRendererOptions options = {});

// The renderer frames are drawn with, which render targets draw into and image loading sizes
// textures for; null draws nothing. Whoever runs the frames sets it (the director).
Renderer* activeRenderer();
void setActiveRenderer(Renderer* renderer);

}  // namespace engine

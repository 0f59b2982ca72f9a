// The batching renderer on OpenGL ES 2: queues per surface, z ordering, runs, one vertex
// buffer per flush, one draw call per run.
#include "render/GLRenderer.h"

#include <engine/Log.h>

#include "render/GLDevice.h"
#include "render/Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace engine {
namespace gl {
namespace {

// 16-bit indices relative to a run's first vertex reach this many vertices.
constexpr std::uint32_t kMaxRunVertices = 65536;
// Offsets from a quad's first vertex: triangles 0-1-2 and 2-1-3 share the edge between corners 1
// and 2. Four vertices thus cost six indices.
constexpr std::uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

GLenum toGL(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor:
            return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::DstAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
    }
    // Reached only by a value outside the listed factors.
    return GL_ONE;
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer; this only
// changes the type and the result must not be dereferenced.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// Scales the colour by its alpha and keeps the alpha: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0,
// 0.5).
Color4F premultiply(Color4F c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// Rounds to the nearest whole pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int pixels(float value) {
    return static_cast<int>(std::lround(value));
}

// The bounding box of a quad's corners.
Rect boundsOf(const Vertex* quad) {
    float x0 = quad[0].position.x, x1 = x0, y0 = quad[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, quad[i].position.x);
        x1 = std::max(x1, quad[i].position.x);
        y0 = std::min(y0, quad[i].position.y);
        y1 = std::max(y1, quad[i].position.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

// Half the cross product of two edges. The absolute value makes the winding irrelevant, so
// mirrored triangles count as positive area too.
float triangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// Corners bottom-left, bottom-right, top-left, top-right: triangles 0-1-2 and 2-1-3.
float quadArea(const Vertex* quad) {
    return triangleArea(quad[0].position, quad[1].position, quad[2].position) +
           triangleArea(quad[2].position, quad[1].position, quad[3].position);
}

// True when every vertex is opaque white: multiplying a texel by their colour changes nothing.
bool allWhite(const Vertex* vertices, std::uint32_t count) {
    return std::all_of(vertices, vertices + count, [](const Vertex& v) {
        return v.color.r == 255 && v.color.g == 255 && v.color.b == 255 && v.color.a == 255;
    });
}

// True when the quad is an axis-aligned rectangle whose texels each cover one pixel exactly and
// whose pixel centres fall on texel centres (texels and pixels a whole number apart, mirrored or
// not), where blending the texels around a pixel gives its own texel alone. Its edges may lie
// between pixels: a still picture's pieces around a gap end where the cover's art does, yet each
// pixel they fill still samples its texel's centre. A texture of one texel has no neighbours to
// blend at all.
bool texelOnPixel(const Vertex* quad, Vec2 toPixels, const Texture& texture) {
    const float texelsWide = static_cast<float>(texture.deviceWidth());
    const float texelsHigh = static_cast<float>(texture.deviceHeight());
    if (texelsWide == 1 && texelsHigh == 1) return true;
    constexpr float kSlack = 1e-3f;  // of a pixel or a texel
    const auto same = [](float a, float b) { return std::abs(a - b) <= kSlack; };
    const auto whole = [&same](float value) { return same(value, std::round(value)); };
    // Corners bottom-left, bottom-right, top-left, top-right, in pixels and in texels.
    float x[4], y[4], u[4], v[4];
    for (int i = 0; i < 4; ++i) {
        // Positions go from world units to pixels and uv from fractions to texels, so that both
        // can be compared at the same scale.
        x[i] = quad[i].position.x * toPixels.x;
        y[i] = quad[i].position.y * toPixels.y;
        u[i] = quad[i].uv.x * texelsWide;
        v[i] = quad[i].uv.y * texelsHigh;
    }
    // Left, right, bottom and top edges must each be constant in pixels and in texels. A quad
    // turned by 90 degrees fails here, since its u then changes along a vertical edge.
    const bool upright = same(x[0], x[2]) && same(x[1], x[3]) && same(y[0], y[1]) &&
                         same(y[2], y[3]) && same(u[0], u[2]) && same(u[1], u[3]) &&
                         same(v[0], v[1]) && same(v[2], v[3]);
    // Width and height must match in pixels and texels, which rules out scaling: 64 texels drawn
    // over 65 pixels are refused.
    if (!upright || !same(std::abs(x[1] - x[0]), std::abs(u[1] - u[0])) ||
        !same(std::abs(y[2] - y[0]), std::abs(v[2] - v[0]))) {
        return false;
    }
    // Along an axis where texels run with the pixels their offset is whole, against them their
    // sum (texel rows count down the image, pixel rows up the screen).
    const bool alongX = (x[1] - x[0]) * (u[1] - u[0]) > 0;
    const bool alongY = (y[2] - y[0]) * (v[2] - v[0]) > 0;
    // For x from 10.5 with u from 0.5 the offset is 10, so the quad passes although its edge lies
    // between pixels. Mirrored, x from 10 with u running from 64 down to 0 gives the sum 74, also
    // whole. An offset of 10.5 fails and keeps linear filtering.
    return whole(alongX ? x[0] - u[0] : x[0] + u[0]) && whole(alongY ? y[0] - v[0] : y[0] + v[0]);
}

// True when the quad is an axis-aligned rectangle holding the whole surface.
bool coversSurface(const Vertex* quad, Size space) {
    constexpr float kSlack = 0.01f;
    const Rect box = boundsOf(quad);
    // The slack, in world units, forgives rounding at the edges; a box that reaches past the
    // surface still covers it.
    if (box.minX() > kSlack || box.minY() > kSlack || box.maxX() < space.width - kSlack ||
        box.maxY() < space.height - kSlack) {
        return false;
    }
    // A box can cover the surface while a rotated quad does not: a square turned by 45 degrees
    // fills only half its box. Requiring nearly the full box area accepts only quads that fill it.
    return quadArea(quad) >= box.size.width * box.size.height * 0.999f;
}

}  // namespace

GLRenderer::GLRenderer(DeviceRendererOptions options) : options_(options) {
    // The device opens first because later steps, such as the offscreen frame and render targets,
    // get their framebuffers from it.
    Device::instance().open();
    texture_ = buildProgram(Shading::Texture);
    tinted_ = buildProgram(Shading::TintedTexture);
    color_ = buildProgram(Shading::Color);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Rows of pixels are packed without padding in both directions, so image buffers can be
    // exactly width times height times the bytes per pixel.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The arrays stay enabled for the renderer's lifetime; drawRuns() only moves their pointers
    // from run to run.
    for (GLuint attribute : {kPositionAttribute, kUvAttribute, kColorAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
    // Unit 0 is the one the programs' samplers read, and Device::bind() binds to whichever unit is
    // current.
    glActiveTexture(GL_TEXTURE0);
    // Queue 0 belongs to the screen and exists from here on; render targets use the queues from
    // index 1 up.
    queues_.resize(1);
}

GLRenderer::~GLRenderer() {
    // The queues and the frame texture are let go while the device is still open; closing it is
    // the last step, after the renderer's own buffers and programs.
    queues_.clear();
    frameTexture_ = nullptr;
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    for (Program* program : {&texture_, &tinted_, &color_}) destroyProgram(*program);
    Device::instance().close();
}

// --- Frames ---

void GLRenderer::beginFrame(Size framePixels, Size design) {
    // popTarget() lowers depth_ by one each time, so the loop ends with the screen queue on top
    // and the abandoned targets' draws flushed into them.
    while (depth_ > 0) {
        logWarning("a render target was left between begin() and end(); ending it");
        popTarget();
    }
    Queue& screen = queues_[0];
    // At least one pixel each way, so the scale from world units to pixels never becomes zero.
    screen.width = std::max(1, pixels(framePixels.width));
    screen.height = std::max(1, pixels(framePixels.height));
    // A design size that is empty in either direction is replaced by the pixel size, one world
    // unit per pixel. The flush divides by this space, so it must not be zero.
    screen.space = design.width > 0 && design.height > 0
                       ? design
                       : Size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    screen.framebuffer = 0;
    // On the window the frame may sit inside a larger surface (letter-boxed).
    screen.x = options_.offscreenFrames ? 0 : pixels(frameOrigin_.x);
    screen.y = options_.offscreenFrames ? 0 : pixels(frameOrigin_.y);
    if (options_.offscreenFrames) {
        // The texture is kept from frame to frame and replaced only when the frame's size in
        // pixels changes.
        if (!frameTexture_ || frameTexture_->pixelWidth() != screen.width ||
            frameTexture_->pixelHeight() != screen.height) {
            frameTexture_ = Texture::createBlank(screen.width, screen.height, "frame");
        }
        screen.framebuffer = Device::instance().framebufferOf(*frameTexture_);
    }
    // The surface is bound before clearing because clearBound() acts on the bound framebuffer. A
    // GL clear ignores the viewport, so with scissoring off the area around a letter-boxed frame
    // is cleared as well.
    bindSurface(screen);
    clearBound(premultiply(options_.clearColor));
}

void GLRenderer::endFrame() {
    flushQueue(queues_[0]);
    submit();
}

void GLRenderer::submit() {
    glFlush();
    // The counters cover everything flushed since the previous submit(), render targets included;
    // last_ keeps them while counting_ starts again from zero.
    last_ = counting_;
    counting_ = {};
}

// --- Queueing ---

GLRenderer::Command& GLRenderer::commandFor(Queue& queue, Texture* texture, BlendFunc blend,
                                            float z, std::uint32_t vertices, bool quads) {
    // A command stores the index of its clip rectangle, so the same rectangle pushed twice counts
    // as two clips and keeps draws apart.
    const int clip = queue.clipStack.empty() ? kNoClip : queue.clipStack.back();
    if (!queue.commands.empty()) {
        Command& last = queue.commands.back();
        // Only the latest command grows: one queued before draws hidden since would not end
        // where the new vertices begin.
        const bool latest = last.firstVertex + last.vertexCount == queue.vertices.size() &&
                            last.firstIndex + last.indexCount == queue.indices.size();
        // Quad commands are recognised by having no indices, so quads and triangles never share
        // one. Quads may grow past the limit of a run because buildRuns() splits them; triangles
        // cannot be split there, so their command must stay within 65536 vertices.
        if (latest && last.texture == texture && last.blend == blend && last.z == z &&
            last.clip == clip && (last.indexCount == 0) == quads &&
            (quads || last.vertexCount + vertices <= kMaxRunVertices)) {
            return last;
        }
    }
    // Only the texture held last is compared, so A, A, B, A is entered as A, B, A. The entries
    // stay until flushQueue() has finished with the commands that point to the textures.
    if (texture && (queue.held.empty() || queue.held.back().get() != texture)) {
        queue.held.emplace_back(texture);
    }
    queue.commands.push_back({texture, blend, z, clip,
                              static_cast<std::uint32_t>(queue.vertices.size()), 0,
                              static_cast<std::uint32_t>(queue.indices.size()), 0});
    return queue.commands.back();
}

void GLRenderer::drawQuads(Texture* texture, std::span<const Quad> quads, BlendFunc blend,
                           float globalZ) {
    if (quads.empty()) return;
    Queue& queue = top();
    const auto count = static_cast<std::uint32_t>(quads.size() * 4);
    // This must come before the vertices are appended: commandFor() takes the current end of the
    // vertex list as the start of a new command, and as the test for growing the latest. Three
    // quads add 12 vertices.
    commandFor(queue, texture, blend, globalZ, count, true).vertexCount += count;
    for (const Quad& quad : quads) {
        queue.vertices.insert(queue.vertices.end(), std::begin(quad.corners),
                              std::end(quad.corners));
    }
}

void GLRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, BlendFunc blend,
                               float globalZ) {
    // Vertices past the reach of a 16-bit index are cut off; a triangle using one of them, or any
    // index out of range, is dropped whole.
    if (vertices.size() > kMaxRunVertices) vertices = vertices.first(kMaxRunVertices);
    const auto valid = [&](std::size_t i) {
        return indices[i] < vertices.size() && indices[i + 1] < vertices.size() &&
               indices[i + 2] < vertices.size();
    };
    std::uint32_t kept = 0;
    // Counts the indices of valid triangles; one or two left over at the end are ignored, so 7
    // indices give at most 2 triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) kept += valid(i) ? 3u : 0u;
    // Stopping before commandFor() matters, because a command left with no indices would be taken
    // for quads.
    if (kept == 0) return;
    Queue& queue = top();
    const auto count = static_cast<std::uint32_t>(vertices.size());
    Command& command = commandFor(queue, texture, blend, globalZ, count, false);
    // Indices count from the command's first vertex, so new ones shift by the vertices already
    // there: after 6 vertices, index 2 is stored as 8. The base is read before vertexCount grows.
    const std::uint32_t base = command.vertexCount;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!valid(i)) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            queue.indices.push_back(static_cast<std::uint16_t>(indices[i + k] + base));
        }
    }
    command.indexCount += kept;
    command.vertexCount += count;
    queue.vertices.insert(queue.vertices.end(), vertices.begin(), vertices.end());
}

void GLRenderer::hideQueued(float globalZ) {
    Queue& queue = top();
    // Draws at exactly globalZ are hidden too; those above it stay queued.
    const auto under = [globalZ](const Command& c) { return c.z <= globalZ; };
    hidden_.clear();
    std::copy_if(queue.commands.begin(), queue.commands.end(), std::back_inserter(hidden_), under);
    if (hidden_.empty()) return;
    counting_.pixelsHidden += pixelsFilled(queue, hidden_, queue.vertices.data());
    // Only the commands are removed. Vertices and indices keep their places, so the offsets in the
    // remaining commands still hold.
    std::erase_if(queue.commands, under);
}

void GLRenderer::pushClip(const Rect& worldRect) {
    Queue& queue = top();
    // A nested clip is cut down to the one around it, so the top of the stack alone describes the
    // visible area.
    const Rect clip =
        queue.clipStack.empty()
            ? worldRect
            : queue.clips[static_cast<std::size_t>(queue.clipStack.back())].intersection(worldRect);
    queue.clipStack.push_back(static_cast<int>(queue.clips.size()));
    queue.clips.push_back(clip);
}

void GLRenderer::popClip() {
    Queue& queue = top();
    // The rectangle itself stays in clips, since queued commands still refer to it by index.
    // Popping an empty stack does nothing.
    if (!queue.clipStack.empty()) queue.clipStack.pop_back();
}

// --- Flushing ---

void GLRenderer::flush() {
    flushQueue(top());
}

void GLRenderer::flushQueue(Queue& queue) {
    // A screen queue before the first beginFrame has no surface yet: its draws are dropped.
    if (!queue.commands.empty() && queue.width > 0 && queue.height > 0) {
        const auto byZ = [](const Command& a, const Command& b) { return a.z < b.z; };
        const std::vector<Command>* commands = &queue.commands;
        const Vertex* vertices = queue.vertices.data();
        // Commands already in z order, equal values included, are used in place without copying a
        // vertex.
        if (!std::is_sorted(queue.commands.begin(), queue.commands.end(), byZ)) {
            // Lay the vertices out in drawing order so that each run is contiguous.
            sorted_.assign(queue.commands.begin(), queue.commands.end());
            // Stability keeps queueing order among equal z: commands at z 0, 1, 0 are drawn first,
            // third, second. The two at 0 become neighbours and may share a run.
            std::stable_sort(sorted_.begin(), sorted_.end(), byZ);
            sortedVertices_.clear();
            for (Command& command : sorted_) {
                const auto first =
                    queue.vertices.begin() + static_cast<std::ptrdiff_t>(command.firstVertex);
                // Only firstVertex needs adjusting. Indices are relative to it, so firstIndex
                // still points at the right values in queue.indices.
                command.firstVertex = static_cast<std::uint32_t>(sortedVertices_.size());
                sortedVertices_.insert(sortedVertices_.end(), first,
                                       first + static_cast<std::ptrdiff_t>(command.vertexCount));
            }
            commands = &sorted_;
            vertices = sortedVertices_.data();
        }
        const double queued = pixelsFilled(queue, *commands, vertices);
        double filled = queued;
        // When something is hidden the shortened list is in sorted_, whichever list went in. The
        // vertices are not moved, so the same pointer remains right.
        if (skipHidden(queue, commands, vertices)) {
            commands = &sorted_;
            filled = pixelsFilled(queue, *commands, vertices);
        }
        counting_.pixelsFilled += filled;
        // The difference is what the covering quad spared, added to what hideQueued() has counted
        // already.
        counting_.pixelsHidden += queued - filled;
        buildRuns(queue, *commands, vertices);
        drawRuns(queue, vertices, queue.vertices.size());
    }
    queue.commands.clear();
    queue.vertices.clear();
    queue.indices.clear();
    queue.held.clear();
    // Clips still on the stack are indices into this list, so it may be emptied only when none is
    // open.
    if (queue.clipStack.empty()) queue.clips.clear();
}

bool GLRenderer::skipHidden(const Queue& queue, const std::vector<Command>* commands,
                            const Vertex* vertices) {
    // The last draw replacing the whole surface hides everything before it.
    for (std::size_t i = commands->size(); i-- > 0;) {
        const Command& c = (*commands)[i];
        // Triangles, blended draws and clipped draws cannot be relied on to replace every pixel,
        // so they are passed over.
        if (c.indexCount != 0 || c.blend != kBlendOpaque || c.clip != kNoClip) continue;
        for (std::uint32_t quad = c.vertexCount / 4; quad-- > 0;) {
            if (!coversSurface(vertices + c.firstVertex + quad * 4, queue.space)) continue;
            // The covering quad is the very first one drawn: nothing lies before it, and the list
            // stays as it is.
            if (i == 0 && quad == 0) return false;
            // The list may already be sorted_ itself, which must not be assigned from its own
            // range.
            if (commands != &sorted_) sorted_.assign(commands->begin(), commands->end());
            sorted_.erase(sorted_.begin(), sorted_.begin() + static_cast<std::ptrdiff_t>(i));
            // Earlier quads of the covering command go too. If the third of 5 quads covers,
            // firstVertex moves by 8 and 12 of the 20 vertices remain.
            sorted_.front().firstVertex += quad * 4;
            sorted_.front().vertexCount -= quad * 4;
            return true;
        }
    }
    return false;
}

double GLRenderer::pixelsFilled(const Queue& queue, const std::vector<Command>& commands,
                                const Vertex* vertices) const {
    const Rect surface{{0, 0}, queue.space};
    double area = 0;
    for (const Command& c : commands) {
        const Vertex* first = vertices + c.firstVertex;
        if (c.indexCount == 0) {
            for (std::uint32_t q = 0; q < c.vertexCount; q += 4) {
                const Rect box = boundsOf(first + q);
                const float boxArea = box.size.width * box.size.height;
                // A quad without area fills nothing and would divide by zero below.
                if (boxArea <= 0) continue;
                const Rect shown = box.intersection(surface);
                // The quad's area is scaled by the share of its box inside the surface, which is
                // exact for upright rectangles and an estimate for rotated ones. A 100 by 100 quad
                // half outside counts 5000. Clip rectangles are not considered, and triangles
                // below are counted without cutting them to the surface.
                area += quadArea(first + q) * shown.size.width * shown.size.height / boxArea;
            }
        } else {
            const std::uint16_t* index = queue.indices.data() + c.firstIndex;
            for (std::uint32_t t = 0; t + 2 < c.indexCount; t += 3) {
                area += triangleArea(first[index[t]].position, first[index[t + 1]].position,
                                     first[index[t + 2]].position);
            }
        }
    }
    // Converts world area to pixels: a 400 by 300 space shown on 800 by 600 pixels multiplies it
    // by 4.
    return area * queue.width * queue.height / (queue.space.width * queue.space.height);
}

void GLRenderer::buildRuns(const Queue& queue, const std::vector<Command>& commands,
                           const Vertex* vertices) {
    runs_.clear();
    runIndices_.clear();
    const Vec2 toPixels{static_cast<float>(queue.width) / queue.space.width,
                        static_cast<float>(queue.height) / queue.space.height};
    // True when the command's next `count` vertices, starting at `first`, extend the last run.
    const auto extends = [this](const Command& c, std::uint32_t first, std::uint32_t count) {
        if (runs_.empty()) return false;
        const Run& run = runs_.back();
        // Filtering and whiteness are not compared, as they are properties the run gathers from
        // its contents. The new vertices must directly follow the run's last one, because its
        // indices count from a single first vertex.
        return run.texture == c.texture && run.blend == c.blend && run.clip == c.clip &&
               run.firstVertex + run.vertexCount == first &&
               run.vertexCount + count <= kMaxRunVertices;
    };
    const auto startRun = [this](const Command& c, std::uint32_t first) -> Run& {
        runs_.push_back({c.texture, c.blend, c.clip, first, 0,
                         static_cast<std::uint32_t>(runIndices_.size()), 0, true,
                         c.texture != nullptr});
        return runs_.back();
    };
    for (const Command& command : commands) {
        if (command.indexCount == 0) {
            // Quads may split across runs at quad boundaries.
            std::uint32_t first = command.firstVertex;
            std::uint32_t left = command.vertexCount;
            while (left > 0) {
                // Asking for room for one quad is enough to continue a run. It also guarantees
                // that at least 4 vertices are taken each time, so the loop ends.
                Run& run = extends(command, first, 4) ? runs_.back() : startRun(command, first);
                // Rounds the room left down to whole quads: a run holding 65530 vertices has 6
                // free and takes 4.
                const std::uint32_t take =
                    std::min(left, (kMaxRunVertices - run.vertexCount) / 4 * 4);
                for (std::uint32_t q = 0; q < take; q += 4) {
                    for (std::uint16_t corner : kQuadIndices) {
                        runIndices_.push_back(
                            static_cast<std::uint16_t>(run.vertexCount + q + corner));
                    }
                    const Vertex* quad = vertices + first + q;
                    run.white = run.white && allWhite(quad, 4);
                    // A run without a texture starts with onTexels false, so the texture is not
                    // dereferenced for it. One quad off the texel grid is enough to give the whole
                    // run linear filtering.
                    run.onTexels = run.onTexels && texelOnPixel(quad, toPixels, *command.texture);
                }
                run.vertexCount += take;
                run.indexCount += take / 4 * 6;
                first += take;
                left -= take;
            }
        } else {
            Run& run = extends(command, command.firstVertex, command.vertexCount)
                           ? runs_.back()
                           : startRun(command, command.firstVertex);
            const auto begin =
                queue.indices.begin() + static_cast<std::ptrdiff_t>(command.firstIndex);
            const auto end = begin + static_cast<std::ptrdiff_t>(command.indexCount);
            for (auto i = begin; i != end; ++i) {
                // The command's indices are shifted past the vertices already in the run, so
                // vertexCount may grow only after this loop.
                runIndices_.push_back(static_cast<std::uint16_t>(*i + run.vertexCount));
            }
            run.white = run.white && allWhite(vertices + command.firstVertex, command.vertexCount);
            run.onTexels = false;
            run.vertexCount += command.vertexCount;
            run.indexCount += command.indexCount;
        }
    }
}

void GLRenderer::bindSurface(const Queue& queue) {
    glBindFramebuffer(GL_FRAMEBUFFER, queue.framebuffer);
    glViewport(queue.x, queue.y, queue.width, queue.height);
}

void GLRenderer::drawRuns(const Queue& queue, const Vertex* vertices, std::size_t vertexCount) {
    bindSurface(queue);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), vertices,
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(runIndices_.size() * sizeof(std::uint16_t)),
                 runIndices_.data(), GL_STREAM_DRAW);

    // World to clip space; targets are stored top row first, like images.
    const float flip = queue.flipped ? -1.0f : 1.0f;
    for (const Program* program : {&texture_, &tinted_, &color_}) {
        glUseProgram(program->id);
        // In an 800 by 600 space x = 800 gives 800 * 2 / 800 - 1 = 1. The top, y = 600, maps to 1
        // on the screen and to -1 in a flipped target, whose top row is thus the first in memory.
        glUniform4f(program->transform, 2 / queue.space.width, flip * 2 / queue.space.height, -1,
                    -flip);
    }
    const float toPixelsX = static_cast<float>(queue.width) / queue.space.width;
    const float toPixelsY = static_cast<float>(queue.height) / queue.space.height;

    // The variables from here on mirror GL's state so that only changes are issued. color_ is the
    // right start because the loop above leaves it in use last; reordering that loop would break
    // this.
    GLuint program = color_.id;
    BlendFunc blend = kBlendOpaque;
    glDisable(GL_BLEND);
    int clip = kNoClip;
    glDisable(GL_SCISSOR_TEST);
    for (const Run& run : runs_) {
        const Filter filter = run.onTexels ? Filter::Nearest : Filter::Linear;
        // A texture that cannot be bound skips its run before any tracked state changes, and the
        // run is not counted.
        if (run.texture && !Device::instance().bind(*run.texture, filter)) continue;
        const GLuint wanted = !run.texture ? color_.id : run.white ? texture_.id : tinted_.id;
        if (wanted != program) {
            program = wanted;
            glUseProgram(program);
        }
        if (run.blend != blend) {
            // Opaque runs switch blending off instead of setting factors, so it has to be enabled
            // again when leaving them.
            if (blend == kBlendOpaque) glEnable(GL_BLEND);
            blend = run.blend;
            if (blend == kBlendOpaque) {
                glDisable(GL_BLEND);
            } else {
                glBlendFunc(toGL(blend.src), toGL(blend.dst));
            }
        }
        if (run.clip != clip) {
            clip = run.clip;
            if (clip == kNoClip) {
                glDisable(GL_SCISSOR_TEST);
            } else {
                const Rect& r = queue.clips[static_cast<std::size_t>(clip)];
                // Edges are rounded rather than sizes, so clips that share an edge meet without
                // gap or overlap. At two pixels per unit, 10.2 to 20.3 becomes 20 to 41.
                const int x0 = pixels(r.minX() * toPixelsX), x1 = pixels(r.maxX() * toPixelsX);
                int y0 = pixels(r.minY() * toPixelsY), y1 = pixels(r.maxY() * toPixelsY);
                // In a flipped target rows count from the top, so the edges swap roles: in a
                // height of 100, a clip from 10 to 30 becomes 70 to 90.
                if (queue.flipped) {
                    y0 = queue.height - pixels(r.maxY() * toPixelsY);
                    y1 = queue.height - pixels(r.minY() * toPixelsY);
                }
                glEnable(GL_SCISSOR_TEST);
                // Negative sizes are a GL error, so an inverted rectangle becomes an empty one,
                // which draws nothing.
                glScissor(queue.x + x0, queue.y + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            }
        }
        // The attribute pointers start at the run's first vertex. This lets 16-bit indices serve a
        // buffer of more than 65536 vertices.
        const std::size_t base = run.firstVertex * sizeof(Vertex);
        glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              bufferOffset(base + offsetof(Vertex, position)));
        glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              bufferOffset(base + offsetof(Vertex, uv)));
        // Normalised bytes: 255 reaches the shader as 1.0.
        glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              bufferOffset(base + offsetof(Vertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_SHORT,
                       bufferOffset(run.firstIndex * sizeof(std::uint16_t)));
        ++counting_.drawCalls;
        counting_.vertices += static_cast<int>(run.vertexCount);
    }
    // Leaves scissoring off and blending on, as the constructor set them.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
}

// --- Targets ---

bool GLRenderer::pushTarget(Texture& target) {
    Device& device = Device::instance();
    const GLuint framebuffer = device.isOpen() ? device.framebufferOf(target) : 0;
    // Nothing has been pushed at this point, so a refused target must not be matched by
    // popTarget(), which would end the enclosing one.
    if (framebuffer == 0) return false;
    // Queues of ended targets are kept and reused at the same depth; a new one is added only when
    // nesting goes deeper than before.
    if (queues_.size() == depth_ + 1) queues_.emplace_back();
    ++depth_;
    Queue& queue = top();
    queue.framebuffer = framebuffer;
    queue.width = target.pixelWidth();
    queue.height = target.pixelHeight();
    queue.space = target.contentSize();
    queue.flipped = true;
    queue.target = &target;
    return true;
}

void GLRenderer::popTarget() {
    if (depth_ == 0) return;
    // The draws must be flushed while this queue is still on top and its target set. The enclosing
    // surface needs no rebinding here, since drawRuns() binds its own.
    flushQueue(top());
    top().target = nullptr;
    --depth_;
}

void GLRenderer::flushQueuesDrawing(const Texture& target) {
    // Starts past the screen queue and checks every open level, as the target may be nested below
    // others.
    for (std::size_t i = 1; i <= depth_; ++i) {
        if (queues_[i].target == &target) flushQueue(queues_[i]);
    }
}

void GLRenderer::clearTarget(Texture& target, Color4F color) {
    // Draws queued earlier must reach the target first, or they would appear on top of the clear.
    flushQueuesDrawing(target);
    Device::instance().clear(target, premultiply(color));
}

std::optional<Image> GLRenderer::readTarget(Texture& target) {
    flushQueuesDrawing(target);
    const GLuint framebuffer = Device::instance().framebufferOf(target);
    if (framebuffer == 0) return std::nullopt;
    // The rows need no flipping, unlike those of readFrame(), because targets are stored top row
    // first.
    return readSurface(framebuffer, 0, 0, target.pixelWidth(), target.pixelHeight());
}

std::optional<Image> GLRenderer::readFrame() {
    const Queue& screen = queues_[0];
    // The width is zero until the first beginFrame(). Draws still queued are not flushed here, so
    // the image shows what has been drawn up to the last flush.
    if (screen.width == 0) return std::nullopt;
    std::optional<Image> image =
        readSurface(screen.framebuffer, screen.x, screen.y, screen.width, screen.height);
    // GL returns the bottom row first, while an Image starts at the top.
    if (image) pixels::flipRows(image->rgba, image->width);
    return image;
}

std::optional<Image> GLRenderer::readSurface(GLuint framebuffer, int x, int y, int width,
                                             int height) {
    // The caller's framebuffer is remembered and bound again after reading, so a read in the
    // middle of drawing does not redirect what follows.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Image image{width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) *
                                          static_cast<std::size_t>(height) * 4)};
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Surfaces hold premultiplied colours; the returned image carries plain ones.
    pixels::unpremultiply(image.rgba);
    return image;
}

}  // namespace gl

std::unique_ptr<Renderer> createDeviceRenderer(DeviceRendererOptions options) {
    // glGetString() returns null when no context is current, and the constructor's GL calls need
    // one, so this comes first.
    if (glGetString(GL_VERSION) == nullptr) {
        logWarning("no graphics context is current: nothing will be drawn");
        return nullptr;
    }
    auto renderer = std::make_unique<gl::GLRenderer>(options);
    // Returning null here also destroys the renderer, which frees its GL objects and closes the
    // device again.
    if (!renderer->isUsable()) return nullptr;
    return renderer;
}

}  // namespace engine

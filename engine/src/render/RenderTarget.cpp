// Render targets: begin/visit/end through the director's renderer, clearing, reading back and
// saving as PNG.
#include <engine/RenderTarget.h>

#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Renderer.h>

#include <algorithm>

namespace engine {

// Draws node trees into a texture, which the target then shows as a node of its own, reads back or
// saves. Drawing is bracketed: begin() pushes the texture onto the active renderer, visit() draws
// nodes through that renderer, and end() pops it. The renderer that took the push is remembered in
// drawingInto_, while clearing and reading back ask for the active one afresh. The flag blank_
// follows clears and visits, so that a target with nothing in it costs no draw call.
RenderTarget* RenderTarget::create(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        logWarning("render target of " + std::to_string(pixelWidth) + "x" +
                   std::to_string(pixelHeight) + " pixels refused: sides must be positive");
        return nullptr;
    }
    return autoreleased(new RenderTarget(pixelWidth, pixelHeight));
}

RenderTarget::RenderTarget(int pixelWidth, int pixelHeight)
    : texture_(Texture::createBlank(pixelWidth, pixelHeight, "render target")) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(texture_->contentSize());
}

RenderTarget::~RenderTarget() {
    // A target destroyed between begin() and end() still takes its texture off the renderer's
    // stack.
    if (drawingInto_) drawingInto_->popTarget();
}

void RenderTarget::begin() {
    if (begun_) {
        logWarning("render target begun twice; the second begin() is ignored");
        return;
    }
    begun_ = true;
    Renderer* renderer = activeRenderer();
    // Set only when the push succeeded, so drawingInto_ alone tells whether there is something to
    // pop. Without a renderer the target still counts as begun, and visit() and end() pass
    // quietly.
    if (renderer && renderer->pushTarget(*texture_)) drawingInto_ = renderer;
}

void RenderTarget::visit(Node* node, const AffineTransform& parentToTarget) {
    if (!begun_) {
        logWarning("render target visit() outside begin() and end(); nothing drawn");
        return;
    }
    // A target cannot be drawn into its own texture, so it skips itself.
    if (node && drawingInto_ && node != this) {
        node->visit(*drawingInto_, parentToTarget, kOpaque);
        blank_ = false;
    }
}

void RenderTarget::visit(Node* node, const AffineTransform& parentToTarget, const Rect& clip) {
    if (drawingInto_) drawingInto_->pushClip(clip);
    visit(node, parentToTarget);
    if (drawingInto_) drawingInto_->popClip();
}

void RenderTarget::end() {
    if (!begun_) return;
    begun_ = false;
    if (drawingInto_) drawingInto_->popTarget();
    drawingInto_ = nullptr;
}

void RenderTarget::clear(Color4F color) {
    if (Renderer* renderer = activeRenderer()) {
        renderer->clearTarget(*texture_, color);
        // Clearing to full transparency lets draw() skip the target until something is visited
        // into it.
        blank_ = color.a == 0;
    }
}

Image RenderTarget::readPixels() {
    Renderer* renderer = activeRenderer();
    std::optional<Image> image = renderer ? renderer->readTarget(*texture_) : std::nullopt;
    // Without a renderer, or when reading fails, callers get a transparent picture of the full
    // size rather than an error.
    return image ? std::move(*image) : Image::filled(pixelWidth(), pixelHeight(), {0, 0, 0, 0});
}

std::vector<Rect> RenderTarget::cellsShown(int cell) {
    const Image pixels = readPixels();
    // Rounded up so that a partial cell at the edge counts: 20 pixels in cells of 8 give 27 / 8 =
    // 3 columns. The cell side must be above zero.
    const int columns = (pixels.width + cell - 1) / cell;
    const int rows = (pixels.height + cell - 1) / cell;
    std::vector<bool> used(static_cast<std::size_t>(columns * rows));
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.at(x, y).a == 0) continue;
            // Bottom row first, as the target's units run.
            const int up = pixels.height - 1 - y;
            // Each texel also marks the cells of its direct neighbours: with cells of 8, a texel
            // at x = 7 reaches from 6 to 8 and marks columns 0 and 1.
            for (int cy = std::max(0, up - 1) / cell;
                 cy <= std::min(pixels.height - 1, up + 1) / cell; ++cy) {
                for (int cx = std::max(0, x - 1) / cell;
                     cx <= std::min(pixels.width - 1, x + 1) / cell; ++cx) {
                    used[static_cast<std::size_t>(cy * columns + cx)] = true;
                }
            }
        }
    }
    std::vector<Rect> runs;
    const Size size = contentSize();
    const auto cellSide = static_cast<float>(cell);
    for (int cy = 0; cy < rows; ++cy) {
        for (int cx = 0; cx < columns; ++cx) {
            if (!used[static_cast<std::size_t>(cy * columns + cx)]) continue;
            const int first = cx;
            while (cx + 1 < columns && used[static_cast<std::size_t>(cy * columns + cx + 1)]) ++cx;
            const float x0 = static_cast<float>(first) * cellSide;
            const float y0 = static_cast<float>(cy) * cellSide;
            // Neighbouring used cells of a row become one rectangle, cut at the target's edge: in
            // a width of 20, the third cell of 8 spans 16 to 20.
            runs.push_back({{x0, y0},
                            {std::min(static_cast<float>(cx + 1) * cellSide, size.width) - x0,
                             std::min(y0 + cellSide, size.height) - y0}});
        }
    }
    return runs;
}

bool RenderTarget::saveToFile(std::string_view bareName) {
    const std::string path = FileSystem::instance().writablePath(bareName);
    if (path.empty()) return false;  // already warned
    return savePng(readPixels(), path);
}

void RenderTarget::draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) {
    if (opacity == kTransparent || blank_) return;
    const Color4B tint = premultiplied(color(), opacity);
    const Size size = contentSize();
    // Texture rows run from the top down and node units from the bottom up, so the bottom corners
    // take v = 1.
    Quad quad{{{toWorld.apply({0, 0}), {0, 1}, tint},
               {toWorld.apply({size.width, 0}), {1, 1}, tint},
               {toWorld.apply({0, size.height}), {0, 0}, tint},
               {toWorld.apply({size.width, size.height}), {1, 0}, tint}}};
    renderer.drawQuads(texture_.get(), {&quad, 1}, kBlendNormal, globalZOrder());
}

}  // namespace engine

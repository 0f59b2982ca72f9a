// The flat stack: composing its nodes into an opaque screen-sized picture, checking them each
// frame, drawing the picture with blending off over the whole screen, and composing it anew once
// the nodes keep still after a change.
#include <engine/FlatStack.h>

#include <engine/Director.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace engine {
namespace {
// Frames the nodes keep still after a change before they are composed anew: a fade or a move
// of the stack's nodes never pays a composing a frame.
constexpr int kSettleFrames = 20;
}  // namespace

bool FlatStack::Look::operator==(const Look& o) const {
    const AffineTransform &s = toWorld, &t = o.toWorld;
    return parent == o.parent && s.a == t.a && s.b == t.b && s.c == t.c && s.d == t.d &&
           s.tx == t.tx && s.ty == t.ty && opacity == o.opacity && visible == o.visible &&
           texture == o.texture && textureRect == o.textureRect;
}

FlatStack::Look FlatStack::lookOf(const Node* node) {
    Look look;
    look.parent = node->parent();
    look.toWorld = node->nodeToWorldTransform();
    look.opacity = node->displayedOpacity();
    look.visible = node->isVisible();
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        look.texture = sprite->texture();
        look.textureRect = sprite->textureRect();
    }
    return look;
}

FlatStack* FlatStack::create(const std::vector<Node*>& stack) {
    if (stack.empty() || !stack.back()->parent()) return nullptr;
    auto* flat = autoreleased(new FlatStack());
    flat->nodes_.assign(stack.begin(), stack.end());
    for (const Node* node : stack) flat->parents_.push_back(node->parent());
    flat->looks_ = flat->looksNow();
    flat->showing_ = false;
    // Frames drawn only when read (a headless virtual-time run) are drawn as layers: a picture
    // would cost its memory and its composing for frames nobody draws.
    if (!Director::instance().isDrawOnDemand()) flat->compose();
    Node* last = stack.back();
    last->parent()->addChild(flat, last->localZOrder());
    flat->scheduleUpdate();
    return flat;
}

void FlatStack::compose() {
    Director& director = Director::instance();
    const Size frame = director.frameSize();
    const int width = std::max(1, static_cast<int>(std::lround(frame.width)));
    const int height = std::max(1, static_cast<int>(std::lround(frame.height)));
    if (!picture_ || picture_->pixelWidth() != width || picture_->pixelHeight() != height) {
        picture_ = RenderTarget::create(width, height);
    }
    frame_ = frame;
    const Size design = director.visibleSize();
    const AffineTransform toPixels = AffineTransform::scaling(
        static_cast<float>(width) / design.width, static_cast<float>(height) / design.height);
    picture_->clear({0, 0, 0, 1});
    picture_->begin();
    for (const RefPtr<Node>& node : nodes_) {
        const AffineTransform parentToWorld =
            node->parent() ? node->parent()->nodeToWorldTransform() : AffineTransform::identity();
        picture_->visit(node.get(), toPixels * parentToWorld);
    }
    picture_->end();
    looks_ = looksNow();
    showing_ = true;
}

// The nodes and everything under them: a lock dimmed or a mark shown on a piece is a change too.
std::vector<FlatStack::Look> FlatStack::looksNow() const {
    std::vector<Look> looks;
    looks.reserve(nodes_.size());
    for (const RefPtr<Node>& node : nodes_) {
        node->forEachInDrawOrder([&looks](Node& each) { looks.push_back(lookOf(&each)); });
    }
    return looks;
}

bool FlatStack::looksAsIn(const std::vector<Look>& looks) const {
    return looksNow() == looks;
}

bool FlatStack::unchanged() const {
    return Director::instance().frameSize() == frame_ && looksAsIn(looks_);
}

bool FlatStack::parentsKept() const {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i]->parent() != parents_[i]) return false;
    }
    return true;
}

void FlatStack::update(float) {
    if (showing_ || ended_) return;
    if (!parentsKept()) {
        ended_ = true;
        return;
    }
    if (looksAsIn(seen_)) {
        if (++stillFrames_ >= kSettleFrames && !Director::instance().isDrawOnDemand()) compose();
        return;
    }
    seen_ = looksNow();
    stillFrames_ = 0;
}

void FlatStack::leaveGapUnder(Sprite* cover, const Rect& solid) {
    gaps_.push_back({RefPtr<Sprite>(cover), cover->texture(), solid});
}

namespace {
const Node* rootOf(const Node* node) {
    while (node->parent()) node = node->parent();
    return node;
}
bool shownAll(const Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}
}  // namespace

// The world rectangle the cover's solid part fills this frame; false when it fills none.
bool FlatStack::gapOf(const Gap& gap, Rect& world) const {
    const Sprite& cover = *gap.cover;
    if (cover.texture() != gap.texture || !gap.texture || cover.blendFunc() != kBlendNormal ||
        cover.displayedOpacity() != kOpaque || !shownAll(&cover) ||
        rootOf(&cover) != rootOf(this)) {
        return false;
    }
    const AffineTransform t = cover.nodeToWorldTransform();
    if (t.b != 0 || t.c != 0) return false;
    // Texels of the drawn rectangle (y down) to the sprite's own space (y up).
    const Rect& drawn = cover.textureRect();
    float x0 = gap.solid.minX() + 1 - drawn.minX(), x1 = gap.solid.maxX() - 1 - drawn.minX();
    float y0 = drawn.maxY() - (gap.solid.maxY() - 1), y1 = drawn.maxY() - (gap.solid.minY() + 1);
    if (x1 <= x0 || y1 <= y0) return false;
    // A flipped sprite shows its texels mirrored within the drawn rectangle.
    const Size& size = drawn.size;
    if (cover.isFlippedX()) std::tie(x0, x1) = std::pair{size.width - x1, size.width - x0};
    if (cover.isFlippedY()) std::tie(y0, y1) = std::pair{size.height - y1, size.height - y0};
    const Vec2 a = t.apply({x0, y0}), b = t.apply({x1, y1});
    world = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    return true;
}

// Bands between the gaps' top and bottom edges, each cut into the spans no gap crosses.
void FlatStack::addPieces(Size size) {
    cuts_.assign({0, size.height});
    for (Rect& hole : holes_) {
        const float x0 = std::max(hole.minX(), 0.0f), x1 = std::min(hole.maxX(), size.width);
        const float y0 = std::max(hole.minY(), 0.0f), y1 = std::min(hole.maxY(), size.height);
        hole = {{x0, y0}, {std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)}};
        cuts_.push_back(hole.minY());
        cuts_.push_back(hole.maxY());
    }
    std::sort(holes_.begin(), holes_.end(),
              [](const Rect& a, const Rect& b) { return a.minX() < b.minX(); });
    std::sort(cuts_.begin(), cuts_.end());
    cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
    const Color4B white{255, 255, 255, 255};
    const auto piece = [&](float x0, float x1, float y0, float y1) {
        if (x1 <= x0) return;
        const float u0 = x0 / size.width, u1 = x1 / size.width;
        const float v0 = 1 - y0 / size.height, v1 = 1 - y1 / size.height;
        pieces_.push_back({{{{x0, y0}, {u0, v0}, white},
                            {{x1, y0}, {u1, v0}, white},
                            {{x0, y1}, {u0, v1}, white},
                            {{x1, y1}, {u1, v1}, white}}});
    };
    pieces_.clear();
    for (std::size_t i = 0; i + 1 < cuts_.size(); ++i) {
        const float y0 = cuts_[i], y1 = cuts_[i + 1];
        if (y0 < 0 || y1 > size.height) continue;
        float x = 0;
        for (const Rect& hole : holes_) {
            if (hole.size.width <= 0 || hole.minY() > y0 || hole.maxY() < y1) continue;
            piece(x, hole.minX(), y0, y1);
            x = std::max(x, hole.maxX());
        }
        piece(x, size.width, y0, y1);
    }
}

void FlatStack::draw(Renderer& renderer, const AffineTransform&, Opacity) {
    if (showing_ && !unchanged()) {
        showing_ = false;
        stillFrames_ = 0;
        seen_.clear();
    }
    if (!showing_) return;
    // Over the whole screen in world space, whatever the parent's transform.
    const Size size = Director::instance().visibleSize();
    holes_.clear();
    for (const Gap& gap : gaps_) {
        Rect world;
        if (gapOf(gap, world)) holes_.push_back(world);
    }
    addPieces(size);
    // A screen with gaps hides what lies under it as the whole screen would.
    if (!holes_.empty()) renderer.hideQueued(globalZOrder());
    renderer.drawQuads(picture_->texture(), pieces_, kBlendOpaque, globalZOrder());
}

}  // namespace engine

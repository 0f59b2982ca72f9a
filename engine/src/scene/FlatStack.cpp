// The flat stack: composing its nodes into an opaque screen-sized picture, checking them each
// frame, drawing the picture with blending off over the whole screen, and composing it anew once
// the nodes keep still after a change.
#include <engine/FlatStack.h>

#include <engine/Director.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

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

void FlatStack::draw(Renderer& renderer, const AffineTransform&, Opacity) {
    if (showing_ && !unchanged()) {
        showing_ = false;
        stillFrames_ = 0;
        seen_.clear();
    }
    if (!showing_) return;
    // Over the whole screen in world space, whatever the parent's transform.
    const Size size = Director::instance().visibleSize();
    const Color4B white{255, 255, 255, 255};
    Quad quad{{{{0, 0}, {0, 1}, white},
               {{size.width, 0}, {1, 1}, white},
               {{0, size.height}, {0, 0}, white},
               {{size.width, size.height}, {1, 0}, white}}};
    renderer.drawQuads(picture_->texture(), {&quad, 1}, kBlendOpaque, globalZOrder());
}

}  // namespace engine

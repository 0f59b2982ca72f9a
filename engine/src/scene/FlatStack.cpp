// The flat stack: composing its nodes once into an opaque screen-sized picture, checking them each
// frame, and drawing the picture with blending off over the whole screen.
#include <engine/FlatStack.h>

#include <engine/Director.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

namespace engine {

bool FlatStack::Look::operator==(const Look& o) const {
    const AffineTransform &s = toWorld, &t = o.toWorld;
    return node.get() == o.node.get() && parent == o.parent && s.a == t.a && s.b == t.b &&
           s.c == t.c && s.d == t.d && s.tx == t.tx && s.ty == t.ty && opacity == o.opacity &&
           visible == o.visible && texture == o.texture && textureRect == o.textureRect;
}

FlatStack::Look FlatStack::lookOf(Node* node) {
    Look look;
    look.node = node;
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
    Director& director = Director::instance();
    const Size frame = director.frameSize();
    const int width = std::max(1, static_cast<int>(std::lround(frame.width)));
    const int height = std::max(1, static_cast<int>(std::lround(frame.height)));
    auto* flat = autoreleased(new FlatStack());
    RenderTarget* picture = RenderTarget::create(width, height);
    flat->picture_ = picture;
    flat->frame_ = frame;
    const Size design = director.visibleSize();
    const AffineTransform toPixels = AffineTransform::scaling(
        static_cast<float>(width) / design.width, static_cast<float>(height) / design.height);
    picture->clear({0, 0, 0, 1});
    picture->begin();
    for (Node* node : stack) {
        const AffineTransform parentToWorld =
            node->parent() ? node->parent()->nodeToWorldTransform() : AffineTransform::identity();
        picture->visit(node, toPixels * parentToWorld);
        flat->looks_.push_back(lookOf(node));
    }
    picture->end();
    Node* last = stack.back();
    last->parent()->addChild(flat, last->localZOrder());
    return flat;
}

bool FlatStack::unchanged() const {
    if (Director::instance().frameSize() != frame_) return false;
    return std::all_of(looks_.begin(), looks_.end(),
                       [](const Look& look) { return lookOf(look.node.get()) == look; });
}

void FlatStack::draw(Renderer& renderer, const AffineTransform&, Opacity) {
    if (showing_ && !unchanged()) showing_ = false;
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

// The flat stack: composing its nodes into an opaque screen-sized picture (and those over moving
// art into a see-through one of the window), checking them each frame, drawing the picture with
// blending off over the whole screen, and composing it anew once the nodes keep still after a
// change.
#include <engine/FlatStack.h>

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace engine {
namespace {
// Frames the nodes keep still after a change before they are composed anew: a fade or a move
// of the stack's nodes never pays a composing a frame.
constexpr int kSettleFrames = 20;
// Side of the square cells, in pixels, the see-through picture is drawn in where it shows.
constexpr int kCell = 8;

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
// The rectangle out to whole pixels, within (0, 0) to (width, height).
Rect wholePixels(const Rect& r, int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const float x0 = std::clamp(std::floor(r.minX()), 0.0f, w);
    const float y0 = std::clamp(std::floor(r.minY()), 0.0f, h);
    const float x1 = std::clamp(std::ceil(r.maxX()), x0, w);
    const float y1 = std::clamp(std::ceil(r.maxY()), y0, h);
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}
// The area less the holes, as rectangles that do not overlap: bands between the holes' top and
// bottom edges, each cut into the spans no hole crosses. The holes are clipped to the area and
// sorted; `cuts` is scratch.
void spansOutside(const Rect& area, std::vector<Rect>& holes, std::vector<float>& cuts,
                  std::vector<Rect>& spans) {
    cuts.assign({area.minY(), area.maxY()});
    for (Rect& hole : holes) {
        hole = hole.intersection(area);
        cuts.push_back(hole.minY());
        cuts.push_back(hole.maxY());
    }
    std::sort(holes.begin(), holes.end(),
              [](const Rect& a, const Rect& b) { return a.minX() < b.minX(); });
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    spans.clear();
    const auto span = [&spans](float x0, float x1, float y0, float y1) {
        if (x1 > x0 && y1 > y0) spans.push_back({{x0, y0}, {x1 - x0, y1 - y0}});
    };
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float y0 = cuts[i], y1 = cuts[i + 1];
        if (y0 < area.minY() || y1 > area.maxY()) continue;
        float x = area.minX();
        for (const Rect& hole : holes) {
            if (hole.size.width <= 0 || hole.minY() > y0 || hole.maxY() < y1) continue;
            span(x, hole.minX(), y0, y1);
            x = std::max(x, hole.maxX());
        }
        span(x, area.maxX(), y0, y1);
    }
}
// The same, fresh.
std::vector<Rect> spansOutside(const Rect& area, std::vector<Rect> holes) {
    std::vector<float> cuts;
    std::vector<Rect> spans;
    spansOutside(area, holes, cuts, spans);
    return spans;
}
Rect boundsOf(const std::vector<Rect>& rects) {
    if (rects.empty()) return {};
    float x0 = rects[0].minX(), y0 = rects[0].minY(), x1 = rects[0].maxX(), y1 = rects[0].maxY();
    for (const Rect& r : rects) {
        x0 = std::min(x0, r.minX());
        y0 = std::min(y0, r.minY());
        x1 = std::max(x1, r.maxX());
        y1 = std::max(y1, r.maxY());
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}
AffineTransform parentToWorld(const Node& node) {
    return node.parent() ? node.parent()->nodeToWorldTransform() : AffineTransform::identity();
}
std::uint64_t frameNow() {
    return Director::instance().frameCount();
}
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
    flat->stacked_ = stack.size();
    for (Node* node : stack) flat->parents_.push_back(node->parent());
    flat->composeSoon();
    Node* last = stack.back();
    last->parent()->addChild(flat, last->localZOrder());
    flat->scheduleUpdate();
    return flat;
}

void FlatStack::addOver(const Over& over) {
    if (over.nodes.empty() || ended_) return;
    for (Node* node : over.nodes) {
        nodes_.emplace_back(node);
        parents_.push_back(node->parent());
        node->setDrawnBy(this);
    }
    groups_.push_back({nodes_.size(), over.window, over.space, {}, nullptr, {}});
    composeSoon();
}

// The group's window in world space.
std::vector<Rect> FlatStack::worldWindow(const Group& group) {
    std::vector<Rect> world = group.window;
    if (group.space) {
        const AffineTransform toWorld = group.space->nodeToWorldTransform();
        for (Rect& r : world) r = toWorld.applyToRect(r);
    }
    return world;
}

// Composed at the next update, whatever changes before it: nodes given one by one are composed
// once.
void FlatStack::composeSoon() {
    showing_ = false;
    seen_ = looksNow();
    stillFrames_ = kSettleFrames - 1;
}

FlatStack::~FlatStack() {
    letGo();
}

// The nodes over moving art are drawn as usual from now on.
void FlatStack::letGo() {
    for (const RefPtr<Node>& node : nodes_) {
        if (node->drawnBy() == this) node->setDrawnBy(nullptr);
    }
}

// Warns where a sprite drawn between the picture and a group over moving art overlaps the
// group outside its window.
void FlatStack::checkOrder() {
    if (groups_.empty()) return;
    std::vector<Node*> order;
    Node* root = this;
    while (root->parent()) root = root->parent();
    root->forEachInDrawOrder([&order](Node& each) { order.push_back(&each); });
    const auto at = [&order](const Node* node) {
        return static_cast<std::size_t>(std::find(order.begin(), order.end(), node) -
                                        order.begin());
    };
    const auto worldBox = [](const Node* node) {
        return node->nodeToWorldTransform().applyToRect(node->contentRect());
    };
    const auto inside = [](const Rect& box, const std::vector<Rect>& window) {
        return spansOutside(box, window).empty();
    };
    // Composed in the picture in their order: the stack's nodes and the groups'.
    const auto composed = [this](const Node* node) {
        for (; node; node = node->parent()) {
            for (const RefPtr<Node>& each : nodes_) {
                if (each.get() == node) return true;
            }
        }
        return false;
    };
    const std::size_t picture = at(this);
    std::size_t first = stacked_;
    for (const Group& group : groups_) {
        const std::vector<Rect> window = worldWindow(group);
        const std::size_t last = std::min(at(nodes_[group.end - 1].get()), order.size());
        if (at(nodes_[first].get()) < picture) {
            logWarning("still picture: art over moving art drawn before the picture");
        }
        for (std::size_t i = picture + 1; i < last; ++i) {
            const Node* node = order[i];
            if (!dynamic_cast<const Sprite*>(node) || !shownAll(node) || composed(node)) continue;
            const Rect box = worldBox(node);
            if (inside(box, window)) continue;
            const bool overlaps = std::any_of(
                nodes_.begin() + static_cast<std::ptrdiff_t>(first),
                nodes_.begin() + static_cast<std::ptrdiff_t>(group.end),
                [&](const RefPtr<Node>& n) { return box.intersects(worldBox(n.get())); });
            if (overlaps) {
                logWarning(
                    "still picture: a sprite drawn under art over moving art overlaps it "
                    "outside its window");
            }
        }
        first = group.end;
    }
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
    composing_ = true;
    picture_->clear({0, 0, 0, 1});
    picture_->begin();
    for (std::size_t i = 0; i < stacked_; ++i) {
        picture_->visit(nodes_[i].get(), toPixels * parentToWorld(*nodes_[i]));
    }
    // Each group over moving art outside its window.
    std::size_t first = stacked_;
    const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    for (Group& group : groups_) {
        group.windowPixels.clear();
        for (const Rect& r : worldWindow(group)) {
            group.windowPixels.push_back(wholePixels(toPixels.applyToRect(r), width, height));
        }
        for (const Rect& span : spansOutside(screen, group.windowPixels)) {
            for (std::size_t i = first; i < group.end; ++i) {
                picture_->visit(nodes_[i].get(), toPixels * parentToWorld(*nodes_[i]), span);
            }
        }
        first = group.end;
    }
    picture_->end();
    first = stacked_;
    for (Group& group : groups_) {
        composeOver(group, first, toPixels);
        first = group.end;
    }
    composing_ = false;
    looks_ = looksNow();
    showing_ = true;
    checkOrder();
}

// A group over moving art inside its window, into a see-through picture of the pixels where the
// window and the group's art meet, drawn in the cells where the group leaves a texel.
void FlatStack::composeOver(Group& group, std::size_t first, const AffineTransform& toPixels) {
    group.quads.clear();
    // Where the group's boxes on screen meet the window.
    const Rect window = boundsOf(group.windowPixels);
    std::vector<Rect> meets;
    for (std::size_t i = first; i < group.end; ++i) {
        nodes_[i]->forEachInDrawOrder([&](Node& each) {
            if (dynamic_cast<const Sprite*>(&each)) {
                const Rect box = toPixels.applyToRect(
                    each.nodeToWorldTransform().applyToRect(each.contentRect()));
                for (const Rect& part : group.windowPixels) {
                    const Rect both = box.intersection(part);
                    if (!both.empty()) meets.push_back(both);
                }
            } else if (typeid(each) != typeid(Node)) {
                meets.push_back(window);  // art of its own kind: where it draws is not known here
            }
        });
    }
    const Rect area = wholePixels(boundsOf(meets), static_cast<int>(window.maxX()),
                                  static_cast<int>(window.maxY()));
    if (area.empty()) {
        group.seeThrough = nullptr;
        return;
    }
    const auto width = static_cast<int>(area.size.width);
    const auto height = static_cast<int>(area.size.height);
    if (!group.seeThrough || group.seeThrough->pixelWidth() != width ||
        group.seeThrough->pixelHeight() != height) {
        group.seeThrough = RenderTarget::create(width, height);
    }
    const AffineTransform shift = AffineTransform::translation(-area.minX(), -area.minY());
    const AffineTransform toArea = shift * toPixels;
    // Only inside the window: each of its parts once, none overlapping.
    const std::vector<Rect> inside = spansOutside(area, spansOutside(area, group.windowPixels));
    group.seeThrough->clear({0, 0, 0, 0});
    group.seeThrough->begin();
    for (const Rect& part : inside) {
        const Rect clip = shift.applyToRect(part);
        for (std::size_t i = first; i < group.end; ++i) {
            group.seeThrough->visit(nodes_[i].get(), toArea * parentToWorld(*nodes_[i]), clip);
        }
    }
    group.seeThrough->end();
    const AffineTransform toWorld = toArea.inverse();
    const Color4B white{255, 255, 255, 255};
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Rect& cell : group.seeThrough->cellsShown(kCell)) {
        const auto corner = [&](float x, float y) {
            return Vertex{toWorld.apply({x, y}), {x / w, 1 - y / h}, white};
        };
        group.quads.push_back(
            {{corner(cell.minX(), cell.minY()), corner(cell.maxX(), cell.minY()),
              corner(cell.minX(), cell.maxY()), corner(cell.maxX(), cell.maxY())}});
    }
}

bool FlatStack::drawsInPlaceOf(const Node& node, Renderer& renderer) {
    if (composing_ || !showing_ || ended_ || shownFrame_ != frameNow()) return false;
    for (const Group& group : groups_) {
        if (&node != nodes_[group.end - 1].get() || group.quads.empty()) continue;
        renderer.drawQuads(group.seeThrough->texture(), group.quads, kBlendNormal,
                           node.globalZOrder());
    }
    return true;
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
        letGo();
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

// The screen less the gaps.
void FlatStack::addPieces(Size size) {
    spansOutside({{0, 0}, size}, holes_, cuts_, spans_);
    const Color4B white{255, 255, 255, 255};
    pieces_.clear();
    for (const Rect& r : spans_) {
        const float u0 = r.minX() / size.width, u1 = r.maxX() / size.width;
        const float v0 = 1 - r.minY() / size.height, v1 = 1 - r.maxY() / size.height;
        pieces_.push_back({{{{r.minX(), r.minY()}, {u0, v0}, white},
                            {{r.maxX(), r.minY()}, {u1, v0}, white},
                            {{r.minX(), r.maxY()}, {u0, v1}, white},
                            {{r.maxX(), r.maxY()}, {u1, v1}, white}}});
    }
}

void FlatStack::draw(Renderer& renderer, const AffineTransform&, Opacity) {
    if (showing_ && !unchanged()) {
        showing_ = false;
        stillFrames_ = 0;
        seen_.clear();
    }
    if (!showing_) return;
    shownFrame_ = frameNow();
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

// Node geometry, drawing order, opacity cascade and the running tree.
#include <engine/Layer.h>
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The anchor is the point of the 100 x 50 content that sits at position (200, 100), and scale and
// rotation pivot on it. With a centred anchor the box starts at 200 - 50 = 150 and 100 - 25 = 75.
// Doubling the width moves the left edge to 200 - 100 = 100, and a quarter turn swaps the sides,
// giving 175, 50 and a 50 x 100 box.
TEST(NodeGeometry, BoundingBoxesUnderScaleRotationAndAnchor) {
    struct Case {
        const char* name;
        Vec2 anchor;
        float sx, sy, rotation;
        Rect expected;
    };
    // A negative scale must still give a box with positive width, because the corners are compared
    // as minimum and size. Scale zero collapses the box onto the position itself.
    const Case cases[] = {
        {"centred anchor", {0.5f, 0.5f}, 1, 1, 0, {{150, 75}, {100, 50}}},
        {"corner anchor", {0, 0}, 1, 1, 0, {{200, 100}, {100, 50}}},
        {"wide scale", {0.5f, 0.5f}, 2, 1, 0, {{100, 75}, {200, 50}}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {{175, 50}, {50, 100}}},
        {"flipped by negative scale", {0.5f, 0.5f}, -1, 1, 0, {{150, 75}, {100, 50}}},
        {"scale zero", {0.5f, 0.5f}, 0, 0, 0, {{200, 100}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setContentSize({100, 50});
        n->setPosition(200, 100);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        const Rect box = n->boundingBox();
        EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3);
        EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
    // No harness steps frames here, so the test empties the pool itself to free the nodes it
    // created.
    AutoreleasePool::instance().drain();
}

// The box spans 150 to 250 by 75 to 125, and both the lowest and the highest corner count as
// inside.
TEST(NodeGeometry, PointsOnAnEdgeAreInsideAndEmptyBoxesHoldNothing) {
    Node* n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 100);
    const Rect box = n->boundingBox();
    EXPECT_TRUE(box.containsPoint({150, 75}));
    EXPECT_TRUE(box.containsPoint({250, 125}));
    EXPECT_FALSE(box.containsPoint({149.99f, 100}));
    n->setScale(0);
    // At scale 0 the box is the single point (200, 100), which an inclusive edge test alone would
    // accept. An empty box therefore has to be refused separately.
    EXPECT_FALSE(n->boundingBox().containsPoint({200, 100})) << "a hidden button is not hit";
    AutoreleasePool::instance().drain();
}

TEST(NodeGeometry, ConversionsUndoEveryAncestor) {
    harness::Harness h;
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setScale(0.6154f, 1);  // a layer squeezed about the centre on a wide screen
    scene->addChild(layer);
    Node* child = Node::create();
    child->setPosition(100, 50);
    child->setRotation(90);
    layer->addChild(child);
    h.run(scene);

    EXPECT_NEAR(layer->convertToWorldSpace({512, 384}).x, 512, 1e-3) << "pivot is the centre";
    const Vec2 world = child->convertToWorldSpace({10, 0});
    // The round trip would also succeed if both directions shared the same mistake, so the check
    // through the layer below pins the absolute direction of the turn.
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    // In layer space the child sits at y 50, and its local (10, 0) turned 90 degrees clockwise
    // points down by 10, which gives 40. The layer's own scale plays no part, since the point is
    // converted back into the layer's space.
    EXPECT_NEAR(layer->convertToNodeSpace(world).y, 40, 1e-3) << "clockwise turn maps +x to -y";
}

// No size or anchor is set, so this relies on a new layer covering the 1024 x 768 design space
// with its pivot in the centre. The box then runs from 384 - 334.08 = 49.92 to 718.08 in y, while
// x is untouched.
TEST(NodeGeometry, LayerScaledVerticallyShrinksTowardTheMiddle) {
    Layer* layer = Layer::create();
    layer->setScale(1, 0.87f);
    const Rect box = layer->boundingBox();
    EXPECT_NEAR(box.minY(), 384 - 384 * 0.87f, 1e-2);
    EXPECT_NEAR(box.maxY(), 384 + 384 * 0.87f, 1e-2);
    EXPECT_NEAR(box.minX(), 0, 1e-3);
    AutoreleasePool::instance().drain();
}

// Records the order nodes draw in.
class Marker : public Node {
public:
    // The log is borrowed, not copied, so the vector must outlive each draw of the marker.
    static Marker* create(std::string label, std::vector<std::string>* log) {
        auto* m = new Marker();
        m->label_ = std::move(label);
        m->log_ = log;
        return autoreleased(m);
    }
    // The opacity recorded is the one visit passes in, after any cascade, not the value set on
    // this node.
    void draw(Renderer&, const AffineTransform&, Opacity opacity) override {
        log_->push_back(label_ + ":" + std::to_string(opacity));
    }

private:
    std::string label_;
    std::vector<std::string>* log_ = nullptr;
};

// Children with a negative z draw before the parent and those at 0 or above after it. Although d
// is added last, its z of 0 puts it ahead of a and c, and those two share z 1 and keep their
// insertion order.
TEST(NodeDrawing, ChildrenDrawByZThenInsertionAroundTheirParent) {
    std::vector<std::string> log;
    NullRenderer renderer;
    Marker* root = Marker::create("root", &log);
    root->addChild(Marker::create("a", &log), 1);
    root->addChild(Marker::create("b", &log), -1);
    root->addChild(Marker::create("c", &log), 1);
    Marker* d = Marker::create("d", &log);
    root->addChild(d, 0);
    root->visit(renderer, AffineTransform::identity(), kOpaque);
    EXPECT_EQ(log, (std::vector<std::string>{"b:255", "root:255", "d:255", "a:255", "c:255"}));

    log.clear();
    d->setLocalZOrder(5);
    root->visit(renderer, AffineTransform::identity(), kOpaque);
    EXPECT_EQ(log.back(), "d:255") << "a new z order re-sorts";
    AutoreleasePool::instance().drain();
}

// Without cascading the child draws with its own 200. With it, the parent's 100 scales the child:
// 200 * 100 / 255 = 78.4, stored as 78.
TEST(NodeDrawing, OpacityCascadesOnlyWhenAsked) {
    std::vector<std::string> log;
    NullRenderer renderer;
    Marker* root = Marker::create("root", &log);
    root->retain();
    Marker* child = Marker::create("child", &log);
    root->addChild(child);
    root->setOpacity(100);
    child->setOpacity(200);
    root->visit(renderer, AffineTransform::identity(), kOpaque);
    EXPECT_EQ(log, (std::vector<std::string>{"root:100", "child:200"}));
    EXPECT_EQ(child->displayedOpacity(), 200);

    log.clear();
    root->setCascadeOpacityEnabled(true);
    root->visit(renderer, AffineTransform::identity(), kOpaque);
    EXPECT_EQ(log, (std::vector<std::string>{"root:100", "child:78"}));
    EXPECT_EQ(child->displayedOpacity(), 78);

    log.clear();
    root->setVisible(false);
    root->visit(renderer, AffineTransform::identity(), kOpaque);
    EXPECT_TRUE(log.empty()) << "an invisible node hides its subtree";
    root->release();
    AutoreleasePool::instance().drain();
}

TEST(NodeTree, EnterAndExitFollowTheRunningTree) {
    harness::Harness h;
    Scene* scene = Scene::create();
    h.run(scene);
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    // The child has a parent by now, but that parent is not in a running scene, so being attached
    // is not enough to count as running.
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning()) << "adding to the running tree enters the subtree";
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    // The scene has dropped its reference, and the test holds none of its own. The nodes can still
    // be read because no frame has been stepped since they were created; the step at the end comes
    // after the last use.
    EXPECT_EQ(parent->parent(), nullptr);
    h.step();
}

TEST(NodeTree, FindsChildrenByTagAndName) {
    Node* root = Node::create();
    Node* a = Node::create();
    a->setName("hand");
    // The arguments after the child are its z order and then its tag, so 1010 is the tag looked up
    // below.
    root->addChild(a, 0, 1010);
    EXPECT_EQ(root->childByTag(1010), a);
    EXPECT_EQ(root->childByName("hand"), a);
    root->removeChildByTag(1010);
    EXPECT_EQ(root->childByTag(1010), nullptr);
    EXPECT_EQ(root->childCount(), 0u);
    AutoreleasePool::instance().drain();
}

}  // namespace

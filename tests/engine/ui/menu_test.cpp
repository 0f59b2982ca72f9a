// Menus of image items: which touches fire an item, the selected image while pressed, and an
// item callback that closes its own menu.
#include <engine/Menu.h>

#include "UiFixture.h"

using namespace engine;

namespace {

// Two 100 x 50 items: "yes" at (652, 204) (box (602, 179)-(702, 229)), "no" at (372, 204).
constexpr Vec2 kOnYes{652, 204};
constexpr Vec2 kOnNo{372, 204};
// Midway between the items: "no" ends at x 422 and "yes" starts at x 602.
constexpr Vec2 kOnNeither{512, 204};

// Puts two items in one menu on the layer. Each callback adds its item's name to `fired`, which
// shows both which item fired and how often.
class MenuTest : public uitest::UiTest {
protected:
    Menu* menu = nullptr;
    MenuItemSprite* yes = nullptr;
    MenuItemSprite* no = nullptr;
    std::vector<std::string> fired;

    // The name is captured by value because the callback runs long after this call has returned.
    MenuItemSprite* item(const std::string& name, Vec2 at) {
        auto* i =
            MenuItemSprite::create(uitest::Box::create({100, 50}), uitest::Box::create({100, 50}),
                                   [this, name](MenuItemSprite*) { fired.push_back(name); });
        i->setPosition(at);
        return i;
    }

    void SetUp() override {
        UiTest::SetUp();
        yes = item("yes", kOnYes);
        no = item("no", kOnNo);
        menu = Menu::create({yes, no});
        layer->addChild(menu);
        h.step();
    }
};

TEST_F(MenuTest, ItemFiresWhenTheFingerIsLiftedOnIt) {
    struct Row {
        const char* name;
        std::vector<Vec2> path;  // press, moves, release
        std::vector<std::string> expected;
        // Does nothing by default, so only rows that need a special state have to give one.
        std::function<void(bool)> set = [](bool) {};  // true: before the touch
    } rows[] = {
        {"tap", {kOnYes, kOnYes}, {"yes"}},
        {"tap on the item's corner", {{702, 229}, {702, 229}}, {"yes"}},
        {"tap between the items", {kOnNeither, kOnNeither}, {}},
        {"slid off and lifted", {kOnYes, kOnNeither, kOnNeither}, {}},
        {"slid onto the other item", {kOnYes, kOnNo, kOnNo}, {"no"}},
        {"item disabled", {kOnYes, kOnYes}, {}, [this](bool on) { yes->setEnabled(!on); }},
        {"menu disabled", {kOnYes, kOnYes}, {}, [this](bool on) { menu->setEnabled(!on); }},
        {"menu hidden", {kOnYes, kOnYes}, {}, [this](bool on) { menu->setVisible(!on); }},
        {"item hidden", {kOnYes, kOnYes}, {}, [this](bool on) { yes->setVisible(!on); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fired.clear();
        // The state is set before the press and undone after the release, so it covers the whole
        // touch and does not leak into the next row. The item under the finger at the lift is what
        // counts: sliding from "yes" to "no" fires "no" alone.
        row.set(true);
        h.press(row.path.front());
        for (std::size_t i = 1; i + 1 < row.path.size(); ++i) h.move(row.path[i]);
        h.release(row.path.back());
        row.set(false);
        EXPECT_EQ(fired, row.expected);
    }
}

TEST_F(MenuTest, SelectedImageShowsWhileTheFingerIsOnTheItem) {
    h.press(kOnYes);
    EXPECT_TRUE(yes->isSelected());
    EXPECT_TRUE(yes->selectedImage()->isVisible());
    EXPECT_FALSE(yes->normalImage()->isVisible());
    h.move(kOnNeither);
    EXPECT_FALSE(yes->isSelected());
    EXPECT_TRUE(yes->normalImage()->isVisible());
    // Coming back selects the item again, so the release has a selection to clear.
    h.move(kOnYes);
    h.release(kOnYes);
    EXPECT_FALSE(yes->isSelected());
    EXPECT_TRUE(yes->normalImage()->isVisible());
}

TEST_F(MenuTest, MenuNeverSwallowsTheScenesTouches) {
    // One tap fires an item and the other hits none. The scene must see both in full, whether or
    // not the menu used them.
    h.tap(kOnYes);
    h.tap(kOnNeither);
    EXPECT_EQ(sceneSaw, (std::vector<std::string>{"began", "ended", "began", "ended"}));
}

TEST_F(MenuTest, SameNodeAsBothImagesStaysTheNormalImage) {
    Node* image = uitest::Box::create({100, 50});
    // Showing one image and hiding the other would make the item vanish while pressed, as both are
    // the same node. The item's box, (462, 475)-(562, 525), is clear of "yes" and "no".
    auto* one =
        MenuItemSprite::create(image, image, [this](MenuItemSprite*) { fired.push_back("one"); });
    one->setPosition(512, 500);
    menu->addChild(one);
    h.press({512, 500});
    EXPECT_TRUE(image->isVisible());
    h.release({512, 500});
    EXPECT_EQ(fired, std::vector<std::string>{"one"});
}

TEST_F(MenuTest, CallbackMayRemoveItsMenu) {
    // This item has no selected image at all, so pressing it must also work with null there.
    auto* closing = MenuItemSprite::create(uitest::Box::create({100, 50}), nullptr,
                                           [this](MenuItemSprite* sender) {
                                               fired.push_back("closed");
                                               // The sender's parent is the menu, which is thus
                                               // removed while it is still handling the touch. The
                                               // second tap must find no item, and the layer is
                                               // left empty.
                                               sender->parent()->removeFromParent();
                                           });
    closing->setPosition(512, 600);
    menu->addChild(closing);
    h.tap({512, 600});
    h.tap({512, 600});
    EXPECT_EQ(fired, std::vector<std::string>{"closed"});
    EXPECT_EQ(layer->childCount(), 0u);
}

}  // namespace

// The count badge and the scroll arrow of the makeup tool column.
#include "dressup/ToolColumnCue.h"

#include "core/Helpers.h"
#include "core/ItemPanel.h"
#include "dressup/Portrait.h"

#include <engine/Actions.h>
#include <engine/Label.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>

#include <string>

using namespace engine;

namespace {
constexpr Vec2 kBadgeAt{0.6f, 1.0f};  // of the panel: over its top edge, clear of the HUD
constexpr float kArrowAt = 0.03f;     // of the panel's height: on its bottom edge
constexpr float kArrowBob = 8;
constexpr float kArrowBobHalf = 0.4f;
constexpr int kCountSize = 36;
constexpr float kAtEnd = 1;  // the list's bottom shows within this many units

// Tools are numbered from 1, as slot 0 of the portrait is the body. With tools 2 and 5 done, this
// gives 8.
int toolsLeft(const ItemPanel& panel) {
    int left = 0;
    for (int tool = 1; tool <= kMakeupTools; ++tool) left += panel.isCategoryDone(tool) ? 0 : 1;
    return left;
}
}  // namespace

// The column must already have its parent, which is read at once. Both cues become children of
// that parent, so they stay put while the list scrolls.
void addToolColumnCues(ScrollView* column, const ItemPanel& panel) {
    Node* panelSprite = column->parent();
    const Size size = panelSprite->contentSize();
    // On a panel of 200 by 600 the badge lands at (120, 600) and the arrow below at (100, 18).
    Sprite* badge = createSprite(panelSprite, "MVcount.png",
                                 {kBadgeAt.x * size.width, kBadgeAt.y * size.height});
    const Size badgeSize = badge->contentSize();
    Label* count = Label::create({.text = std::to_string(toolsLeft(panel)),
                                  .font = "DroidSans-Bold.ttf",
                                  .fontSize = kCountSize,
                                  .textColor = {255, 255, 255, 255},
                                  .outlineColor = {140, 20, 60, 255},
                                  .outlineWidth = 3});
    count->setPosition(badgeSize.width / 2, badgeSize.height / 2);
    badge->addChild(count);

    Sprite* arrow =
        createSprite(panelSprite, "MVmore.png", {size.width / 2, kArrowAt * size.height});
    // The two moves are relative and cancel out, so the arrow returns to its start every 0.8 s and
    // never drifts.
    arrow->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(kArrowBobHalf, {0, -kArrowBob}),
                                               MoveBy::create(kArrowBobHalf, {0, kArrowBob}))));
    arrow->setVisible(false);

    // The lambda keeps a reference to the panel, not a copy, so each run sees the current done
    // marks.
    badge->schedule(
        [&panel, column, badge, count, arrow](float) {
            const int left = toolsLeft(panel);
            const std::string text = std::to_string(left);
            // The label is touched only when the number changes, not on every run.
            if (count->string() != text) count->setString(text);
            badge->setVisible(left > 0);
            // The inner container's y is negative while rows remain below: -40 shows the arrow,
            // -0.5 hides it.
            arrow->setVisible(column->innerContainerPosition().y < -kAtEnd);
        },
        "toolCues");
}

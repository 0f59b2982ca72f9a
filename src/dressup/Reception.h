// Reception: level 11, the reception stage. The animated couple stands on a stage that the
// player decorates from the item panel in three categories: the backdrop, the hanging lights and
// the sofa with its flower stands. The choices live in the scene only; the picture can be shared
// at any time.
#pragma once

#include "core/GameLayer.h"
#include "core/ItemPanel.h"
#include "core/Layout.h"

#include <array>
#include <memory>

class CommonClass;
namespace engine {
class Skeleton;
}

class Reception : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<Reception>(); }
    bool init() override;

private:
    static const SpriteRow<Reception> kStage[];
    static const SpriteRow<Reception> kPanels[];

    void createBody();
    void addPanel();
    void addCouple();
    void ItemSelect(engine::Button& thumb, int item);
    engine::Sprite* layerOf(int category) const;
    bool touchDown(engine::Vec2 p) override;
    void shareAction();

    CommonClass* hud = nullptr;
    engine::Sprite* floor = nullptr;
    engine::Sprite* backdrop = nullptr;  // category 1
    engine::Sprite* lights = nullptr;    // category 2
    engine::Sprite* sofa = nullptr;      // category 3
    engine::Skeleton* couple = nullptr;
    engine::Sprite* bar = nullptr;  // the category buttons' panel
    engine::Sprite* listPanel = nullptr;
    // The item each category shows since the player chose it; 0 until then, although each
    // layer starts with its item 1.
    std::array<int, 4> chosen{};
    std::unique_ptr<ItemPanel> panel;
};

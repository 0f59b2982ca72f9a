// BoyDressup: level 6, the groom's dress-up. The player picks his sherwani, his garland and his
// turban from the item panel (SetItem slots 12 to 14, kept for the later scenes); he blinks now
// and then. The finished picture can be shared at any time.
#pragma once

#include "core/GameLayer.h"
#include "core/ItemPanel.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class CommonClass;

class BoyDressup : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<BoyDressup>(); }
    bool init() override;

private:
    void addPanel();
    void createBody();
    void ItemSelect(engine::Button& thumb, int item);
    bool touchDown(engine::Vec2 p) override;
    void shareAction();

    CommonClass* hud = nullptr;
    engine::Sprite* background = nullptr;
    std::vector<engine::Sprite*> decorations;  // this sub-level's, in creation order
    engine::Node* groomGroup = nullptr;
    std::array<engine::Sprite*, 3> layers{};  // by category − 12: sherwani, garland, turban
    std::unique_ptr<ItemPanel> panel;
};

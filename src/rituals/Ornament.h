// Ornament: levels 2 and 3, last part, built straight by MehndiView. The bride's hands (or feet)
// with her dried mehndi, and three categories of ornaments from the item panel, each put on by
// a tap on its thumbnail and taken off by a second tap. The picture can be shared at any time.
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

class Ornament : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<Ornament>(); }
    bool init() override;

private:
    void addLimb();
    void addPanel();
    // The thumbnails' listener: the item goes on, or comes off if it is the one worn.
    void MainItemSelect(engine::Button& thumb, int item);
    bool touchDown(engine::Vec2 p) override;
    void shareAction();

    CommonClass* hud = nullptr;
    engine::Sprite* background = nullptr;
    std::vector<engine::Sprite*> limbSprites;    // with the ornaments, in drawing order
    std::array<engine::Sprite*, 3> ornaments{};  // by category 1..3
    std::array<engine::Sprite*, 3> categorySprites{};
    std::array<int, 3> chosenItem{};  // by category; 0: nothing worn
    std::unique_ptr<ItemPanel> panel;
};

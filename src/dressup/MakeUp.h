// MakeUp: level 4, the bride's makeup in close-up. Ten makeup tools scroll in a column on the
// left; the right list offers the ten items of the chosen tool. Each choice replaces one layer of
// the portrait and is kept in SetItem (slot = tool) for the dress-ups that follow. The task is
// done once every tool has been used; the picture can be shared at any time.
#pragma once

#include "core/GameLayer.h"
#include "core/ItemPanel.h"
#include "dressup/Portrait.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class ScrollView;
class Sprite;
}  // namespace engine

class CommonClass;

class MakeUp : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<MakeUp>(); }
    bool init() override;

private:
    void placeHud();
    void createBody();
    void addToolList();
    void addItemList();
    void SelectItem(engine::Button& thumb, int item);
    void playParticle();
    void ViewDone();
    bool touchDown(engine::Vec2 p) override;
    void shareAction();

    CommonClass* hud = nullptr;
    // Its tag counts the tools used so far; kCelebrated once the task is done.
    engine::Sprite* background = nullptr;
    engine::Sprite* mirror = nullptr;  // round, over the stretched room
    engine::Node* portrait = nullptr;
    PortraitSprites layers{};
    std::array<int, kMakeupTools + 1> toolUsed{};  // by tool: 1 once it has been used
    engine::ScrollView* toolList = nullptr;
    std::unique_ptr<ItemPanel> panel;
};

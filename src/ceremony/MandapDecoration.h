// MandapDecoration: level 7. The player decorates the mandap in four layers (backdrop, pillars
// and dome, hanging garlands, flower stands) from the item panel, which works as a drawer on the
// left edge: the category bar slides out and the list of the chosen category slides in at its
// place; the list's close button brings the bar back. The choices go to SetItem 21..24, where
// the wedding rites find them. The picture can be shared from the start.
#pragma once

#include "ceremony/MandapPicture.h"
#include "core/GameLayer.h"
#include "core/ItemPanel.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class CommonClass;

class MandapDecoration : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<MandapDecoration>(); }
    bool init() override;

private:
    void createBody();
    void addPanel();
    // A category button or the close button (tag 0), once it passed the panel's guards.
    void MainItemSelect(int tag);
    void openList(int category);
    void closeList();
    void ItemSelect(engine::Button& thumb, int item);
    bool touchDown(engine::Vec2 p) override;
    void shareAction();

    CommonClass* hud = nullptr;
    engine::Sprite* background = nullptr;
    MandapLayers layers{};
    Havan havan;
    engine::Sprite* categoryBar = nullptr;
    engine::Sprite* listPanel = nullptr;
    std::array<engine::Button*, kMandapLayerCount> categoryButtons{};
    std::unique_ptr<ItemPanel> panel;
};

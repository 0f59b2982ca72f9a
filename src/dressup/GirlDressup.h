// GirlDressup: level 5, the bride's dress-up. The bride wears her makeup choices (SetItem slots
// 1 to 10) and the player picks her dress and, again, her necklace, bindi and nose ring (slots
// 8 to 11, written back for the later scenes) from the item panel. The finished picture can be
// shared at any time.
#pragma once

#include "core/GameLayer.h"
#include "core/ItemPanel.h"
#include "dressup/Portrait.h"

#include <memory>
#include <vector>

class CommonClass;

class GirlDressup : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<GirlDressup>(); }
    bool init() override;

private:
    void createBody();
    void addPanel();
    void ItemSelect(engine::Button& thumb, int item);
    void takeOffDress(engine::Button& thumb);
    bool touchDown(engine::Vec2 p) override;
    void shareAction();

    CommonClass* hud = nullptr;
    engine::Sprite* background = nullptr;
    std::vector<engine::Sprite*> decorations;  // this sub-level's, in creation order
    engine::Node* brideGroup = nullptr;        // the dress and the face group
    engine::Sprite* dress = nullptr;
    engine::Sprite* eyes = nullptr;  // the blink, over the bride in the scene
    PortraitSprites face{};          // the face group's layers by slot: 0 the body, 1..10 makeup
    float BodyShiftX = 0;            // -100 on screens narrower than about 16:10, else 0
    std::unique_ptr<ItemPanel> panel;
};

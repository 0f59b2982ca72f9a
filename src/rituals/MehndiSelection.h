// MehndiSelection: levels 2 (foot) and 3 (hand), first part. The child picks one of ten mehndi
// designs from a single list (odd ones locked until a rewarded video), sees it previewed on the
// bride's foot or hand, and the scene's own next button hands over to the tracing (MehndiView).
#pragma once

#include "core/GameLayer.h"
#include "core/ItemPanel.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class CommonClass;

class MehndiSelection : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<MehndiSelection>(); }
    bool init() override;

private:
    // The limb's sprites, bottom first, added to `still`.
    void addLimb(std::vector<engine::Node*>& still);
    void addList();
    // The thumbnails' listener: an open design goes on the preview.
    void MainItemSelect(engine::Button& thumb, int design);
    bool touchDown(engine::Vec2 p) override;

    CommonClass* hud = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* preview = nullptr;
    engine::Sprite* nailDesign = nullptr;
    engine::Sprite* listPanel = nullptr;
    std::unique_ptr<ItemPanel> panel;
};

// PhotoShoot: level 12, the wedding photo. The player picks a backdrop and one of ten poses of
// the animated couple from the item panel, and takes the picture: the camera button flashes the
// screen and saves it to the gallery, the HUD's share button shares it. Each pose is created the
// first time it is chosen and then kept, hidden while another one shows.
#pragma once

#include "core/GameLayer.h"
#include "core/ItemPanel.h"
#include "core/PictureShare.h"

#include <array>
#include <memory>

class CommonClass;
namespace engine {
class Skeleton;
}

class PhotoShoot : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<PhotoShoot>(); }
    bool init() override;

private:
    void createBody();
    void addCaptureButtons();
    void addPanel();
    void addCharacter(int pose);
    void ItemSelect(engine::Button& thumb, int item);
    bool touchDown(engine::Vec2 p) override;
    void takePhoto();
    void shareAction(PictureUse use);

    CommonClass* hud = nullptr;
    engine::Sprite* backdrop = nullptr;  // category 1
    engine::Sprite* mandala = nullptr;   // over the first backdrop only
    engine::Sprite* floor = nullptr;     // only in the first wedding's set
    engine::Sprite* camera = nullptr;
    engine::Sprite* flash = nullptr;
    std::array<engine::Skeleton*, 11> poses{};  // by pose 1..10, once created
    // The item each category shows: no backdrop chosen yet, pose 1 standing.
    std::array<int, 3> chosen{0, 0, 1};
    std::unique_ptr<ItemPanel> panel;
};

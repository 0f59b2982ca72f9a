// SubLevel: the choice of wedding variant between the home screen and the level book. Four
// pulsing tiles set SubNo and open the level book at level 1; a home and a more-games button sit
// in the top corners.
#pragma once

#include "core/GameLayer.h"
#include "core/Layout.h"

namespace engine {
class Sprite;
}

class SubLevel : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<SubLevel>(); }
    bool init() override;

private:
    static constexpr int kTileCount = 4;
    static const SpriteRow<SubLevel> kLayout[];
    static const SpriteRow<SubLevel> kTiles[kTileCount];

    bool touchDown(engine::Vec2 p) override;
    void goHome();
    void moreGames();
    void chooseTile(int index);
    void onBackKey() override;

    engine::Sprite* homeButton = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* tiles[kTileCount] = {};  // index k holds sub-level k + 1
};

// LevelScreen: the level book. Two pages show two levels of the current sub-level (left odd,
// right even), opening on the pair that holds ViewNo; a thumbnail starts its level, the arrows
// turn the pages with a flip, and a video lock can cover the left page (see LevelLock.h). A
// finished level of the wedding wears a star (see LevelStars.h).
#pragma once

#include "core/GameLayer.h"
#include "core/Layout.h"

#include <engine/Director.h>

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class LevelScreen : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<LevelScreen>(); }
    bool init() override;

private:
    // One page: its level picture, the star of a finished level on it and the lock over it (a
    // dark plate with a video badge).
    struct Page {
        engine::Sprite* picture = nullptr;
        engine::Sprite* star = nullptr;
        engine::Sprite* lock = nullptr;
        engine::Sprite* mark = nullptr;
        const char* lockImage = "";
    };

    static const SpriteRow<LevelScreen> kUnderPages[];
    static const SpriteRow<LevelScreen> kOverPages[];

    Page addPage(engine::Vec2 at, int level, const char* lockImage);
    void SelectItem(engine::Button* sender, engine::TouchPhase phase);
    void nextPages(engine::Button* arrow);
    void previousPages(engine::Button* arrow);
    // The left page's lock shows while its level is locked.
    void LockManage2();
    void showLock(const Page& page, bool on);
    void showStar(const Page& page, int level);
    void showPicture(const Page& page, int level);
    bool touchDown(engine::Vec2 p) override;
    void openPage(const Page& page, int level);
    void showLockNotice(int level);
    void watchReward();
    void onBackKey() override;

    bool isBusy() const;
    bool isFlipping() const;

    int leftLevel = 1;
    engine::Sprite* background = nullptr;
    engine::Sprite* book = nullptr;
    engine::Sprite* bookTop = nullptr;
    engine::Sprite* leftFlip = nullptr;
    engine::Sprite* rightFlip = nullptr;
    Page leftPage, rightPage;
    engine::Button* buttons[4] = {};
};

// MainScreen: the home screen. A wedding set (the mandap with its havan fire, two drummers and a
// band of decoration scrolling along the top) and seven buttons that slide in: play, sound on/off,
// share a picture of the screen, rate, more games, privacy and the grown-ups' corner. The Back key
// asks whether to exit.
#pragma once

#include "core/GameLayer.h"
#include "core/Layout.h"

#include <engine/Director.h>
#include <engine/FlatStack.h>

namespace engine {
class Button;
class Layer;
class Skeleton;
class Sprite;
}  // namespace engine

class MainScreen : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<MainScreen>(); }
    bool init() override;

    // The bare name of the home picture in the writable folder.
    static constexpr const char* kPictureName = "Kalvenor.png";

private:
    static constexpr int kButtonCount = 7;
    static const SpriteRow<MainScreen> kBackdrop[];
    static const SpriteRow<MainScreen> kMandapPieces[];
    static const SpriteRow<MainScreen> kTitle[];
    static const SpriteRow<MainScreen> kHavan[];

    void createBody();
    // The band's tiles; their opaque rows hide the still picture: it leaves them out.
    void addBand();
    void addButtons();
    void SelectItem(engine::Button* sender, engine::TouchPhase phase);
    void play(engine::Button* sender);
    // The sound button and the volumes follow the sounds and music choices.
    void applySound();
    void shareHomePicture(engine::Button* sender);
    // Draws the design area without the buttons into kPictureName; false when it was not saved.
    bool saveHomePicture();
    void showButtons(bool on);
    void onBackKey() override;
    void update(float dt) override;
    void scrollBand();
    bool isBusy() const;

    engine::Sprite* background = nullptr;
    engine::Skeleton* leftDhol = nullptr;
    engine::Skeleton* rightDhol = nullptr;
    engine::Layer* mandapLayer = nullptr;
    engine::Sprite* mandapBackdrop = nullptr;
    engine::Sprite* title = nullptr;
    engine::FlatStack* stillArt = nullptr;  // the backdrop, the mandap and the title
    engine::Sprite* havanBack = nullptr;
    engine::Sprite* havanFire = nullptr;
    engine::Sprite* havanFront = nullptr;
    engine::Sprite* bandA = nullptr;
    engine::Sprite* bandB = nullptr;
    engine::Sprite* bandC = nullptr;
    engine::Button* buttons[kButtonCount] = {};  // index = tag
};

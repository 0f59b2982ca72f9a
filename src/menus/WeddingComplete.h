// WeddingComplete: the end of a wedding, between level 12 and the wedding choice. The couple
// stands at the mandap under a picture that says the wedding is complete, with confetti, a
// praise voice, a shimmer and a festive tune of its own; the camera button saves the picture to
// the gallery, the pulsing next button (or the Back key) goes on to the sub-level screen. A child
// who waits is shown the camera, then the next button.
#pragma once

#include "core/GameLayer.h"
#include "core/IdleHint.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

class WeddingComplete : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<WeddingComplete>(); }
    bool init() override;

private:
    void addButtons();
    void throwConfetti();
    HintStep nextStep() const;
    bool touchDown(engine::Vec2 p) override;
    void savePicture();
    void leave();
    void onBackKey() override;

    engine::Sprite* backdrop = nullptr;
    engine::Skeleton* couple = nullptr;
    engine::Sprite* banner = nullptr;
    engine::Sprite* saveButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    bool saved = false;
};

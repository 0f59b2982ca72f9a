// CommonClass: the HUD overlay every activity puts over its content (z 1000): the level button
// back to the level book, the next button shown once the activity is complete, the share button
// that scenes show and handle themselves, and a pointing hand for hints. Creating it asks for
// ads and arms the interstitial of the next loading hop. It keeps its parent layer scaled.
#pragma once

#include "core/GameLayer.h"

namespace engine {
class Sprite;
}

class CommonClass : public GameLayer {
public:
    static CommonClass* create() { return engine::makeAutoreleased<CommonClass>(); }
    bool init() override;

    // The activity is done: the next button pulses where the level button was hidden, and the
    // level earns its star in the level book.
    void ViewComplete();
    // The hand: mode 0 blinks at `from`; 1 slides from `from` to `to` and jumps back; any other
    // swings between them. Hints add up: call hideHint before a new one.
    void showHint(engine::Vec2 from, engine::Vec2 to, int mode);
    void hideHint();

    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* shareButton = nullptr;
    engine::Sprite* hintHand = nullptr;
    // Off for an overlay inside a layer that is itself scaled to the screen (a popup's).
    bool scalesParent = true;

private:
    bool touchDown(engine::Vec2 p) override;
    void onBackKey() override;
    void update(float dt) override;
    void leaveFor(int code, float delay);
};

// VivahPopup: the hand ritual inside the wedding rites, a modal layer the rites add over
// themselves under the popup tag after the second garland. Four offerings from its own panel
// are laid first on the groom's palm, then on the bride's, in turn; after the eighth the panel
// leaves, the rites bring their second panel and the popup removes itself.
#pragma once

#include "core/GameLayer.h"

#include <array>

namespace engine {
class Sprite;
}

class CommonClass;
struct HintStep;

class VivahPopup : public GameLayer {
public:
    static VivahPopup* create() { return engine::makeAutoreleased<VivahPopup>(); }
    // The popup on a scene of its own, scaled to the screen (the rites' layer is, otherwise).
    static engine::Scene* createScene();
    bool init() override;

private:
    static constexpr int kTurns = 8;

    bool touchDown(engine::Vec2 p) override;
    void touchMove(engine::Vec2 p) override;
    void touchUp(engine::Vec2 p) override;
    void place(int n);
    void nextTurn(int n);
    void finish();
    HintStep nextStep() const;
    engine::Sprite* tool(int n) const { return tools[static_cast<std::size_t>(n - 1)]; }
    engine::Sprite* copy(int n) const { return copies[static_cast<std::size_t>(n - 1)]; }
    engine::Sprite* target(int n) const { return targets[static_cast<std::size_t>(n - 1)]; }

    CommonClass* hud = nullptr;
    engine::Sprite* toolPanel = nullptr;
    std::array<engine::Sprite*, kTurns> tools{};
    std::array<engine::Sprite*, kTurns> copies{};
    std::array<engine::Sprite*, kTurns> targets{};
    int dragState = 0;  // the tool being carried, 0: none
};

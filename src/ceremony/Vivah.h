// Vivah: level 9, the wedding rites at the mandap as level 7 decorated it. Six tools are used in
// turn from a panel at the left: the two garlands (dragged onto the groom, then the bride), then
// the ceremony popup's hand ritual, then the second panel: the knot, the seven rounds of the
// fire (a tap), the mangalsutra, and the sindoor, a stroke painted along the bride's parting.
// Each rite shows on the couple; after the last the share button comes and the level completes.
#pragma once

#include "ceremony/MandapPicture.h"
#include "core/GameLayer.h"
#include "core/Layout.h"
#include "core/Painting.h"

#include <array>

namespace engine {
class ParticleSystem;
class Skeleton;
class Sprite;
}  // namespace engine

class CommonClass;
struct HintStep;

class Vivah : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<Vivah>(); }
    bool init() override;

    // The drummers and the four mandap layers.
    void setMandap();
    // The popup is done: the panel comes back with tools 3 to 6.
    void nextPanel();
    // Tool 6 was tapped: the close-up of the bride's head, to be painted along the parting.
    void openSindur();
    void shareAction();

private:
    static constexpr int kToolCount = 6;
    // A tool of the panel, by number 1..6.
    struct Rite {
        const char* image;
        engine::Vec2 start;  // x − iDiffX, before the panel slides in
        const char* copy;    // what the finger carries; null: a tool that is tapped
        engine::Sprite* Vivah::*target;
        const char* slot;  // what the couple shows once it is placed; null: the target itself
    };
    static const Rite kRites[kToolCount];
    static const SpriteRow<Vivah> kResults[];
    static const SpriteRow<Vivah> kFeraRow;
    static const SpriteRow<Vivah> kSindurRows[];

    bool touchDown(engine::Vec2 p) override;
    void touchMove(engine::Vec2 p) override;
    void touchUp(engine::Vec2 p) override;
    void addRites();
    HintStep nextStep() const;
    void takeTool(int n, engine::Vec2 p);
    void place(int n);
    void startFera();
    void endFera();
    void paintSindur(engine::Vec2 p);
    void finishSindur();
    void closeRites();
    const Rite& rite(int n) const { return kRites[n - 1]; }
    engine::Sprite* tool(int n) const { return tools[static_cast<std::size_t>(n - 1)]; }
    engine::Sprite* copy(int n) const { return copies[static_cast<std::size_t>(n - 1)]; }

    CommonClass* hud = nullptr;
    engine::Sprite* background = nullptr;
    MandapLayers mandap{};
    engine::Skeleton* couple = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::FlatStack* stillArt = nullptr;  // the backdrop and the mandap
    std::array<engine::Sprite*, kToolCount> tools{};
    std::array<engine::Sprite*, kToolCount> copies{};  // null for the tapped tools
    engine::Sprite* knot = nullptr;
    engine::Sprite* mangalTarget = nullptr;
    engine::Sprite* groomGarland = nullptr;
    engine::Sprite* brideGarland = nullptr;
    engine::Sprite* veil = nullptr;
    engine::Sprite* fera = nullptr;
    engine::Sprite* sindurCloseUp = nullptr;  // copied into the paint layer, which the stroke wipes
    engine::Sprite* sindurLine = nullptr;
    engine::Sprite* sindurGuide = nullptr;
    engine::ParticleSystem* flowers = nullptr;
    Painting painting;
    engine::Vec2 strokeStart;
    int dragState = 0;  // the tool in use, 0: none
};

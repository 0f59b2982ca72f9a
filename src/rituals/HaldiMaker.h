// HaldiMaker: level 1, first half. The child makes haldi paste in a bowl with three tools taken
// strictly in turn from the side panel: powder is poured in, then water, then the spoon goes in
// and is stirred left and right. The stirred paste hands over straight to HaldiView.
#pragma once

#include "core/GameLayer.h"
#include "core/Layout.h"
#include "rituals/HaldiBackdrop.h"
#include "rituals/RepeatSound.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class CommonClass;
struct HintStep;

class HaldiMaker : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<HaldiMaker>(); }
    bool init() override;

    // The hint hand's loop for a step: 1 to 3 hop from that tool to the bowl, 4 swings along
    // the stirring track; anything else leaves it still.
    void HintShow(int step);
    void playRepetSound(const char* file, float interval);

private:
    static const SpriteRow<HaldiMaker> kVeil[];
    static const SpriteRow<HaldiMaker> kBowlBack[];
    static const SpriteRow<HaldiMaker> kBowlFront[];
    static const SpriteRow<HaldiMaker> kHint[];

    // What a pour shows: the tipped tool, what fills the bowl, and the loop that plays meanwhile.
    struct Pour {
        engine::Sprite* HaldiMaker::*pose;
        engine::Sprite* HaldiMaker::*content;
        const char* loop;
    };
    static const Pour kPours[];

    // A panel tool and the copy of it that the finger drags.
    struct Tool {
        engine::Sprite* panel = nullptr;
        engine::Sprite* copy = nullptr;
    };

    void addTools();
    HintStep nextStep() const;
    // A pour's loop ends with the scene, however it is left (the HUD's Back key stops no sound).
    void onExit() override;
    bool touchDown(engine::Vec2 p) override;
    void touchMove(engine::Vec2 p) override;
    void touchUp(engine::Vec2 p) override;

    void pickTool(int number, engine::Vec2 p);
    void dragTool(engine::Vec2 p);
    void stir(engine::Vec2 p);
    void pour(int number);
    void finishPour(int number);
    void showStream(int number, bool on);
    void dropSpoon();
    void finishStirring();

    Tool& tool(int number) { return tools[number - 1]; }

    CommonClass* hud = nullptr;
    HaldiBackdrop backdrop;
    engine::Sprite* veil = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* bowlBack = nullptr;
    engine::Sprite* content1 = nullptr;
    engine::Sprite* content2 = nullptr;
    engine::Sprite* spoon = nullptr;
    engine::Sprite* pourPose1 = nullptr;
    engine::Sprite* pouring = nullptr;
    engine::Sprite* pourPose2 = nullptr;
    engine::ParticleSystem* water = nullptr;
    engine::Sprite* bowlFront = nullptr;
    engine::Sprite* hintHand = nullptr;
    Tool tools[3];

    int currentTool = 0;  // 1..3 dragged from the panel, 4 stirring, 0 none
    int stirCounter = 0;
    RepeatSound repeatSound;
};

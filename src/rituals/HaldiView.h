// HaldiView: level 1, second half, built straight by HaldiMaker. The child spreads haldi paste
// over the bride, then wipes it off with a towel (painting by erasing, finished by 26 hidden
// check points), then decorates her with items of three categories from the item panel.
#pragma once

#include "core/GameLayer.h"
#include "core/ItemPanel.h"
#include "core/Layout.h"
#include "core/Painting.h"
#include "rituals/HaldiBackdrop.h"
#include "rituals/RepeatSound.h"

#include <array>
#include <initializer_list>
#include <memory>

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class CommonClass;
struct HintStep;

class HaldiView : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<HaldiView>(); }
    bool init() override;

    // Refills the check points with all 26.
    void addDummyPoint();
    void playRepetSound(const char* file, float interval);
    // From painting to decorating: the tools leave, the category buttons and the list come in.
    void HaldiDone();

private:
    static const SpriteRow<HaldiView> kTools[];
    static const SpriteRow<HaldiView> kBrides[];
    static const SpriteRow<HaldiView> kOverPaint[];

    // A decorating category: its button, how its thumbnails show, the sprite it dresses, and
    // where its sparkles burst.
    struct Category {
        int number;
        const char* button;
        engine::Vec2 buttonAt;  // x − iDiffX
        float buttonScale;
        float thumbScale;
        engine::Sprite* HaldiView::*item;
        std::initializer_list<engine::Vec2> sparkles;
    };
    static const Category kCategories[];
    static const Category& categoryOf(int number);

    // A painting tool: its panel icon, the sprite in the hand, and how it paints.
    struct Brush {
        engine::Sprite* HaldiView::*icon;
        engine::Sprite* HaldiView::*hand;
        engine::Vec2 handOffset;  // from the finger
        PaintTool paint;
        const char* sound;
        float soundInterval;  // seconds
    };
    static const Brush kBrushes[];

    bool touchDown(engine::Vec2 p) override;
    void touchMove(engine::Vec2 p) override;
    void touchUp(engine::Vec2 p) override;
    void pickBrush(int number, engine::Vec2 p);
    void finishSpreader();
    void finishTowel();
    void addPanel();
    HintStep nextStep();
    void ItemSelect(engine::Button& thumb, int item);
    void shareAction();
    bool isPainting() const { return mode == kSpreader || mode == kTowel; }
    const Brush& brush() const { return kBrushes[mode - 1]; }

    static constexpr int kSpreader = 1, kTowel = 2, kFirstCategory = 4;

    CommonClass* hud = nullptr;
    HaldiBackdrop backdrop;
    engine::Sprite* categoryBar = nullptr;
    engine::Sprite* spreaderBase = nullptr;
    engine::Sprite* spreaderIcon = nullptr;
    engine::Sprite* towelIcon = nullptr;
    engine::Sprite* spreaderHand = nullptr;
    engine::Sprite* towelHand = nullptr;
    engine::Sprite* plainBride = nullptr;
    engine::Sprite* haldiBride = nullptr;
    engine::Sprite* eyeBlink = nullptr;
    engine::Sprite* item4 = nullptr;
    engine::Sprite* item5 = nullptr;
    engine::Sprite* item6 = nullptr;
    engine::Sprite* listPanel = nullptr;
    std::array<engine::Button*, 3> categoryButtons{};

    // 1 spreader held, 2 towel held, 0 no tool held while painting; 4 before the first tool is
    // picked and while decorating, where the panel's category() is the category on show.
    int mode = kFirstCategory;
    engine::Vec2 previousPoint;
    Painting painting;
    RepeatSound repeatSound;
    std::unique_ptr<ItemPanel> panel;
    std::array<int, 3> chosenItem{};  // by category 4..6; 0: none yet
};

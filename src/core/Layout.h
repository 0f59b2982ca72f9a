// Scene layouts as tables: one SpriteRow per sprite, in creation (= drawing) order, turned into
// sprites by addRows, which stores each in the scene member the row names and applies the screen
// metrics to pinned rows. A row with no member is an anonymous child.
#pragma once

#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/NodeState.h"
#include "core/ScreenMetrics.h"

#include <engine/Node.h>
#include <engine/Sprite.h>

#include <span>
#include <string_view>

using engine::kOpaque;

constexpr engine::Vec2 kDesignCentre{kDesignWidth / 2, kDesignHeight / 2};

// How a row follows the screen's shape.
enum class Pin {
    None,
    Left,         // x − iDiffX: stays at the left edge of a wide screen
    Right,        // x + iDiffX
    LeftButton,   // x − iDiffBtnX: a corner button (moves at most 260 units)
    RightButton,  // x + iDiffBtnX
    FullWidth,    // a background: scaled (bgS × scale, scale) to cover the visible width
};

template <class Scene>
struct SpriteRow {
    engine::Sprite* Scene::*member = nullptr;
    const char* image = "";
    engine::Vec2 position;
    int z = 0;
    engine::Opacity opacity = kOpaque;
    Pin pin = Pin::None;
    float rotation = 0;
    float scale = 1;
    engine::Vec2 anchor{0.5f, 0.5f};
};

// The x a pinned row takes on this screen.
inline float pinnedX(float x, Pin pin) {
    switch (pin) {
        case Pin::Left:
            return x - iDiffX;
        case Pin::Right:
            return x + iDiffX;
        case Pin::LeftButton:
            return x - iDiffBtnX;
        case Pin::RightButton:
            return x + iDiffBtnX;
        case Pin::None:
        case Pin::FullWidth:
            break;
    }
    return x;
}

template <class Scene>
engine::Sprite* addRow(Scene* scene, engine::Node* parent, const SpriteRow<Scene>& row) {
    engine::Sprite* sprite =
        createSprite(parent, row.image, {pinnedX(row.position.x, row.pin), row.position.y}, row.z);
    sprite->setOpacity(row.opacity);
    sprite->setRotation(row.rotation);
    sprite->setAnchorPoint(row.anchor);
    if (row.pin == Pin::FullWidth) {
        sprite->setScale(bgS * row.scale, row.scale);
    } else {
        sprite->setScale(row.scale);
    }
    if (row.member) scene->*row.member = sprite;
    return sprite;
}

template <class Scene>
void addRows(Scene* scene, engine::Node* parent, std::span<const SpriteRow<Scene>> rows) {
    for (const auto& row : rows) addRow(scene, parent, row);
}

// Scales a background to cover the visible width, as a FullWidth row is.
inline void coverWidth(engine::Node* background) {
    background->setScale(bgS, 1);
}

// A background at `at`, by default the design centre, covering the visible width.
inline engine::Sprite* addBackdrop(engine::Node* parent, std::string_view image,
                                   engine::Vec2 at = kDesignCentre) {
    engine::Sprite* background = createSprite(parent, image, at);
    coverWidth(background);
    return background;
}

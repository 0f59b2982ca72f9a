// The portrait's layers, bottom to top.
#include "dressup/Portrait.h"

#include "core/Globals.h"
#include "core/Helpers.h"

#include <engine/Sprite.h>

using namespace engine;

namespace {
constexpr int kBody = 0;

struct PortraitLayer {
    int slot;  // kBody, or the makeup tool whose item the layer shows
    Vec2 position;
};
// clang-format off
constexpr PortraitLayer kPortrait[] = {
    // slot   position
    {kBody, {519.11f, 342.76f}},
    { 2,    {525.75f, 486.87f}},  // eyeshadow
    { 5,    {524.33f, 495.41f}},  // lashes and brows
    { 4,    {525.75f, 488.77f}},  // eyeliner
    { 6,    {524.8f,  359.35f}},  // lipstick
    { 8,    {521.96f, 172.09f}},  // necklace
    { 7,    {530.01f, 387.79f}},  // blush
    { 1,    {539.02f, 318.58f}},  // hair
    { 3,    {524.38f, 384.0f}},   // earrings
    { 9,    {526.7f,  516.27f}},  // bindi
    {10,    {600.18f, 426.19f}},  // nose ring
};
// clang-format on
static_assert(std::size(kPortrait) == kMakeupTools + 1);
}  // namespace

std::string makeupImage(int tool, int item) {
    return "MVuse" + std::to_string(tool) + std::to_string(item) + ".png";
}

PortraitSprites addPortrait(Node* group, std::string_view body, Vec2 shift) {
    PortraitSprites sprites{};
    for (const PortraitLayer& row : kPortrait) {
        const std::string image =
            row.slot == kBody ? std::string(body) : makeupImage(row.slot, SetItem[row.slot]);
        sprites[static_cast<std::size_t>(row.slot)] =
            createSprite(group, image, row.position + shift);
    }
    return sprites;
}

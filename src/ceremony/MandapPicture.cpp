// The mandap's layers and the havan at their places.
#include "ceremony/MandapPicture.h"

#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/Layout.h"
#include "core/StillArt.h"

#include <engine/Sprite.h>

using namespace engine;

namespace {
constexpr Vec2 kLayerAt[kMandapLayerCount] = {{522, 520}, {530, 408}, {527, 601}, {543, 225}};
constexpr Vec2 kKundAt{522, 143};
constexpr Vec2 kFireAt{533, 247};
}  // namespace

std::string mandapImage(int layer, int item) {
    return "Mandap" + std::to_string(layer) + std::to_string(item) + ".png";
}

MandapLayers addMandapLayers(Node* parent) {
    MandapLayers layers{};
    for (int n = 1; n <= kMandapLayerCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        layers[i] = createSprite(parent, mandapImage(n, SetItem[kFirstMandapCategory + n - 1]),
                                 kLayerAt[i]);
    }
    coverWidth(layers[0]);
    return layers;
}

FlatStack* drawMandapOnce(Sprite* background, const MandapLayers& layers) {
    std::vector<Node*> still{background};
    still.insert(still.end(), layers.begin(), layers.end());
    return drawOnce(still);
}

Havan addHavan(Node* parent) {
    Havan havan;
    havan.back = createSprite(parent, "VVhavan1.png", kKundAt);
    havan.fire = createSprite(parent, "WVfire1.png", kFireAt);
    havan.front = createSprite(parent, "VVhavan2.png", kKundAt);
    return havan;
}

// The mandap's layers and the havan at their places.
#include "ceremony/MandapPicture.h"

#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/Layout.h"
#include "core/StillArt.h"

#include <engine/Sprite.h>

#include <algorithm>

using namespace engine;

namespace {
// Entry i is the place of layer i + 1, so the order here must stay that of the SetItem slots from
// kFirstMandapCategory up.
constexpr Vec2 kLayerAt[kMandapLayerCount] = {{522, 520}, {530, 408}, {527, 601}, {543, 225}};
constexpr Vec2 kKundAt{522, 143};
constexpr Vec2 kFireAt{533, 247};
}  // namespace

std::string mandapImage(int layer, int item) {
    return "Mandap" + std::to_string(layer) + std::to_string(item) + ".png";
}

MandapLayers addMandapLayers(Node* parent, std::initializer_list<int> empty) {
    MandapLayers layers{};
    for (int n = 1; n <= kMandapLayerCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const int category = kFirstMandapCategory + n - 1;
        // A layer listed in `empty` still gets its sprite and place, so later code can index all
        // four. With {23, 24}, n = 3 gives category 23 and an empty image name, while n = 1 loads
        // its SetItem choice.
        const bool shown = std::find(empty.begin(), empty.end(), category) == empty.end();
        layers[i] =
            createSprite(parent, shown ? mandapImage(n, SetItem[category]) : "", kLayerAt[i]);
    }
    coverWidth(layers[0]);
    return layers;
}

FlatStack* drawMandapOnce(Sprite* background, const MandapLayers& layers) {
    std::vector<Node*> still{background};
    still.insert(still.end(), layers.begin(), layers.end());
    return drawOnce(still);
}

Havan addHavan(Node* parent, bool lit) {
    Havan havan;
    // Creation order puts the fire between the two kund halves, which share one position.
    // MandapDecoration tests the back's texture to tell whether the havan is lit.
    havan.back = createSprite(parent, "", kKundAt);
    havan.fire = createSprite(parent, "", kFireAt);
    havan.front = createSprite(parent, "", kKundAt);
    if (lit) lightHavan(havan);
    return havan;
}

void lightHavan(const Havan& havan) {
    havan.back->setTexture("VVhavan1.png");
    havan.fire->setTexture("WVfire1.png");
    havan.front->setTexture("VVhavan2.png");
}

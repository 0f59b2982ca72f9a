// The couple's clothes (see CoupleOutfit.h).
#include "core/CoupleOutfit.h"

#include "core/Globals.h"
#include "core/Helpers.h"

#include <engine/Renderer.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <string_view>

using namespace engine;

namespace {
constexpr int kDress = 11, kSherwani = 12, kTurban = 14;  // SetItem slots

// The item the child left on in this wedding's dress-up, 0 for none.
int chosen(int slot) {
    const int item = SetItem[slot];
    // Both tests matter. The launch values put 1 in slots 12 and 14, so a filled slot alone does
    // not prove a choice; ChosenIn must name this wedding. The range check keeps a stray number
    // away from the outfit lookups.
    return ChosenIn[slot] == SubNo && item >= 1 && item <= outfit::kItems ? item : 0;
}

Color3B bytesOf(std::uint32_t rgb) {
    // The cast keeps the low 8 bits: for 0xFF8040, shift 16 gives 0xFF, shift 8 gives 0xFF80 cut
    // to 0x80, and shift 0 gives 0x40.
    const auto channel = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return {channel(16), channel(8), channel(0)};
}

Color4F colourOf(std::uint32_t rgb) {
    const Color3B c = bytesOf(rgb);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}
}  // namespace

outfit::Couple weddingCouple() {
    // SubNo 1 to 4 maps to entries 0 to 3; any other value falls back to the first wedding.
    return outfit::kWeddings[SubNo >= 1 && SubNo <= 4 ? SubNo - 1 : 0];
}

outfit::Couple chosenCouple() {
    // Starts from the wedding's own colours and replaces only what was chosen. A dress replaces
    // the bride's whole pair, while coat and turban each change one of the groom's two colours.
    outfit::Couple clothes = weddingCouple();
    if (const int dress = chosen(kDress)) clothes.bride = outfit::brideDress(dress);
    if (const int coat = chosen(kSherwani)) clothes.groom.dress = outfit::sherwani(coat);
    if (const int turban = chosen(kTurban)) clothes.groom.drape = outfit::turban(turban);
    return clothes;
}

void dressCouple(Skeleton* couple, const outfit::Couple& clothes) {
    if (!couple || !couple->data()) return;
    // Names come from the shared slot list, but the colour is set on this skeleton's own slot. A
    // slot needs both a b_ or g_ prefix and a _dress or _drape ending; others keep their colour.
    for (const SlotData& slot : couple->data()->slots()) {
        const std::string_view name = slot.name;
        const bool bride = name.starts_with("b_"), groom = name.starts_with("g_");
        if (!bride && !groom) continue;
        const outfit::Pair& pair = bride ? clothes.bride : clothes.groom;
        std::uint32_t colour = 0;
        if (name.ends_with("_dress"))
            colour = pair.dress;
        else if (name.ends_with("_drape"))
            colour = pair.drape;
        else
            continue;
        couple->findSlot(name)->color = colourOf(colour);
    }
}

void dressCouple(Sprite* picture, const std::string& stem, const outfit::Couple& clothes) {
    // The order must match the image numbers: stem1 and stem2 are the bride's dress and drape,
    // stem3 and stem4 the groom's.
    const std::uint32_t layers[] = {clothes.bride.dress, clothes.bride.drape, clothes.groom.dress,
                                    clothes.groom.drape};
    const Size size = picture->contentSize();
    // The tints are child sprites, so without this, fading the picture would leave them at full
    // strength.
    picture->setCascadeOpacityEnabled(true);
    for (int layer = 1; layer <= 4; ++layer) {
        Sprite* tint = createSprite(picture, stem + std::to_string(layer) + ".png",
                                    {size.width / 2, size.height / 2});
        // Additive layers brighten what lies under them and black adds nothing. Each call adds
        // four more, so dressing the same picture twice stacks both sets of colours.
        tint->setBlendFunc(kBlendAdditive);
        tint->setColor(bytesOf(layers[layer - 1]));
    }
}

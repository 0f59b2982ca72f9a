// The couple's outfit colours (0xRRGGBB): each wedding's own pair, and the colours of the
// dress-up items that dress the couple later on. The art draws the dress-up items and the
// couple's setup colours from these tables, and the scenes tint the couple's outfit with them,
// so both always agree.
#pragma once

#include <cstdint>

namespace outfit {

// The bride's dress and her dupatta and veil; the groom's coat and his turban and stole.
struct Pair {
    std::uint32_t dress, drape;
    friend constexpr bool operator==(Pair, Pair) = default;
};
struct Couple {
    Pair bride, groom;
    friend constexpr bool operator==(Couple, Couple) = default;
};

// By sub-level 1 to 4: marigold, rose, peacock, royal.
// clang-format off
inline constexpr Couple kWeddings[4] = {
    //  bride dress  drape       groom coat   turban
    {{0xF7931E, 0xFFD23F}, {0xAB5836, 0xF7931E}},
    {{0xEC5A8E, 0xFFC2D6}, {0xAD3D66, 0xEC5A8E}},
    {{0x16A3A0, 0x8BE0D8}, {0x306E7A, 0x16A3A0}},
    {{0x8A56C9, 0xD8C0F4}, {0x634288, 0x8A56C9}},
};
// clang-format on

// The dress-up items' palette (items 1 to 10): the bride's dresses, the turbans, the garlands'
// beads and the thumbnails' cards.
inline constexpr std::uint32_t kItemPalette[10] = {0xE53945, 0xEC5A8E, 0xF7931E, 0x8A56C9,
                                                   0x16A3A0, 0xC2185B, 0x2F7BD8, 0xF2B705,
                                                   0x2E9E5B, 0xB3134F};
inline constexpr int kItems = 10;

constexpr std::uint32_t palette(int item) {
    return kItemPalette[((item - 1) % kItems + kItems) % kItems];
}

// The colour a fraction f of the way to white, rounded per channel.
constexpr std::uint32_t lighter(std::uint32_t rgb, double f) {
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double c = static_cast<double>((rgb >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(c + (255 - c) * f + 0.5) << shift;
    }
    return out;
}

// What the dress-up items 1 to 10 put on: dress n with a dupatta three colours on, sherwani n a
// shade lighter than its card, turban n in its card's colour.
constexpr Pair brideDress(int item) {
    return {palette(item), lighter(palette(item + 3), 0.3)};
}
constexpr std::uint32_t sherwani(int item) {
    return lighter(palette(item), 0.1);
}
constexpr std::uint32_t turban(int item) {
    return palette(item);
}

}  // namespace outfit

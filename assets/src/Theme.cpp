// The four wedding palettes: marigold sunshine, rose garden, peacock lagoon, royal lavender.
#include "Theme.h"

namespace art {

namespace {
// Keeps one row per sub-level in the field order of Theme and hands out references into this
// table, which lives as long as the program.
constexpr Theme kThemes[4] = {
    {"Marigold", hex(0xF7931E), hex(0xFFD23F), hex(0xE8356F), hex(0x9C3A12), hex(0xFFE9B0),
     hex(0xFFC46B), hex(0xD98A3D), hex(0xF8A21B)},
    {"Rose", hex(0xEC5A8E), hex(0xFFC2D6), hex(0xF6C344), hex(0x9E1B4B), hex(0xFFE3EE),
     hex(0xF9A8C6), hex(0xC9728C), hex(0xF0437A)},
    {"Peacock", hex(0x16A3A0), hex(0x8BE0D8), hex(0xF7B733), hex(0x0B5563), hex(0xD8F6F0),
     hex(0x7FD3CC), hex(0x3C8C84), hex(0x23C4B6)},
    {"Royal", hex(0x8A56C9), hex(0xD8C0F4), hex(0xF4B942), hex(0x482173), hex(0xEEE3FB),
     hex(0xC7A6EE), hex(0x7C5AA6), hex(0xB267E6)},
};
}  // namespace

const Theme& theme(int subLevel) {
    // Sub-levels count from 1 and rows from 0: 3 gives kThemes[2], Peacock, while 0 and 5 both
    // give Marigold.
    if (subLevel < 1 || subLevel > 4) return kThemes[0];
    return kThemes[subLevel - 1];
}

}  // namespace art

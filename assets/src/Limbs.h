// The bride's hands (palms up, fingers up) and feet (seen from above, toes down) in the mehndi
// scenes' design space: the left limb's geometry, mirrored for the right one. Every mehndi,
// nail and ornament image is laid over these same shapes.
#pragma once

#include <functional>

#include "Figures.h"

namespace art {

constexpr double kHandMirror = 1072;  // right hand = left hand mirrored about x 536
constexpr double kFootMirror = 1022;  // right foot = left foot mirrored about x 511

// A finger or toe: the axis from its root (inside the palm or foot) to the centre of its round
// tip, with the width at both ends.
struct Digit {
    Pt base, tip;
    double wBase, wTip;

    Pt at(double t) const { return {base.x + (tip.x - base.x) * t, base.y + (tip.y - base.y) * t}; }
    double widthAt(double t) const { return wBase + (wTip - wBase) * t; }
    // Direction of the axis in degrees counter-clockwise.
    double angle() const;
};

// Left hand: index, middle, ring and little finger from the thumb side inwards.
constexpr Digit kFingers[4] = {
    {{337, 400}, {322, 616}, 44, 40},
    {{379, 405}, {374, 660}, 46, 42},
    {{420, 400}, {430, 640}, 44, 40},
    {{458, 385}, {476, 584}, 38, 34},
};
constexpr Digit kThumb = {{342, 300}, {279, 541}, 62, 42};

// Left foot: big toe (inner, next to the other foot) to little toe.
constexpr Digit kToes[5] = {
    {{455, 292}, {453, 196}, 50, 46}, {{416, 282}, {416, 186}, 34, 30},
    {{383, 278}, {382, 190}, 31, 27}, {{353, 274}, {351, 199}, 28, 24},
    {{328, 276}, {327, 212}, 24, 21},
};

// Wrist (hand) and ankle (foot) heights of the left limb; the sleeve cuff covers the forearm
// below kSleeveY.
constexpr double kSleeveY = 74;
constexpr double kWristY = 178;
constexpr double kAnkleY = 492;

// Adds the path of shape i (0 = palm or foot, then the digits) of the left limb.
constexpr int kLimbShapes = 6;
void limbShape(cairo_t* cr, bool hand, int i);

// Runs draw twice, for the left limb and mirrored for the right one (right = true).
void bothSides(cairo_t* cr, bool hand, const std::function<void(bool right)>& draw);

// Skin, outline and creases of both limbs.
void drawLimbs(cairo_t* cr, bool hand);

// Paints what draw paints, kept to the inside of both limbs.
void insideLimbs(cairo_t* cr, bool hand, const std::function<void()>& draw);

}  // namespace art

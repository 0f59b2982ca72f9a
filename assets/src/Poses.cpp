// The photo-shoot poses (see Poses.h).
#include "Poses.h"

#include <cmath>

namespace art {

namespace {

// Left arms swing outwards with negative angles, right arms with positive ones. For a hanging arm
// a negative bend folds the forearm up towards the body's middle; the bride raises her arms out
// to the side with the forearm up (bend 55), clear of her veil.
constexpr CouplePose kPoses[10] = {
    // Holding hands.
    {-55, 55, {-8, 0}, {32, 0}, {-32, 0}, {8, 0}, Prop::None, false, false},
    // Waving with the outer hands, holding hands inside.
    {-58, 58, {-115, 55}, {30, 0}, {-30, 0}, {150, -35}, Prop::None, false, false},
    // Namaste.
    {-70, 70, {18, -115}, {-18, -115}, {18, -115}, {-18, -115}, Prop::None, false, false},
    // A heart held up between them.
    {-62, 62, {-10, 0}, {62, -25}, {-62, 25}, {10, 0}, Prop::Heart, false, false},
    // Cheering, all arms up.
    {-66, 66, {-115, 55}, {115, 55}, {-155, 20}, {155, -20}, Prop::None, false, false},
    // The bride's bouquet, the groom's hand on his hip.
    {-60, 62, {25, -70}, {-20, -75}, {-20, 0}, {45, -120}, Prop::Bouquet, false, false},
    // The groom offers a rose; the bride is shy.
    {-62, 62, {12, -150}, {-12, -150}, {-80, -10}, {10, 0}, Prop::Rose, true, true},
    // A selfie.
    {-50, 56, {-115, 55}, {30, 0}, {-30, 0}, {125, -40}, Prop::Phone, true, false},
    // The garland between their hands.
    {-66, 66, {-10, 0}, {50, -10}, {-50, 10}, {10, 0}, Prop::Garland, false, false},
    // Dancing.
    {-62, 62, {-115, 55}, {60, -30}, {-60, 30}, {150, -40}, Prop::None, false, false},
};

}  // namespace

const CouplePose& couplePose(int pose) {
    return kPoses[(pose - 1 + 10) % 10];
}

void poseBuilds(const CouplePose& p, double footY, double h, Build& bride, Build& groom) {
    bride = chibi(p.brideX, footY, h * 0.94);
    groom = chibi(p.groomX, footY, h, 0, 0, true);
    aimArm(bride, true, p.brideL.angle, p.brideL.bend);
    aimArm(bride, false, p.brideR.angle, p.brideR.bend);
    aimArm(groom, true, p.groomL.angle, p.groomL.bend);
    aimArm(groom, false, p.groomR.angle, p.groomR.bend);
}

void drawProp(cairo_t* cr, Prop prop, Pt hand, Pt other, double s, double lw) {
    switch (prop) {
        case Prop::None:
            break;
        case Prop::Bouquet:
            for (int i = 0; i < 3; ++i)
                leaf(cr, hand.x, hand.y, 26 * s, 60 + i * 30.0, kLeaf, lw * 0.7);
            cairo_move_to(cr, hand.x - 8 * s, hand.y + 4 * s);
            cairo_line_to(cr, hand.x, hand.y - 26 * s);
            cairo_line_to(cr, hand.x + 8 * s, hand.y + 4 * s);
            cairo_close_path(cr);
            fillOutline(cr, hex(0xFFF1D6), lw * 0.7);
            for (int i = 0; i < 6; ++i) {
                double a = rad(30 + i * 24.0);
                rose(cr, hand.x + std::cos(a) * 14 * s, hand.y + 10 * s + std::sin(a) * 10 * s,
                     7 * s, i % 2 ? hex(0xF0437A) : kWhite, lw * 0.5);
            }
            break;
        case Prop::Rose:
            cairo_move_to(cr, hand.x, hand.y);
            cairo_line_to(cr, hand.x - 14 * s, hand.y + 20 * s);
            strokeLine(cr, kLeaf.darker(0.2), 2.5 * s);
            leaf(cr, hand.x - 6 * s, hand.y + 8 * s, 10 * s, 150, kLeaf, lw * 0.5);
            rose(cr, hand.x - 16 * s, hand.y + 24 * s, 8 * s, kRed, lw * 0.6);
            break;
        case Prop::Phone:
            roundRect(cr, hand.x - 7 * s, hand.y, 14 * s, 24 * s, 3 * s);
            fillOutline(cr, hex(0x37474F), lw * 0.6);
            roundRect(cr, hand.x - 5 * s, hand.y + 3 * s, 10 * s, 17 * s, 2 * s);
            setColor(cr, hex(0x90CAF9));
            cairo_fill(cr);
            break;
        case Prop::Garland: {
            double cx = (hand.x + other.x) / 2, sag = 38 * s;
            for (int i = 0; i <= 10; ++i) {
                double t = i / 10.0, u = 1 - t;
                double x = u * u * hand.x + 2 * u * t * cx + t * t * other.x;
                double y = u * u * hand.y + 2 * u * t * (std::min(hand.y, other.y) - 2 * sag) +
                           t * t * other.y;
                marigold(cr, x, y, 6 * s, i % 2 ? kMarigold : hex(0xE53945), lw * 0.4);
            }
            break;
        }
        case Prop::Heart:
            heart(cr, (hand.x + other.x) / 2, (hand.y + other.y) / 2 + 6 * s, 26 * s);
            fillOutline(cr, hex(0xF0437A), lw);
            sparkle(cr, (hand.x + other.x) / 2 - 8 * s, (hand.y + other.y) / 2 + 14 * s, 5 * s,
                    kWhite);
            break;
    }
}

}  // namespace art

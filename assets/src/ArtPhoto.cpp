// Photo-shoot art: ten backdrops in each wedding's colours (the couple stands at x 493 with its
// feet at y 91), the studio floor, and the backdrop and pose thumbnails.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "Poses.h"

namespace art {

namespace {

// Paints the photo shoot: full-size backdrops, thumbnails for backdrops and poses, the studio
// floor and a notice pill. A backdrop is chosen by item number from a table of functions sharing
// one signature; backdrop() runs the chosen one, then covers everything below kFloorY with the
// floor and adds the frame, so scenes may spill downwards freely. Coordinates are those of a 1024
// by 768 scene with y pointing up. The scattered details come from remainders of the loop index
// instead of random numbers, so a picture comes out the same on each run.
constexpr double kW = 1024, kH = 768, kFloorY = 200;

constexpr Rgb kColours[10] = {hex(0xF7931E), hex(0xEC5A8E), hex(0x16A3A0), hex(0x8A56C9),
                              hex(0xE53945), hex(0xF2B705), hex(0x2F7BD8), hex(0x2E9E5B),
                              hex(0xC2185B), hex(0xFFB3C7)};
Rgb colour(int i) {
    // Counts from 1 and wraps after 10, so 11 is the first colour and 0 the last. Adding 100 keeps
    // the index valid down to i = -99.
    return kColours[(i - 1 + 100) % 10];
}

void sky(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    // The lower colour is set at the floor line rather than at 0, so the full blend is seen above
    // the floor that backdrop() paints over the rest.
    fillGradient(cr, top, kH, bottom, kFloorY);
}

void balloon(cairo_t* cr, double x, double y, double r, Rgb c) {
    // The string goes first so that the balloon and its knot cover its upper end. (x, y) is the
    // balloon's centre, and the string hangs down to 3.2 r below it.
    cairo_move_to(cr, x, y - r * 1.15);
    cairo_curve_to(cr, x - r * 0.3, y - r * 1.8, x + r * 0.3, y - r * 2.4, x - r * 0.1,
                   y - r * 3.2);
    strokeLine(cr, hex(0x8D6E63), 1.5, 0.8);
    ellipse(cr, x, y, r, r * 1.15);
    fillGradient(cr, c.lighter(0.35), y + r, c.darker(0.1), y - r, 2.5);
    ellipse(cr, x - r * 0.35, y + r * 0.4, r * 0.18, r * 0.3);
    setColor(cr, kWhite, 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, x - 5, y - r * 1.22);
    cairo_line_to(cr, x + 5, y - r * 1.22);
    cairo_line_to(cr, x, y - r * 1.1);
    cairo_close_path(cr);
    fillOutline(cr, c.darker(0.1), 1.5);
}

void palaceSilhouette(cairo_t* cr, double baseY, Rgb c) {
    cairo_rectangle(cr, 300, baseY, 424, 90);
    setColor(cr, c);
    cairo_fill(cr);
    for (int k = -1; k <= 1; ++k) {
        // The middle dome has twice the radius and starts higher. A dome rises 1.9 r above its
        // base, so the middle tip is 90 + 152 = 242 above baseY and the side tips 60 + 76 = 136.
        double cx = 512 + k * 150, r = k == 0 ? 80 : 40, top = baseY + (k == 0 ? 90 : 60);
        cairo_move_to(cr, cx - r, top);
        cairo_curve_to(cr, cx - r * 1.1, top + r * 1.2, cx - r * 0.2, top + r * 1.3, cx,
                       top + r * 1.9);
        cairo_curve_to(cr, cx + r * 0.2, top + r * 1.3, cx + r * 1.1, top + r * 1.2, cx + r, top);
        cairo_close_path(cr);
        setColor(cr, c);
        cairo_fill(cr);
        if (k != 0) {
            cairo_rectangle(cr, cx - r * 0.8, baseY, r * 1.6, 60);
            cairo_fill(cr);
        }
    }
    for (int k = -1; k <= 1; k += 2) {
        cairo_rectangle(cr, 512 + k * 240 - 10, baseY, 20, 240);
        setColor(cr, c);
        cairo_fill(cr);
        circle(cr, 512 + k * 240, baseY + 246, 14);
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {
        // Without a new subpath cairo would join the arc to a point left over from before. The
        // half circle ends at its left side, and the two lines then go down and across to complete
        // the arched window.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 400 + i * 56.0, baseY + 30, 14, 0, kPi);
        cairo_line_to(cr, 386 + i * 56.0, baseY);
        cairo_line_to(cr, 414 + i * 56.0, baseY);
        cairo_close_path(cr);
        setColor(cr, hex(0xFFE08A), 0.8);
        cairo_fill(cr);
    }
}

void tree(cairo_t* cr, double x, double baseY, double h, Rgb leafC) {
    cairo_move_to(cr, x - 12, baseY);
    cairo_curve_to(cr, x - 8, baseY + h * 0.4, x - 14, baseY + h * 0.5, x - 6, baseY + h * 0.6);
    cairo_line_to(cr, x + 6, baseY + h * 0.6);
    cairo_curve_to(cr, x + 14, baseY + h * 0.5, x + 8, baseY + h * 0.4, x + 12, baseY);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x8D5A3B), 2.5);
    for (int i = 0; i < 6; ++i) {
        // Six circles at 30 to 150 degrees and the larger one after them stay in one path, so a
        // single gradient shades the crown as a whole. The larger circle reaches down to 0.54 h
        // and so covers the trunk's top at 0.6 h.
        double a = rad(30 + i * 24.0);
        circle(cr, x + std::cos(a) * h * 0.25, baseY + h * 0.7 + std::sin(a) * h * 0.16, h * 0.17);
    }
    circle(cr, x, baseY + h * 0.78, h * 0.24);
    fillGradient(cr, leafC.lighter(0.2), baseY + h, leafC.darker(0.1), baseY + h * 0.5, 2.5);
    for (int i = 0; i < 5; ++i) {
        petalFlower(cr, x - h * 0.2 + i * h * 0.1, baseY + h * (0.72 + 0.08 * (i % 2)), 7, 5,
                    kWhite, kGold, 0.8);
    }
}

void bunting(cairo_t* cr, double y, double sag, const Theme& t) {
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 340, y - sag, 684, y - sag, 1024, y);
    strokeLine(cr, hex(0x8D6E63), 2);
    for (int i = 0; i < 16; ++i) {
        double x = 30 + i * 64.0, u = x / kW;
        // This is the rope's own curve: with both control points sag below the ends, the Bezier
        // drops by 3 * sag * t * (1 - t), and controls near a third and two thirds of the width
        // make t almost equal to x / kW. Moving the controls would detach the flags. A sag of 60
        // gives a drop of 45 in the middle.
        double yy = y - sag * 0.75 * 4 * u * (1 - u);
        cairo_move_to(cr, x - 22, yy);
        cairo_line_to(cr, x + 22, yy);
        cairo_line_to(cr, x, yy - 46);
        cairo_close_path(cr);
        Rgb c = i % 3 == 0 ? t.primary : i % 3 == 1 ? t.accent : t.secondary;
        fillOutline(cr, c, 2);
    }
}

// Golden mandala sunburst.
void mandalaSunburst(cairo_t* cr, const Theme& t) {
    sky(cr, t.skyTop.lighter(0.3), t.skyBottom);
    for (int i = 0; i < 24; ++i) {
        // Rays stand 15 degrees apart and are about 8 wide, leaving gaps a little narrower than
        // the rays. A length of 900 exceeds the distance to the farthest corner, about 688, so no
        // ray ends in sight.
        double a = 2 * kPi * i / 24;
        cairo_move_to(cr, 512, 460);
        cairo_line_to(cr, 512 + std::cos(a - 0.07) * 900, 460 + std::sin(a - 0.07) * 900);
        cairo_line_to(cr, 512 + std::cos(a + 0.07) * 900, 460 + std::sin(a + 0.07) * 900);
        cairo_close_path(cr);
        setColor(cr, kWhite, 0.25);
        cairo_fill(cr);
    }
}

// The sunburst's mandala in its ring of marigolds: an image of its own, round at every screen
// shape, its top flower clear of the frame.
void sunburstMandala(cairo_t* cr, const Theme& t) {
    mandala(cr, 512, 430, 262, kGold.darker(0.1), t.secondary.lighter(0.5), 3, 4);
    for (int i = 0; i < 12; ++i) {
        double a = 2 * kPi * i / 12;
        // The top flower, at i = 3, reaches 430 + 290 + 22 = 742, while the inner edge of the
        // frame is at 754. A larger ring or flower has just these 12 units to grow into.
        marigold(cr, 512 + std::cos(a) * 290, 430 + std::sin(a) * 290, 22, t.flower, 1.5);
    }
}

// Marigold strands.
void marigoldStrands(cairo_t* cr, const Theme& t) {
    sky(cr, t.skyTop, t.skyBottom.lighter(0.2));
    for (int i = 0; i < 22; ++i) {
        double x = 20 + i * 47.0;
        for (int k = 0; k < 12; ++k) {
            // Odd strands hang 20 lower so that neighbouring flowers interlock. The twelfth flower
            // lies at 266 or 246, and the check below stops a longer strand before it reaches the
            // floor.
            double y = 750 - k * 44 - (i % 2) * 20;
            if (y < kFloorY + 20) break;
            marigold(cr, x, y, 14, k % 2 ? kMarigold : kHaldi, 1.2);
        }
    }
    for (int i = 0; i < 4; ++i)
        garland(cr, i * 256.0, 764, i * 256.0 + 256, 764, 40, 16, t.flower, kWhite, 2);
}

// Fairy-light canopy over soft drapes.
void fairyCanopy(cairo_t* cr, const Theme& t) {
    sky(cr, t.deep.lighter(0.35), t.primary.lighter(0.45));
    for (int i = 0; i < 7; ++i) {
        double x0 = i * 160.0 - 40;
        cairo_move_to(cr, x0, 768);
        // A panel is 160 wide at the top, equal to the step, so panels meet there; at the floor it
        // narrows to 90 and leaves gaps of 70 like gathered cloth.
        cairo_curve_to(cr, x0 + 40, 500, x0 + 20, 360, x0 + 60, kFloorY);
        cairo_line_to(cr, x0 + 150, kFloorY);
        cairo_curve_to(cr, x0 + 110, 360, x0 + 130, 500, x0 + 160, 768);
        cairo_close_path(cr);
        setColor(cr, kWhite, 0.22);
        cairo_fill(cr);
    }
    for (int k = 0; k < 4; ++k) {
        double y = 740 - k * 70;
        for (int i = 0; i < 24; ++i) {
            // Alternate rows shift by 22, half the spacing, so lights do not line up in columns.
            // The sine makes a row sag by 60 at mid-width and by almost nothing at the sides.
            double x = i * 44.0 + 20 + (k % 2) * 22, yy = y - 60 * std::sin(kPi * x / kW);
            glow(cr, x, yy, 16, hex(0xFFE9A0), 0.9);
            circle(cr, x, yy, 3.5);
            setColor(cr, kWhite);
            cairo_fill(cr);
        }
    }
}

// Sunset over the lake palace.
void lakePalaceSunset(cairo_t* cr, const Theme& t) {
    sky(cr, hex(0xFFB56B), hex(0xFFE0B2));
    circle(cr, 512, 520, 130);
    fillGradient(cr, hex(0xFFF176), 650, hex(0xFF8A3D), 390, 0);
    // The order matters here: the lake covers the sun below y 460, making it set into the water,
    // and the palace then stands at 450, overlapping the water's edge by 10 so that no sky shows
    // beneath it.
    cairo_rectangle(cr, 0, kFloorY, kW, 260);
    fillGradient(cr, t.primary.lighter(0.35), kFloorY + 260, t.deep.lighter(0.2), kFloorY);
    palaceSilhouette(cr, kFloorY + 250, t.deep.darker(0.1));
    for (int i = 0; i < 7; ++i) {
        // The bars of light on the water alternate between 260 and 180 wide; the shift of 40 in x
        // keeps both centred on 510.
        cairo_rectangle(cr, 380 + (i % 2) * 40.0, kFloorY + 220 - i * 26.0, 260 - (i % 2) * 80.0,
                        6);
        setColor(cr, hex(0xFFE08A), 0.6);
        cairo_fill(cr);
    }
}

// Heart balloons.
void heartBalloons(cairo_t* cr, const Theme& t) {
    sky(cr, t.skyTop.lighter(0.4), t.secondary.lighter(0.3));
    for (int i = 0; i < 14; ++i) {
        // The remainders scatter the balloons within x 60 to 960 and y 400 to 700. For i = 3, 951
        // wraps to 51 and 519 to 219, giving (111, 619).
        double x = 60 + std::fmod(i * 317.0, 900), y = 400 + std::fmod(i * 173.0, 300);
        if (i % 3 == 0) {
            heart(cr, x, y, 60);
            fillOutline(cr, i % 2 ? kRed : hex(0xF0437A), 2.5);
        } else {
            balloon(cr, x, y, 34, colour(i));
        }
    }
}

// Rose arch.
void roseArch(cairo_t* cr, const Theme& t) {
    sky(cr, kWhite, t.secondary.lighter(0.45));
    for (int i = 0; i <= 30; ++i) {
        double a = kPi * i / 30;
        double x = 512 - std::cos(a) * 330, y = kFloorY + 250 + std::sin(a) * 300;
        // The leaf's angle simplifies to 220 degrees minus the arch angle, so leaves turn with the
        // curve: 208 at i = 2 and 58 at i = 27. Drawing the leaf before its rose tucks its base
        // under the flower.
        if (i % 5 == 2) leaf(cr, x, y, 40, 90 - (a * 180 / kPi - 90) + 40, kLeaf, 1.5);
        rose(cr, x, y, 24, i % 3 == 0 ? kWhite : t.flower, 1.5);
    }
    for (int k = -1; k <= 1; k += 2) {
        // The columns rise from 220 to 430 at x 182 and 842, directly beneath the arch's ends at y
        // 450. Their spread of 330 must match the arch's.
        for (int i = 0; i < 6; ++i)
            rose(cr, 512 + k * 330, kFloorY + 20 + i * 42.0, 22, i % 2 ? kWhite : t.flower, 1.5);
    }
}

// Night sky, moon and floating lanterns.
void lanternNight(cairo_t* cr, const Theme& t) {
    sky(cr, hex(0x1A237E), t.deep.lighter(0.3));
    for (int i = 0; i < 60; ++i) {
        double x = std::fmod(i * 149.0, kW), y = kFloorY + 40 + std::fmod(i * 89.0, 520);
        sparkle(cr, x, y, i % 5 == 0 ? 7 : 3.5, kWhite, 0.9);
    }
    circle(cr, 800, 640, 60);
    fillOutline(cr, hex(0xFFF8E1), 0);
    for (int i = 0; i < 9; ++i) {
        double x = 80 + i * 110.0, y = 320 + std::fmod(i * 137.0, 300);
        glow(cr, x, y, 40, hex(0xFFB74D), 0.6);
        roundRect(cr, x - 14, y - 18, 28, 36, 8);
        fillGradient(cr, hex(0xFFE082), y + 18, hex(0xFF8A3D), y - 18, 1.5);
    }
}

// Garden with flowering trees.
void floweringGarden(cairo_t* cr, const Theme& t) {
    sky(cr, hex(0xBDE7FF), hex(0xE8F8FF));
    cairo_rectangle(cr, 0, kFloorY, kW, 120);
    fillGradient(cr, hex(0x8BC34A), kFloorY + 120, hex(0x689F38), kFloorY);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 120 + i * 300.0, 690, 80, 26);
        setColor(cr, kWhite, 0.85);
        cairo_fill(cr);
    }
    tree(cr, 120, kFloorY + 60, 380, hex(0x66BB6A));
    tree(cr, 904, kFloorY + 60, 380, hex(0x66BB6A));
    tree(cr, 300, kFloorY + 100, 240, hex(0x81C784));
    tree(cr, 724, kFloorY + 100, 240, hex(0x81C784));
    for (int i = 0; i < 18; ++i)
        petalFlower(cr, 30 + i * 57.0, kFloorY + 30 + (i % 3) * 20, 10, 5, t.flower, kGold, 1);
}

// Peacock feather wall.
void peacockWall(cairo_t* cr, const Theme& t) {
    sky(cr, t.secondary.lighter(0.5), t.primary.lighter(0.5));
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 11; ++col) {
            // Odd rows shift by half a step so that feathers stand in the gaps of the row beneath.
            // Columns run up to x 1050, past the right edge, so the shifted rows leave no bare
            // strip there.
            double x = col * 100.0 + (row % 2) * 50, y = kFloorY + 40 + row * 100.0;
            teardrop(cr, x, y, 110, 60, 90);
            fillOutline(cr, hex(0x2E9E5B), 2);
            teardrop(cr, x, y + 12, 70, 40, 90);
            fillOutline(cr, hex(0x16A3A0), 1.5);
            ellipse(cr, x, y + 18, 14, 18);
            fillOutline(cr, hex(0x1565C0), 1.5);
            circle(cr, x, y + 16, 5);
            setColor(cr, hex(0x0D2A6B));
            cairo_fill(cr);
        }
}

// "Mr & Mrs" sign with bunting.
void mrAndMrsSign(cairo_t* cr, const Theme& t) {
    sky(cr, t.skyTop.lighter(0.2), t.skyBottom.lighter(0.3));
    for (int i = 0; i < 13; ++i) {
        cairo_rectangle(cr, i * 80.0, kFloorY, 40, kH - kFloorY);
        setColor(cr, kWhite, 0.25);
        cairo_fill(cr);
    }
    bunting(cr, 740, 60, t);
    bunting(cr, 660, 40, t);
    // The sign follows the bunting because the lower row's middle flags hang to about 660 - 30 -
    // 46 = 584, just below the sign's top edge at 590, and should pass behind it.
    roundRect(cr, 322, 480, 380, 110, 30);
    fillGradient(cr, kWhite, 590, hex(0xFFF3E0), 480, 5);
    text(cr, "Mr & Mrs", 512, 536, 56, t.deep, kWhite, 3);
    for (int k = -1; k <= 1; k += 2) {
        heart(cr, 512 + k * 220, 536, 40);
        fillOutline(cr, kRed, 2);
    }
}

// The backdrops by item 1..10.
using Backdrop = void (*)(cairo_t* cr, const Theme& t);
// The position in this table is the item number minus 1, so reordering it changes which backdrop
// an item shows. The first entry is also tied to the mandala overlay, which drawPhotoThumb adds
// for item 1.
constexpr Backdrop kBackdrops[10] = {
    mandalaSunburst, marigoldStrands, fairyCanopy,     lakePalaceSunset, heartBalloons,
    roseArch,        lanternNight,    floweringGarden, peacockWall,      mrAndMrsSign};

void backdrop(cairo_t* cr, const Theme& t, int item) {
    // item must be 1 to 10, as nothing here checks it. The scene goes first because the floor and
    // the frame are meant to cover its lower part and its edges.
    kBackdrops[item - 1](cr, t);
    // Floor of the set and a gold frame.
    cairo_rectangle(cr, 0, 0, kW, kFloorY);
    fillGradient(cr, t.floor.lighter(0.2), kFloorY, t.floor.darker(0.1), 0);
    cairo_rectangle(cr, 0, kFloorY - 8, kW, 8);
    setColor(cr, t.deep, 0.35);
    cairo_fill(cr);
    roundRect(cr, 10, 10, kW - 20, kH - 20, 24);
    strokeLine(cr, kGold, 8);
}

}  // namespace

void drawPhotoBackdrop(Canvas& c, int, const Args& n) {
    backdrop(c.cr(), theme(n.a), n.c);
}

void drawPhotoMandala(Canvas& c, int, const Args& n) {
    c.placeAt(512, 430);
    sunburstMandala(c.cr(), theme(n.a));
}

void drawPhotoThumb(Canvas& c, int v, const Args& n) {
    // v = 0 draws a backdrop's thumbnail from its image; any other v draws a pose. In both cases
    // n.a is the wedding and n.c the item.
    if (v == 0) {
        std::string pattern = n.a == 1 ? "%dPS%d%d.png" : "%dPS%d%d.jpg";
        thumbnail(c, pattern, n, {262, 60, 500, 700}, theme(n.a).primary);
        // The first backdrop's mandala is an image of its own over it: the same crop of it.
        const double m = c.w() * 0.1;
        // The two crops are the same size and differ by (192, 18), the mandala image's offset
        // within the backdrop, so the mandala lands where it stands in the scene. If one crop
        // moves, the other must move by the same amount.
        if (n.c == 1)
            paintImage(c, "PSmandala%d.png", {n.a}, {70, 42, 500, 700}, m, m, c.w() - 2 * m,
                       c.h() - 2 * m);
        return;
    }
    // The pose as its skeleton stands, in the wedding's outfit pair.
    const int item = n.c;
    card(c, colour(item));
    cairo_t* cr = c.cr();
    // This theme colours just the outline of the number: item 4 gives theme 1 and item 5 theme 2.
    // The clothes follow the wedding in n.a.
    const Theme& t = theme(1 + item % 4);
    const CouplePose& pose = couplePose(item);
    Build bb, gb;
    // This fills both builds, and it has to come first: the drawing calls below read body and hand
    // positions from them.
    poseBuilds(pose, 0, 330, bb, gb);
    cairo_save(cr);
    // Translating before scaling keeps the offset in thumbnail units, so a figure point (100, 100)
    // lands at (50 + 29, 14 + 29) = (79, 43).
    cairo_translate(cr, 50, 14);
    cairo_scale(cr, 0.29, 0.29);
    // As in the pose skeletons, a raised arm is drawn over the head and veil.
    auto posed = [&](const Person& who, const Build& b, const ArmPose& l, const ArmPose& r) {
        drawLegs(cr, who, b, 3);
        drawTorso(cr, who, b, 3);
        // The tests on either side of the head are exact opposites, so an arm is drawn exactly
        // once: at 100 degrees it goes behind the head, at 101 in front. Changing one limit
        // without the other would drop an arm or draw it twice.
        if (std::abs(l.angle) <= 100) drawArm(cr, who, b, true, 3);
        if (std::abs(r.angle) <= 100) drawArm(cr, who, b, false, 3);
        drawHead(cr, who, b.cx, b.headY, b.headR, 3);
        if (std::abs(l.angle) > 100) drawArm(cr, who, b, true, 3);
        if (std::abs(r.angle) > 100) drawArm(cr, who, b, false, 3);
    };
    posed(weddingBride(n.a), bb, pose.brideL, pose.brideR);
    posed(weddingGroom(n.a), gb, pose.groomL, pose.groomR);
    // A garland or heart stretches from the bride's right hand to the groom's left. Other props
    // sit in one hand, and that same point is then passed for both ends.
    bool between = pose.prop == Prop::Garland || pose.prop == Prop::Heart;
    Pt hand = between           ? bb.handR
              : pose.groomHolds ? (pose.leftHand ? gb.handL : gb.handR)
                                : (pose.leftHand ? bb.handL : bb.handR);
    drawProp(cr, pose.prop, hand, between ? gb.handL : hand, 1.1, 3);
    cairo_restore(cr);
    // The number is written after the restore, so its position and size are in thumbnail units and
    // not shrunk with the figures.
    text(cr, std::to_string(item), 84, 124, 18, kWhite, t.deep, 2);
}

void drawPhotoFloor(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), 260);
    fillGradient(cr, hex(0xF3DCC8), 260, hex(0xD9B89A), 0);
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, 512 + (i - 4) * 130.0, 260);
        cairo_line_to(cr, 512 + (i - 4) * 260.0, 0);
        strokeLine(cr, hex(0xC8A27E), 2, 0.5);
    }
    // Round rug under the couple (feet at y 91).
    shadow(cr, 512, 120, 440, 100, 0.25);
    ellipse(cr, 512, 130, 420, 92);
    fillOutline(cr, hex(0xC2185B), 4);
    ellipse(cr, 512, 130, 380, 78);
    fillGradient(cr, hex(0xF06292), 208, hex(0xEC407A), 52, 0);
    cairo_save(cr);
    cairo_translate(cr, 512, 130);
    // Flattened to 0.22, the mandala's radius of 330 becomes 72.6 in height, which stays inside
    // the inner rug's 78.
    cairo_scale(cr, 1, 0.22);
    mandala(cr, 0, 0, 330, kGold, hex(0xF8BBD0), 4, 3);
    cairo_restore(cr);
    ellipse(cr, 512, 130, 400, 85);
    strokeLine(cr, kGold, 3);
    for (int i = 0; i < 24; ++i) {
        teardrop(cr, 120 + std::fmod(i * 97.0, 780), 40 + std::fmod(i * 53.0, 170), 22, 12,
                 i * 37.0);
        fillOutline(cr, i % 2 ? hex(0xF0437A) : kMarigold, 1.5);
    }
}

// The pill behind the notice of a saved or shared picture: dark, so white text reads on any
// scene, with a thin gold rim.
void drawNoticeBox(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    const double r = c.h() / 2 - 4;
    // The shadow and the pill share their top edge at h - 4, but the shadow starts at y 2 and the
    // pill at 6, so a dark strip of 4 shows along the bottom.
    roundRect(cr, 4, 2, c.w() - 8, c.h() - 6, r);
    setColor(cr, hex(0x000000), 0.25);
    cairo_fill(cr);
    roundRect(cr, 4, 6, c.w() - 8, c.h() - 10, r);
    fillGradient(cr, hex(0x5A2A6E), c.h(), hex(0x3A1748), 0, 0);
    roundRect(cr, 4, 6, c.w() - 8, c.h() - 10, r);
    strokeLine(cr, kGold, 3);
}

}  // namespace art

// Reception art: the stage, ten backdrops, ten sets of hanging lights and ten sofas with flower
// stands, all in the stage's design space (the couple stands at (555, 174) in front of the sofa).
#include <cmath>

#include "ArtKit.h"

namespace art {

namespace {

// Item n takes entry n - 1, and the accents reuse the table at an offset, so no two entries within
// one piece clash as long as the ten stay distinct. Reordering them recolours the backdrops,
// lights, sofas and thumbnail cards together.
constexpr Rgb kColours[10] = {hex(0xF7931E), hex(0xEC5A8E), hex(0x16A3A0), hex(0x8A56C9),
                              hex(0xE53945), hex(0xF2B705), hex(0x2F7BD8), hex(0x2E9E5B),
                              hex(0xC2185B), hex(0xFFB3C7)};
// Wraps a one-based number round the ten entries, so callers can pass an item plus an offset. Item
// 10 with offset 4 gives (14 - 1 + 100) % 10 = 3, the fourth colour. The 100 keeps the index from
// going negative for inputs down to -99.
Rgb colour(int i) {
    return kColours[(i - 1 + 100) % 10];
}

constexpr double kLw = 3;
// The sofa is laid out round this x, while the backdrops are laid out round 512, the middle of the
// 1024 width; the two centres differ by 43 units.
constexpr double kCoupleX = 555;

// A curtain panel gathered at a tie-back; side -1 hangs at the left edge, +1 at the right.
void drape(cairo_t* cr, double edge, double inner, double top, double bottom, Rgb c, int side) {
    // Y grows upward in this space, so top is the larger number. With top 771 and bottom 311 the
    // tie sits at 311 + 460 * 0.38 = 485.8.
    double tieY = bottom + (top - bottom) * 0.38;
    // Widths are fractions of the signed distance inner - edge, which mirrors the panel without a
    // second path. A left panel from 0 to 210 narrows to x 58.8 at the tie and spreads to 126 at
    // the hem; the right one runs from 1024 towards 814, where the distance is -210.
    cairo_move_to(cr, edge, top);
    cairo_line_to(cr, inner, top);
    cairo_curve_to(cr, inner, top - (top - tieY) * 0.6, edge + (inner - edge) * 0.3, tieY + 20,
                   edge + (inner - edge) * 0.28, tieY);
    cairo_curve_to(cr, edge + (inner - edge) * 0.45, tieY - 60, edge + (inner - edge) * 0.55,
                   bottom + 30, edge + (inner - edge) * 0.6, bottom);
    cairo_line_to(cr, edge, bottom);
    cairo_close_path(cr);
    fillGradient(cr, c.lighter(0.2), top, c.darker(0.12), bottom, kLw);
    // The three fold lines start 22, 44 and 66 percent across the top and all meet at 27 percent
    // at the tie, just inside the gathered edge at 28, so they stay on the cloth.
    for (int i = 1; i < 4; ++i) {
        double x = edge + (inner - edge) * i * 0.22;
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x, tieY + 60, edge + (inner - edge) * 0.25, tieY + 30,
                       edge + (inner - edge) * 0.27, tieY);
        strokeLine(cr, c.darker(0.25), 2, 0.5);
    }
    // The gold tie is painted after the folds to cover the point where they converge. Only the
    // cord and tassel use side, leaning 4 units towards the panel's own edge.
    double tx = edge + (inner - edge) * 0.3;
    ellipse(cr, tx, tieY, 16, 10);
    fillOutline(cr, kGold, 2);
    cairo_move_to(cr, tx, tieY - 8);
    cairo_line_to(cr, tx + side * 4, tieY - 50);
    strokeLine(cr, kGold.darker(0.2), 3);
    teardrop(cr, tx + side * 4, tieY - 58, 18, 10, -90);
    fillOutline(cr, kGold, 1.5);
}

// Fabric swags scalloping along y between x0 and x1, with a rosette at every peak.
void swags(cairo_t* cr, double x0, double x1, double y, int n, double depth, Rgb c) {
    // n must be at least 1, as it divides the span. Six swags across 1024 are each about 170.7
    // wide.
    double w = (x1 - x0) / n;
    for (int i = 0; i < n; ++i) {
        double a = x0 + i * w, b = a + w;
        cairo_move_to(cr, a, y);
        // Both control points share a height, so each curve's middle drops by three quarters of
        // their depth. For a depth of 40 the lower edge falls 39 and the returning upper edge 21,
        // leaving a crescent 18 thick in the middle.
        cairo_curve_to(cr, a + w * 0.2, y - depth * 1.3, b - w * 0.2, y - depth * 1.3, b, y);
        cairo_curve_to(cr, b - w * 0.25, y - depth * 0.7, a + w * 0.25, y - depth * 0.7, a, y);
        cairo_close_path(cr);
        fillGradient(cr, c.lighter(0.25), y, c.darker(0.1), y - depth, 2);
    }
    // One more rosette than swags, since both outer ends get one. They come after all the swags so
    // that they cover every joint.
    for (int i = 0; i <= n; ++i) marigold(cr, x0 + i * w, y, 14, kMarigold, 1.2);
}

// Strings a wire between two points and sets n + 1 bulbs along it, both ends included. The wire
// and the bulbs must come from the same curve, or the bulbs would float off it. n must be at least
// 1, because t divides by it.
void bulbString(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int n,
                Rgb bulb) {
    // This is the control point of a quadratic curve, which passes only halfway to it, hence twice
    // the sag. A level string at y 740 with sag 40 gets its control at 660 and hangs to 700 in the
    // middle.
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2 - 2 * sag;
    cairo_move_to(cr, x0, y0);
    // Cairo draws cubic curves only. Moving each end two thirds of the way to the quadratic
    // control point gives the identical curve in cubic form.
    cairo_curve_to(cr, x0 + (cx - x0) * 2 / 3, y0 + (cy - y0) * 2 / 3, x1 + (cx - x1) * 2 / 3,
                   y1 + (cy - y1) * 2 / 3, x1, y1);
    strokeLine(cr, hex(0x5A4030), 1.6, 0.7);
    for (int i = 0; i <= n; ++i) {
        // The cast keeps the division from truncating to 0 for every bulb but the last. The
        // weights u², 2ut and t² then place the bulb on the wire drawn above.
        double t = static_cast<double>(i) / n, u = 1 - t;
        double x = u * u * x0 + 2 * u * t * cx + t * t * x1,
               y = u * u * y0 + 2 * u * t * cy + t * t * y1;
        glow(cr, x, y - 6, 16, bulb.lighter(0.5), 0.7);
        teardrop(cr, x, y - 7, 13, 9, -90);
        fillOutline(cr, bulb.lighter(0.3), 1);
    }
    // Each end is tied to a gold rosette on the wall, so no string ends in mid-air.
    for (double end : {0.0, 1.0}) {
        marigold(cr, x0 + (x1 - x0) * end, y0 + (y1 - y0) * end, 10, kGold, 1.2);
    }
}

// Everything is stacked downward from top: the cord takes len, the body is centred 0.6 s below its
// end, and the tassel ends 1.05 s below that centre. With top 768, len 140 and s 40 the centre is
// at 604 and the tassel's end at 562, so the full drop is len + 1.65 s.
void lantern(cairo_t* cr, double x, double top, double len, double s, Rgb c) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, top - len);
    strokeLine(cr, kGold.darker(0.3), 1.6);
    double cy = top - len - s * 0.6;
    glow(cr, x, cy, s * 1.3, hex(0xFFE9A0), 0.55);
    ellipse(cr, x, cy, s * 0.55, s * 0.62);
    fillGradient(cr, c.lighter(0.35), cy + s * 0.6, c.darker(0.05), cy - s * 0.6, 2);
    for (int k = -1; k <= 1; ++k) {
        ellipse(cr, x, cy, s * 0.55 * (1 - std::abs(k) * 0.55) + 0.01, s * 0.62);
        strokeLine(cr, c.darker(0.25), 1.2, 0.6);
    }
    // Gold caps cover the ends of the body, 0.62 s above and below its centre, where the rib lines
    // run together.
    for (int k = -1; k <= 1; k += 2) {
        roundRect(cr, x - s * 0.25, cy + k * s * 0.62 - s * 0.06, s * 0.5, s * 0.12, 3);
        fillOutline(cr, kGold, 1.2);
    }
    cairo_move_to(cr, x, cy - s * 0.7);
    cairo_line_to(cr, x, cy - s * 1.05);
    strokeLine(cr, c.darker(0.2), 3);
}

// Two tiers hang from a rod, the second 0.35 s lower and narrower: half-widths 0.9 s and 0.55 s,
// with nine and six crystals and five and three lamps. All sizes scale with s, so one number fits
// it to its place.
void chandelier(cairo_t* cr, double x, double top, double s) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, top - s * 0.5);
    strokeLine(cr, kGold.darker(0.3), 3);
    double y = top - s * 0.8;
    glow(cr, x, y, s * 1.4, hex(0xFFF2C0), 0.5);
    for (int tier = 0; tier < 2; ++tier) {
        double ty = y - tier * s * 0.35, w = s * (0.9 - tier * 0.35);
        ellipse(cr, x, ty, w, s * 0.1);
        fillOutline(cr, kGold, 2);
        int drops = 9 - tier * 3;
        for (int i = 0; i < drops; ++i) {
            // Each crystal sits in the middle of an equal slot, which keeps the outer ones off the
            // rim's tips. For s 150 the upper tier is 270 wide, the slots are 30, and the first
            // crystal hangs 120 left of the centre.
            double dx = x - w + (2 * w) * (i + 0.5) / drops;
            cairo_move_to(cr, dx, ty);
            cairo_line_to(cr, dx, ty - s * 0.2);
            strokeLine(cr, hex(0xDDEEFF), 1.5);
            teardrop(cr, dx, ty - s * 0.26, s * 0.12, s * 0.07, -90);
            fillOutline(cr, hex(0xE8F6FF), 1);
        }
        for (int i = 0; i < 5 - tier * 2; ++i) {
            double cx = x - w * 0.8 + w * 1.6 * i / (4 - tier * 2 + 0.001);
            diya(cr, cx, ty + 2, s * 0.16, kGold, 1);
        }
    }
}

// --- Stage backdrops (the wall behind the stage, y 311..771)

// Each backdrop's own piece in front of the wall, in the item's colour c and accent c2.
using StagePiece = void (*)(cairo_t* cr, Rgb c, Rgb c2);

// Shared by the top of the night wall in backdrop() and the disc that cuts the moon in
// starlitNight(). The crescent only reads as one while both use this colour.
constexpr Rgb kNightWall = hex(0x2B2F6B);

// An arch framed by roses.
void roseArch(cairo_t* cr, Rgb, Rgb c2) {
    cairo_move_to(cr, 262, 320);
    cairo_line_to(cr, 262, 560);
    cairo_curve_to(cr, 262, 690, 470, 720, 512, 760);
    cairo_curve_to(cr, 554, 720, 762, 690, 762, 560);
    cairo_line_to(cr, 762, 320);
    cairo_close_path(cr);
    fillGradient(cr, c2.lighter(0.45), 760, c2.lighter(0.1), 320, 5);
    mandala(cr, 512, 560, 150, kGold, c2.lighter(0.6), 2.5, 3);
    // The roses follow half a turn from the left foot to the right. Those from i = 4 to 11 get the
    // full lift of 150, the others a lift that shrinks with the sine, so the row starts at y 330
    // and climbs steeply to the arch's shoulders: i = 3 sits near 553, i = 4 near 651.
    for (int i = 0; i < 16; ++i) {
        double t = i / 15.0, a = kPi * t;
        rose(cr, 512 - std::cos(a) * 262,
             330 + std::sin(a) * 230 + (t > 0.2 && t < 0.8 ? 150 : 150 * std::sin(a)), 15,
             i % 2 ? hex(0xF0437A) : kWhite, 1.5);
    }
}

// A heart of roses with two rings.
void heartOfRoses(cairo_t* cr, Rgb, Rgb) {
    heart(cr, 512, 560, 230);
    fillGradient(cr, hex(0xFFE3EC), 720, hex(0xFFC2D6), 400, 0);
    for (int i = 0; i < 40; ++i) {
        // Dividing by 40 rather than 39 stops the last rose from landing on the first. The formula
        // below is the usual heart curve; scaled by 13 it spans 208 units to each side, with its
        // notch at y 665 and its tip at 379.
        double t = i / 40.0 * 2 * kPi;
        double hx = 16 * std::pow(std::sin(t), 3),
               hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        rose(cr, 512 + hx * 13, 600 + hy * 13, 16, i % 3 ? hex(0xE8356F) : hex(0xC2185B), 1.5);
    }
    // Each ring is stroked twice, dark at width 15 and gold at 10, which leaves a dark rim 2.5
    // wide on both sides. The centres are 72 apart and the radii 48, so the rings overlap.
    for (int k = -1; k <= 1; k += 2) {
        circle(cr, 512 + k * 36, 580, 48);
        strokeLine(cr, kGold.darker(0.3), 15);
        circle(cr, 512 + k * 36, 580, 48);
        strokeLine(cr, kGold, 10);
    }
    star(cr, 548, 636, 16, 7, 4, 0);
    fillOutline(cr, hex(0xCFF3FF), 2);
}

// Three scalloped arches with lamps.
void threeArches(cairo_t* cr, Rgb, Rgb c2) {
    for (int i = -1; i <= 1; ++i) {
        // The middle arch is larger, with its point at y 650 against 580 for the side ones. With
        // arches 230 apart, the pillars of neighbours already overlap: the left arch's reach x 387
        // and the middle one's begin at 382. Wider arches need more spacing.
        double cx = 512 + i * 230, w = i == 0 ? 220 : 170, h = i == 0 ? 330 : 260;
        cairo_move_to(cr, cx - w / 2, 320);
        cairo_line_to(cr, cx - w / 2, 320 + h * 0.65);
        cairo_curve_to(cr, cx - w / 2, 320 + h * 0.9, cx - 20, 320 + h * 0.88, cx, 320 + h);
        cairo_curve_to(cr, cx + 20, 320 + h * 0.88, cx + w / 2, 320 + h * 0.9, cx + w / 2,
                       320 + h * 0.65);
        cairo_line_to(cr, cx + w / 2, 320);
        cairo_close_path(cr);
        fillGradient(cr, c2.lighter(0.3), 320 + h, c2.darker(0.1), 320, 5);
        ellipse(cr, cx, 320 + h + 30, w * 0.28, 34);
        fillOutline(cr, kGold, 3);
        // The chain starts 32 above the lamp's centre, inside the lamp's half-height of 34, so no
        // gap shows between them.
        cairo_move_to(cr, cx, 320 + h + 62);
        cairo_line_to(cr, cx, 320 + h + 90);
        strokeLine(cr, kGold.darker(0.2), 4);
        for (int k = -1; k <= 1; k += 2) {
            roundRect(cr, cx + k * (w / 2 + 8) - 12, 320, 24, h * 0.7, 8);
            fillOutline(cr, kGold, 2.5);
        }
        mandala(cr, cx, 320 + h * 0.5, w * 0.3, kGold, c2.lighter(0.55), 2, 2);
    }
}

// A night sky: the moon, strings of fairy lights, a heart on a banner.
void starlitNight(cairo_t* cr, Rgb, Rgb) {
    circle(cr, 820, 680, 52);
    fillOutline(cr, hex(0xFFF6D0), 0);
    // A second disc in the wall's colour, shifted right and up, bites the first into a crescent.
    // It comes before the fairy lights, which it would otherwise blot out.
    circle(cr, 842, 694, 46);
    setColor(cr, kNightWall);
    cairo_fill(cr);
    for (int i = 0; i < 18; ++i) {
        double x = 30 + i * 57.0;
        cairo_move_to(cr, x, 771);
        cairo_line_to(cr, x, 330);
        strokeLine(cr, hex(0x8A7FB8), 1, 0.6);
        for (int k = 0; k < 9; ++k) {
            // Odd columns drop by 25, half the spacing of 50, to stagger the lights. The lowest
            // ones are at 360 and 335, still on the thread, which ends at 330.
            double y = 760 - k * 50 - (i % 2) * 25;
            glow(cr, x, y, 12, hex(0xFFE9A0), 0.9);
            circle(cr, x, y, 3);
            setColor(cr, kWhite);
            cairo_fill(cr);
        }
    }
    banner(cr, 512, 620, 380, 80, hex(0xF6C344), 3);
    heart(cr, 512, 622, 46);
    fillOutline(cr, kRed, 2);
}

// A lotus in a ring of marigolds.
void marigoldHalo(cairo_t* cr, Rgb, Rgb c2) {
    // The even count lets the two colours alternate all the way round without two equal neighbours
    // where the ring closes.
    for (int i = 0; i < 28; ++i) {
        double a = 2 * kPi * i / 28;
        marigold(cr, 512 + std::cos(a) * 190, 560 + std::sin(a) * 190, 22,
                 i % 2 ? kMarigold : kHaldi, 1.5);
    }
    circle(cr, 512, 560, 160);
    fillGradient(cr, kWhite, 720, c2.lighter(0.6), 400, 3);
    lotus(cr, 512, 520, 90, hex(0xF48FB1), 2.5);
    for (int i = 0; i < 5; ++i) leaf(cr, 440 + i * 36.0, 470, 44, 60 + i * 15.0, kLeaf, 2);
}

// The rose arch under a row of swags.
void roseArchUnderSwags(cairo_t* cr, Rgb c, Rgb c2) {
    // The swags hang from y 740 over the arch, so the arch has to be painted first.
    roseArch(cr, c, c2);
    swags(cr, 0, 1024, 740, 6, 40, c.darker(0.1));
}

// Two peacock fans facing each other.
void peacocks(cairo_t* cr, Rgb, Rgb) {
    for (int k = -1; k <= 1; k += 2) {
        double px = 512 + k * 200;
        for (int i = 0; i < 7; ++i) {
            // Multiplying by k mirrors the fan. The right bird's feathers run from 110 to 218
            // degrees and the left one's from 70 to -38, so both sweep towards the middle. The
            // body is drawn later and covers the feathers' common root.
            double a = rad(90 + k * (20 + i * 18));
            cairo_move_to(cr, px, 470);
            cairo_line_to(cr, px + std::cos(a) * 190, 470 + std::sin(a) * 190);
            strokeLine(cr, hex(0x2E9E5B), 4);
            ellipse(cr, px + std::cos(a) * 190, 470 + std::sin(a) * 190, 26, 34);
            fillOutline(cr, hex(0x16A3A0), 2);
            circle(cr, px + std::cos(a) * 190, 470 + std::sin(a) * 190, 12);
            fillOutline(cr, hex(0x2F7BD8), 1.5);
        }
        teardrop(cr, px, 460, 120, 70, 90 - k * 20);
        fillOutline(cr, hex(0x1565C0), 3);
        circle(cr, px - k * 30, 540, 22);
        fillOutline(cr, hex(0x1565C0), 3);
        circle(cr, px - k * 38, 546, 4);
        setColor(cr, kWhite);
        cairo_fill(cr);
        // The loop only gathers three circles into one path; the single fill after it paints the
        // whole crest.
        for (int i = -1; i <= 1; ++i) circle(cr, px - k * 30 + i * 10, 576, 5);
        fillOutline(cr, kGold, 1);
    }
    roundRect(cr, 482, 330, 60, 110, 20);
    fillOutline(cr, kGold, 3);
    for (int i = 0; i < 5; ++i) rose(cr, 470 + i * 21.0, 460 + (i % 2) * 18, 18, kRed, 1.5);
}

// A wall of roses around a "Just Married" panel.
void justMarried(cairo_t* cr, Rgb c, Rgb c2) {
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 22; ++col) {
            // Odd rows shift by 24, half the rose spacing, as in brickwork. Nine rows reach from y
            // 330 to 746, and the panel painted afterwards hides the roses in the middle.
            double x = col * 48 + (row % 2) * 24, y = 330 + row * 52;
            rose(cr, x, y, 20, (row + col) % 3 == 0 ? kWhite : c2.lighter(0.2), 1.5);
        }
    cairo_move_to(cr, 332, 311);
    cairo_line_to(cr, 332, 560);
    cairo_curve_to(cr, 332, 700, 512, 720, 512, 740);
    cairo_curve_to(cr, 512, 720, 692, 700, 692, 560);
    cairo_line_to(cr, 692, 311);
    cairo_close_path(cr);
    fillGradient(cr, kWhite, 740, c.lighter(0.7), 311, 6);
    text(cr, "Just Married", 512, 560, 40, c.darker(0.2), kWhite, 3);
}

// A fan of pink petals under a lotus.
void lotusPetals(cairo_t* cr, Rgb, Rgb) {
    for (int i = 0; i < 9; ++i) {
        // The angle stays in degrees for teardrop() and goes through rad() only for the sine and
        // cosine. Nine petals from 10 to 170 degrees put the fifth one upright at 90, so the fan
        // is symmetrical.
        double a = 10 + i * 20.0;
        teardrop(cr, 512 + std::cos(rad(a)) * 190, 340 + std::sin(rad(a)) * 190, 300, 130, a);
        fillGradient(cr, hex(0xFFE3EC), 700, i % 2 ? hex(0xF48FB1) : hex(0xF8BBD0), 340, 3);
    }
    lotus(cr, 512, 360, 100, hex(0xEC407A), 3);
}

// A sunburst behind a ring of hearts.
void heartSunburst(cairo_t* cr, Rgb, Rgb) {
    for (int i = 0; i < 24; ++i) {
        // Dividing by 23 puts the first and last of the 24 rays level with the floor on either
        // side. Rays are 0.1 radians wide and about 0.137 apart, so the wall shows between them.
        double a = kPi * i / 23.0;
        cairo_move_to(cr, 512, 330);
        cairo_line_to(cr, 512 + std::cos(a - 0.05) * 620, 330 + std::sin(a - 0.05) * 620);
        cairo_line_to(cr, 512 + std::cos(a + 0.05) * 620, 330 + std::sin(a + 0.05) * 620);
        cairo_close_path(cr);
        setColor(cr, i % 2 ? kGold : kWhite, 0.35);
        cairo_fill(cr);
    }
    circle(cr, 512, 560, 150);
    fillGradient(cr, hex(0xFFF1C9), 710, hex(0xF6C344), 410, 6);
    for (int i = 0; i < 12; ++i) {
        double a = 2 * kPi * i / 12;
        heart(cr, 512 + std::cos(a) * 118, 560 + std::sin(a) * 118, 24);
        fillOutline(cr, hex(0xF0437A), 1.5);
    }
    heart(cr, 512, 560, 80);
    fillOutline(cr, kRed, 3);
}

// By item 1..10.
constexpr StagePiece kBackdrops[10] = {roseArch,     heartOfRoses,       threeArches, starlitNight,
                                       marigoldHalo, roseArchUnderSwags, peacocks,    justMarried,
                                       lotusPetals,  heartSunburst};

// Paints from back to front: wall, damask, the item's own piece, side curtains, then the garland
// along the top. The item must be 1 to 10, because colour() wraps its argument but the table
// lookup does not.
void backdrop(cairo_t* cr, int item) {
    Rgb c = colour(item), c2 = colour(item + 4), wallTop = c.lighter(0.62),
        wallBottom = c.lighter(0.35);
    // Item 4 is starlitNight() in kBackdrops. The number is tested here and again for the damask,
    // so moving that piece in the table means changing both places.
    if (item == 4) {
        wallTop = kNightWall;
        wallBottom = hex(0x5B4C9A);
    }
    cairo_rectangle(cr, 0, 311, 1024, 460);
    fillGradient(cr, wallTop, 771, wallBottom, 311);
    // Faint damask over the wall.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 13; ++col) {
            double x = col * 84 + (row % 2) * 42, y = 340 + row * 78;
            petalFlower(cr, x, y, 10, 4, (item == 4 ? kWhite : c.lighter(0.85)), c.lighter(0.7), 0);
        }
    kBackdrops[item - 1](cr, c, c2);
    // Items 3, 5, 7 and 9 get curtains. They go over the piece, whose outer parts they may cover,
    // and under the garland, which hides their top edge.
    if (item % 2 == 1 && item != 1) {
        drape(cr, 0, 210, 771, 311, c2, -1);
        drape(cr, 1024, 814, 771, 311, c2, 1);
    }
    garland(cr, 0, 760, 512, 760, 28, 14, kMarigold, c2, 1.6);
    garland(cr, 512, 760, 1024, 760, 28, 14, kMarigold, c2, 1.6);
}

// --- Hanging lights (full frame, above the sofa; kept above the couple's heads)

// Three strings of bulbs.
void bulbStrings(cairo_t* cr, Rgb, Rgb) {
    // Each string starts 40 lower than the last and sags 10 more, so the gaps widen towards the
    // middle: the lowest points are at 700, 650 and 600.
    for (int k = 0; k < 3; ++k)
        bulbString(cr, 16, 740 - k * 40, 1008, 740 - k * 40, 40 + k * 10, 26, hex(0xFFE08A));
}

// Marigold strands ending in bells.
void marigoldStrands(cairo_t* cr, Rgb, Rgb) {
    for (int i = 0; i < 14; ++i) {
        // The lengths cycle through three steps, and the three strands at each end get 120 more.
        // Strands nearer the middle stop at 260, or y 508, while the outer ones reach 380, or y
        // 388; this keeps the space over the couple clear.
        double x = 20 + i * 76.0, len = 140 + (i % 3) * 60 + (std::abs(i - 6.5) > 4 ? 120 : 0);
        for (int k = 0; k * 22 < len; ++k)
            marigold(cr, x, 768 - k * 22, 11, k % 2 ? kMarigold : kHaldi, 1);
        bell(cr, x, 768 - len - 18, 22, 1.5);
    }
}

// A row of lanterns.
void lanterns(cairo_t* cr, Rgb c, Rgb c2) {
    for (int i = 0; i < 9; ++i) {
        double x = 60 + i * 113.0;
        // The two lanterns at each end hang 80 lower. The last one has a cord of 60 + 110 + 80 =
        // 250, which puts its centre at y 494.
        lantern(cr, x, 768, 60 + (i % 3) * 55 + (std::abs(i - 4) > 2 ? 80 : 0), 40, i % 2 ? c : c2);
    }
}

// Three chandeliers.
void chandeliers(cairo_t* cr, Rgb, Rgb) {
    chandelier(cr, 512, 768, 150);
    chandelier(cr, 170, 768, 90);
    chandelier(cr, 854, 768, 90);
}

// Curtains of fairy lights on both sides.
void fairyCurtains(cairo_t* cr, Rgb, Rgb) {
    for (int i = 0; i < 8; ++i)
        for (int side = -1; side <= 1; side += 2) {
            // Eight columns a side fill x 4 to 172 and 852 to 1020, leaving 680 units open in the
            // middle. The string of bulbs below bridges that opening from 170 to 854.
            double x = 512 + side * (340 + i * 24.0);
            cairo_move_to(cr, x, 768);
            cairo_line_to(cr, x, 300);
            strokeLine(cr, hex(0x5A4030), 1, 0.5);
            for (int k = 0; k < 14; ++k) {
                double y = 750 - k * 34 - (i % 2) * 17;
                glow(cr, x, y, 11, hex(0xFFE9A0), 0.9);
                circle(cr, x, y, 2.6);
                setColor(cr, kWhite);
                cairo_fill(cr);
            }
        }
    bulbString(cr, 170, 760, 854, 760, 30, 20, hex(0xFFE08A));
}

// Diyas hanging on gold chains.
void hangingDiyas(cairo_t* cr, Rgb, Rgb) {
    for (int i = 0; i < 11; ++i) {
        // Two diyas at each end hang 140 lower. The longest chain is 290, while those in the
        // middle stop at 150 and keep above y 600.
        double x = 40 + i * 94.0, len = 80 + (i % 2) * 70 + (std::abs(i - 5) > 3 ? 140 : 0);
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, x + k * 14, 768);
            cairo_line_to(cr, x, 768 - len);
        }
        // Both chains are in one path by now, so this one stroke draws the whole V from x - 14 and
        // x + 14 down to the lamp.
        strokeLine(cr, kGold.darker(0.3), 1.5);
        ellipse(cr, x, 768 - len - 4, 26, 7);
        fillOutline(cr, kGold, 1.5);
        diya(cr, x, 768 - len - 2, 30, hex(0xC8622E), 1.5);
    }
}

// Two garlands of hearts.
void heartGarlands(cairo_t* cr, Rgb, Rgb) {
    for (int k = 0; k < 2; ++k) {
        double y = 745 - k * 55;
        for (int i = 0; i < 18; ++i) {
            // Half a sine wave across the width makes the row dip 40 at x 512 and return to its
            // full height at the edges. The second row is 55 lower and shifted 28, about half the
            // heart spacing, so its hearts fall between those above.
            double x = 30 + i * 57.0 + k * 28, yy = y - 40 * std::sin(kPi * x / 1024);
            heart(cr, x, yy, 24);
            fillOutline(cr, i % 2 ? hex(0xF0437A) : kRed, 1.5);
        }
    }
}

// Glowing stars on threads.
void hangingStars(cairo_t* cr, Rgb, Rgb) {
    for (int i = 0; i < 12; ++i) {
        // The comparison is strict, so i = 2, exactly 3.5 from the middle, keeps its short thread;
        // only the two stars at each end drop by 130. The deepest is the last, with length 90 +
        // 135 + 130 = 355 and its centre at y 397.
        double x = 45 + i * 85.0, len = 90 + (i % 4) * 45 + (std::abs(i - 5.5) > 3.5 ? 130 : 0);
        cairo_move_to(cr, x, 768);
        cairo_line_to(cr, x, 768 - len);
        strokeLine(cr, kGold.darker(0.2), 1.4);
        glow(cr, x, 768 - len - 16, 34, hex(0xFFF2C0), 0.7);
        star(cr, x, 768 - len - 16, 20, 9, 5, 0);
        fillOutline(cr, kGold, 1.5);
        for (int k = 1; k < 3; ++k) sparkle(cr, x + 10, 768 - len * k / 3.0, 5, kWhite);
    }
}

// Rose garlands with tassels.
void roseGarlands(cairo_t* cr, Rgb, Rgb c2) {
    for (int i = 0; i < 4; ++i) {
        double x0 = i * 256.0;
        garland(cr, x0, 760, x0 + 256, 760, 50, 12, hex(0xF0437A), kWhite, 1.5);
        // The tassel hangs where two garlands meet. It is drawn after both of them and so covers
        // the joint.
        double tx = x0;
        cairo_move_to(cr, tx, 760);
        cairo_line_to(cr, tx, 640);
        strokeLine(cr, c2, 4);
        for (int k = 0; k < 5; ++k)
            rose(cr, tx, 740 - k * 24.0, 11, k % 2 ? hex(0xF0437A) : kWhite, 1);
        teardrop(cr, tx, 625, 30, 14, -90);
        fillOutline(cr, kGold, 1.5);
    }
}

// Bead strings with bells under swags.
void beadsAndBells(cairo_t* cr, Rgb c, Rgb) {
    for (int i = 0; i < 16; ++i) {
        // Three strings at each end are 120 longer. The longest are 280 and end at y 488, with the
        // bell 16 below.
        double x = 32 + i * 64.0, len = 100 + (i % 2) * 60 + (std::abs(i - 7.5) > 5 ? 120 : 0);
        beadString(cr, x, 768, x + 0.1, 768 - len / 2, x, 768 - len, 4, 11, i % 2 ? c : kGold, 0.8);
        bell(cr, x, 768 - len - 16, 24, 1.5);
    }
    // Painted last so that the swags, hung from 764, cover the strings' tops at 768.
    swags(cr, 0, 1024, 764, 8, 30, c.lighter(0.1));
}

// By item 1..10.
constexpr StagePiece kLights[10] = {bulbStrings,   marigoldStrands, lanterns,      chandeliers,
                                    fairyCurtains, hangingDiyas,    heartGarlands, hangingStars,
                                    roseGarlands,  beadsAndBells};

// The accent is three colours on, not four as in backdrop(), so lights and wall with the same
// number share the main colour but differ in the accent. As there, item must be 1 to 10.
void lights(cairo_t* cr, int item) {
    Rgb c = colour(item), c2 = colour(item + 3);
    kLights[item - 1](cr, c, c2);
}

// --- The couple's sofa (centred behind the couple) and two flower stands beside it

void flowerStand(cairo_t* cr, double x, int item, Rgb c) {
    roundRect(cr, x - 26, 130, 52, 22, 8);
    fillOutline(cr, kGold.darker(0.1), kLw);
    cairo_move_to(cr, x - 10, 150);
    cairo_curve_to(cr, x - 18, 250, x - 4, 300, x - 14, 370);
    cairo_line_to(cr, x + 14, 370);
    cairo_curve_to(cr, x + 4, 300, x + 18, 250, x + 10, 150);
    cairo_close_path(cr);
    fillGradient(cr, kGold.lighter(0.3), 370, kGold.darker(0.1), 150, kLw);
    ellipse(cr, x, 372, 40, 12);
    fillOutline(cr, kGold, kLw);
    // Four bouquets are shared by the ten items: roses for 4 and 8, marigolds for 1, 5 and 9,
    // lotuses for 2, 6 and 10, and candles for 3 and 7. All start around y 380, just above the
    // vase's rim at 372.
    switch (item % 4) {
        case 0:
            for (int i = 0; i < 9; ++i) {
                double a = rad(i * 40);
                rose(cr, x + std::cos(a) * 34, 410 + std::sin(a) * 28, 17, i % 2 ? c : kWhite, 1.5);
            }
            rose(cr, x, 418, 18, c, 1.5);
            break;
        case 1:
            for (int i = 0; i < 7; ++i) leaf(cr, x, 380, 60, 40 + i * 17.0, kLeaf, 1.5);
            for (int i = 0; i < 5; ++i)
                marigold(cr, x - 36 + i * 18.0, 420 + (i % 2) * 22, 15, i % 2 ? kMarigold : kHaldi,
                         1.2);
            break;
        case 2:
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, x - 18 + i * 18.0, 380);
                // The middle stem is 20 taller, and the lotus below repeats the same expression to
                // sit on its tip; change both together.
                cairo_line_to(cr, x - 24 + i * 24.0, 450 + (i == 1 ? 20 : 0));
                strokeLine(cr, kLeaf.darker(0.2), 3);
                lotus(cr, x - 24 + i * 24.0, 450 + (i == 1 ? 20 : 0), 22, c.lighter(0.3), 1.5);
            }
            break;
        default:
            for (int i = 0; i < 3; ++i) {
                roundRect(cr, x - 30 + i * 22.0, 380, 16, 40 + (i == 1 ? 20 : 0), 4);
                fillOutline(cr, hex(0xFFF6E0), 1.5);
                glow(cr, x - 22 + i * 22.0, 432 + (i == 1 ? 20 : 0), 18, hex(0xFFE08A), 0.8);
                // The candles start at x - 30 and are 16 wide, so the flames use x - 22 to stand
                // over their middles. The extra 20 of the middle candle is repeated in wax, glow
                // and flame.
                teardrop(cr, x - 22 + i * 22.0, 428 + (i == 1 ? 20 : 0), 12, 7, 90);
                fillOutline(cr, hex(0xFFB020), 1);
            }
            break;
    }
}

void sofa(cairo_t* cr, int item) {
    Rgb c = colour(item), frame = item % 3 == 2 ? hex(0xF4F4F8) : kGold;
    // The sofa stands on the stage's top, which starts at y 150.
    cairo_translate(cr, 0, 38);
    double cx = kCoupleX, left = cx - 250, right = cx + 250;
    // Back rest: its outline differs per sofa.
    cairo_move_to(cr, left + 20, 230);
    // Five outlines serve ten items, each shared by two that are five apart, such as 1 and 6.
    // Every case must end at (right - 20, 230); that open lower edge is later hidden by the seat
    // cushion, which reaches up to 240.
    switch (item % 5) {
        case 0:
            cairo_curve_to(cr, left + 10, 420, right - 10, 420, right - 20, 230);
            break;
        case 1:
            cairo_curve_to(cr, left + 10, 380, cx - 120, 380, cx - 80, 370);
            cairo_curve_to(cr, cx - 40, 470, cx + 40, 470, cx + 80, 370);
            cairo_curve_to(cr, cx + 120, 380, right - 10, 380, right - 20, 230);
            break;
        case 2:
            cairo_curve_to(cr, left - 20, 420, cx - 110, 470, cx, 400);
            cairo_curve_to(cr, cx + 110, 470, right + 20, 420, right - 20, 230);
            break;
        case 3:
            cairo_line_to(cr, left + 20, 360);
            for (int i = 0; i < 5; ++i) {
                // Five scallops of 92 fill the 460 units between left + 20 and right - 20 exactly.
                // The higher control points raise the middle one to about 442, against 405 for the
                // others.
                double x0 = left + 20 + i * 92.0;
                cairo_curve_to(cr, x0 + 20, 420 + (i == 2 ? 50 : 0), x0 + 72,
                               420 + (i == 2 ? 50 : 0), x0 + 92, 360);
            }
            cairo_line_to(cr, right - 20, 230);
            break;
        default:
            cairo_line_to(cr, left + 20, 390);
            cairo_line_to(cr, right - 20, 390);
            cairo_line_to(cr, right - 20, 230);
            break;
    }
    cairo_close_path(cr);
    // Keeps the outline so that the same shape can be filled once and stroked twice. The copy
    // belongs to this function and is released after its last use. The strokes of 16 and 10 leave
    // a dark edge 3 wide on each side of the frame.
    cairo_path_t* back = cairo_copy_path(cr);
    fillGradient(cr, c.lighter(0.25), 440, c.darker(0.08), 230);
    cairo_append_path(cr, back);
    strokeLine(cr, frame.darker(0.35), 16);
    cairo_append_path(cr, back);
    strokeLine(cr, frame, 10);
    cairo_path_destroy(back);
    // Tufting buttons or a medallion on the back rest.
    if (item % 2) {
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 6; ++i) {
                // The second row is shifted by 30, half the button spacing, for a diamond pattern.
                circle(cr, cx - 150 + i * 60.0 + row * 30, 300 + row * 40, 4);
                setColor(cr, c.darker(0.35));
                cairo_fill(cr);
            }
    } else {
        mandala(cr, cx, 330, 50, frame.darker(0.2), c.lighter(0.4), 2, 2);
    }
    // Seat cushion, front rail and feet.
    roundRect(cr, left + 10, 170, 480, 70, 26);
    fillGradient(cr, c.lighter(0.35), 240, c.darker(0.05), 170, kLw);
    roundRect(cr, left, 135, 500, 44, 14);
    fillGradient(cr, frame.lighter(0.2), 179, frame.darker(0.15), 135, kLw);
    for (int i = 0; i < 8; ++i)
        petalFlower(cr, left + 40 + i * 60.0, 157, 9, 6, c.lighter(0.2), frame, 1);
    for (int k = -1; k <= 1; k += 2) {
        roundRect(cr, cx + k * 230 - 14, 110, 28, 30, 8);
        fillOutline(cr, frame.darker(0.1), kLw);
        // Arm rests.
        double ax = cx + k * 250;
        // The arm rests come after the seat and rail and so cover their ends, which lie at the
        // same x as the arms' centres.
        roundRect(cr, ax - 34, 150, 68, 150, 30);
        fillGradient(cr, c.lighter(0.2), 300, c.darker(0.1), 150, kLw);
        circle(cr, ax, 300, 30);
        fillOutline(cr, frame, kLw);
        circle(cr, ax, 300, 14);
        fillOutline(cr, c.lighter(0.3), 2);
    }
    // Cushions beside the couple.
    for (int k = -1; k <= 1; k += 2) {
        roundRect(cr, cx + k * 175 - 38, 220, 76, 76, 22);
        // An offset of 5 in a table of ten always picks another entry than the sofa's own, so the
        // cushions stand out from the upholstery.
        fillOutline(cr, colour(item + 5).lighter(0.2), kLw);
        star(cr, cx + k * 175, 258, 16, 7, 4, 45);
        fillOutline(cr, kGold, 1.2);
    }
    // These two positions are fixed numbers, not taken from kCoupleX. Moving the couple's centre
    // shifts the sofa but leaves the stands where they are.
    flowerStand(cr, 230, item, colour(item + 2));
    flowerStand(cr, 870, item, colour(item + 2));
}

}  // namespace

void drawReceptionFloor(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    // Here n.a picks the theme, whereas receptionCard() reads it as the kind of item.
    const Theme& t = theme(n.a);
    // Hall floor in front of the stage.
    cairo_rectangle(cr, 0, 0, c.w(), 90);
    fillGradient(cr, t.floor.lighter(0.25), 90, t.floor.darker(0.1), 0);
    for (int i = 0; i < 30; ++i) {
        // The remainders scatter the petals without a random generator, so every run draws the
        // same floor. Petal 8 lands at x 1048 - 1024 = 24 and y 8 + 16 = 24. Those above y 60 are
        // covered by the stage front.
        teardrop(cr, std::fmod(i * 131.0, 1024), 8 + std::fmod(i * 37.0, 70), 18, 10, i * 41.0);
        fillOutline(cr, i % 2 ? t.flower : kWhite, 1.2, 0.9);
    }
    // Stage: carpeted top from y 150 back to the wall, draped front face.
    cairo_rectangle(cr, 0, 150, c.w(), c.h() - 150);
    fillGradient(cr, t.primary.lighter(0.2), c.h(), t.primary.darker(0.12), 150);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 0, 168 + i * 60.0, c.w(), 4);
        setColor(cr, kGold, 0.55);
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        double x = 40 + i * 73.0;
        cairo_save(cr);
        cairo_translate(cr, x, 198);
        // Squashing the flowers to 0.4 of their height makes them lie flat on the carpet. The
        // saved state confines both the shift and the scale to one flower.
        cairo_scale(cr, 1, 0.4);
        petalFlower(cr, 0, 0, 22, 8, t.secondary, kGold, 1.2);
        cairo_restore(cr);
    }
    // The front face overlaps the hall floor by 30 below and the carpet by 2 above, so no seam
    // shows. It must follow both, and the gold rails after it cover its edges.
    cairo_rectangle(cr, 0, 60, c.w(), 92);
    fillGradient(cr, kWhite, 152, hex(0xF3E6D8), 60, 0);
    swags(cr, 0, c.w(), 150, 8, 46, t.deep.lighter(0.2));
    // Starting 10 units outside the canvas and running 10 past it hides the rail's rounded ends.
    roundRect(cr, -10, 142, c.w() + 20, 14, 6);
    fillOutline(cr, kGold, 2.5);
    roundRect(cr, -10, 52, c.w() + 20, 14, 6);
    fillOutline(cr, kGold.darker(0.1), 2.5);
    // Steps up to the stage.
    for (int k = 0; k < 2; ++k) {
        // Each step is 36 narrower and moves in by 18, which keeps both centred on x 540. The
        // upper one starts at 36, 4 below the top of the lower one at 40, and ends at 60, where
        // the stage front begins.
        roundRect(cr, 420 + k * 18, 16 + k * 20.0, 240 - k * 36, 24, 6);
        fillGradient(cr, t.primary.lighter(0.3), 40 + k * 20, t.primary.darker(0.05), 16 + k * 20,
                     2.5);
    }
}

void drawReceptionBackdrop(Canvas& c, int, const Args& n) {
    // 541 is the middle of the wall's span from 311 to 771, so it has to change along with the
    // rectangle in backdrop().
    c.placeAt(512, 541);
    backdrop(c.cr(), n.b);
}

void drawReceptionLights(Canvas& c, int, const Args& n) {
    c.placeAt(512, 384);
    lights(c.cr(), n.b);
}

void drawReceptionSofa(Canvas& c, int, const Args& n) {
    // The same centre as for the lights, half of 1024 by 768, so sofa and lights share one
    // full-frame coordinate space.
    c.placeAt(512, 384);
    sofa(c.cr(), n.b);
}

namespace {
void receptionCard(Canvas& c, const Args& n) {
    if (n.a != 2) {
        // The sofa thumbnail shows the part of the frame that holds it.
        thumbnail(c, "RV%d%d.png", n, n.a == 3 ? Crop{160, 300, 790, 400} : Crop{}, colour(n.b));
        return;
    }
    // Lights read best against a dusky wall.
    card(c, colour(n.b));
    // The margin is a tenth of the card: 11.4 on a card of 114, leaving a square of 91.2. The
    // dusky panel and the picture use the same box, so they must be resized together.
    double m = c.w() * 0.1;
    roundRect(c.cr(), m, m, c.w() - 2 * m, c.h() - 2 * m, 10);
    fillGradient(c.cr(), hex(0x3A2F6B), c.h() - m, hex(0x7A5C9E), m);
    paintImage(c, "RV%d%d.png", n, {180, 0, 660, 440}, m, m, c.w() - 2 * m, c.h() - 2 * m);
}

// The list's thumbnails are centred 86 units into the 148-wide panel, so the right 16 units of
// the 130-wide cell lie by the panel's rim (the screen's edge): the card keeps left of them.
constexpr int kReceptionCard = 114;
}  // namespace

void drawReceptionThumb(Canvas& c, int, const Args& n) {
    // The card is drawn whole on a smaller canvas and then copied, so its layout follows the
    // reduced size and nothing is cut off at the right.
    Canvas inner(kReceptionCard, kReceptionCard);
    receptionCard(inner, n);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Dropping the current transform makes the offsets below plain surface pixels. The card goes
    // flush left, which leaves the spare width at the rim, and is centred in height: a cell 130
    // high gives an offset of 8.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, inner.surface(), 0, (c.h() - kReceptionCard) / 2);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace art

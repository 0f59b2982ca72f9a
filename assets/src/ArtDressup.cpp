// Makeup and dress-up art: the bride's portrait and its ten makeup layers (drawn in the makeup
// scene's design space; the dress-up shows them at 0.3), lehengas, the groom and room decorations.
#include <cmath>

#include "ArtKit.h"
#include "Figures.h"
#include "core/OutfitColours.h"

namespace art {

namespace {

// The makeup portrait: face centred (526, 440), radius 140; eyes at (457, 482) / (595, 482).
constexpr double kFaceX = 526, kFaceY = 440, kFaceR = 140;

// Turns the item's packed colour number into an Rgb, so that the layers, cards and buttons here
// take an item's colour from one place.
Rgb palette(int item) {
    return hex(outfit::palette(item));
}

// Draws the neck and, if asked, the blouse. The neck runs up to y = 340, past the chin at 300 (y
// grows upward), so the head must be painted afterwards to cover its top.
void shoulders(cairo_t* cr, bool blouse) {
    cairo_rectangle(cr, kFaceX - 34, 200, 68, 140);
    fillOutline(cr, kSkin, 4);
    if (!blouse) return;
    cairo_move_to(cr, 230, -10);
    cairo_curve_to(cr, 240, 140, 330, 215, 440, 225);
    cairo_curve_to(cr, 480, 180, 572, 180, 612, 225);
    cairo_curve_to(cr, 720, 215, 810, 140, 820, -10);
    cairo_close_path(cr);
    fillGradient(cr, hex(0xFFE0A8), 225, hex(0xF6C77A), -10, 4);
    // The neckline is traced a second time because the fill consumed the path; this way the gold
    // goes on that edge alone and not around the whole blouse.
    cairo_move_to(cr, 440, 225);
    cairo_curve_to(cr, 480, 180, 572, 180, 612, 225);
    strokeLine(cr, kGold, 8);
}

constexpr double kLayerLine = 3;

// Hairstyle: side locks and flowers along the hair line.
void hairstyle(cairo_t* cr, Rgb c, int item) {
    // Multiplying each x offset by side mirrors one lock into the other. The item number varies
    // the bulge and the tip: item 5 pushes the first control point out to 185 and ends the tip 195
    // from the middle at y = 180.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, kFaceX + side * 120, 560);
        cairo_curve_to(cr, kFaceX + side * (170 + item * 3), 440, kFaceX + side * 150, 300,
                       kFaceX + side * (175 + (item % 3) * 10), 160 + (item % 4) * 20);
        cairo_curve_to(cr, kFaceX + side * 200, 300, kFaceX + side * 190, 460, kFaceX + side * 140,
                       585);
        cairo_close_path(cr);
        fillOutline(cr, kHair, kLayerLine);
    }
    // Eleven flowers, 15 degrees apart from 15 to 165, lie on a circle of radius 150 centred 40
    // above the face centre, so the topmost is at y = 630. Odd items get petal flowers,
    // alternately white and coloured; even items get roses.
    for (int i = 0; i <= 10; ++i) {
        double a = rad(15 + i * 15);
        double x = kFaceX + std::cos(a) * 150, y = kFaceY + 40 + std::sin(a) * 150;
        if (item % 2)
            petalFlower(cr, x, y, 16, 6, i % 2 ? kWhite : c, kGold, 2);
        else
            rose(cr, x, y, 14, c, 2);
    }
}

// Eyeshadow over both lids.
void eyeshadow(cairo_t* cr, Rgb c, int) {
    for (int side = -1; side <= 1; side += 2) {
        // The eye offsets are fractions of the head radius, so these marks follow the face
        // constants. The same two lines place the liner and the lashes, which keeps the three eye
        // layers in register.
        double ex = kFaceX + side * kEyeDx * kFaceR, ey = kFaceY + kEyeDy * kFaceR;
        ellipse(cr, ex, ey + 16, 40, 24);
        // Part transparent and without an outline, so the painted face still shows through.
        setColor(cr, c, 0.55);
        cairo_fill(cr);
        sparkle(cr, ex + side * 14, ey + 30, 6, kWhite, 0.9);
    }
}

// Jhumka earrings.
void jhumkas(cairo_t* cr, Rgb c, int) {
    for (int side = -1; side <= 1; side += 2) {
        double x = kFaceX + side * 0.95 * kFaceR, y = 405;
        circle(cr, x, y + 22, 11);
        fillOutline(cr, c, 2.5);
        bell(cr, x, y - 22, 60, 3);
        circle(cr, x, y - 8, 10);
        fillOutline(cr, c, 2.5);
        // The fringe has five beads, 11 apart. In C++ -1 % 2 is -1, which still counts as true, so
        // the beads at k = -1 and k = 1 are both white and the other three take the item's colour.
        for (int k = -2; k <= 2; ++k) {
            circle(cr, x + k * 11, y - 58, 5.5);
            fillOutline(cr, k % 2 ? kWhite : c, 1.5);
        }
    }
}

// Eyeliner wings.
void eyeliner(cairo_t* cr, Rgb c, int item) {
    for (int side = -1; side <= 1; side += 2) {
        double ex = kFaceX + side * kEyeDx * kFaceR, ey = kFaceY + kEyeDy * kFaceR;
        // With side in each x offset, the stroke starts at the corner nearer the nose and runs
        // outward on both eyes. The wing grows with the item: item 10 ends 48 out and 29 up from
        // the eye's centre.
        cairo_move_to(cr, ex - side * 22, ey + 20);
        cairo_curve_to(cr, ex - side * 5, ey + 30, ex + side * 14, ey + 28, ex + side * 26,
                       ey + 14);
        cairo_line_to(cr, ex + side * (38 + item), ey + 24 + item * 0.5);
        // Items 3, 6 and 9 have a liner tinted with their own colour; the others are near black.
        strokeLine(cr, item % 3 == 0 ? c.darker(0.3) : hex(0x1E1410), 5);
    }
}

// Long lashes and brows.
void lashesAndBrows(cairo_t* cr, Rgb, int item) {
    // The colour parameter is left unnamed because lashes and brows keep fixed dark browns, but it
    // has to stay: the layer table calls every layer through one signature.
    for (int side = -1; side <= 1; side += 2) {
        double ex = kFaceX + side * kEyeDx * kFaceR, ey = kFaceY + kEyeDy * kFaceR;
        for (int k = 0; k < 5; ++k) {
            // The two formulas mirror each other: the right eye's lashes stand at 20, 50, 80, 110
            // and 140 degrees, the left eye's at 160 down to 40. They start on an ellipse around
            // the eye and are 10 + item long, so 11 to 20.
            double a = rad(side > 0 ? 20 + 30 * k : 160 - 30 * k);
            double x0 = ex + std::cos(a) * 22, y0 = ey + std::sin(a) * 27;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + std::cos(a) * (10 + item), y0 + std::sin(a) * (10 + item));
            strokeLine(cr, hex(0x1E1410), 3.2);
        }
        cairo_move_to(cr, ex - 30, ey + 45);
        cairo_curve_to(cr, ex - 10, ey + 58, ex + 10, ey + 58, ex + 30, ey + 48);
        strokeLine(cr, hex(0x3A2418), 6);
    }
}

// Lipstick.
void lipstick(cairo_t* cr, Rgb c, int) {
    // The upper lip goes from corner to corner with a dip at y = 376 in the middle, and one curve
    // closes the lower lip. These heights are plain design coordinates, as in several other
    // layers, so they do not follow a change of kFaceY or kFaceR.
    cairo_move_to(cr, kFaceX - 28, 372);
    cairo_curve_to(cr, kFaceX - 14, 386, kFaceX - 6, 380, kFaceX, 376);
    cairo_curve_to(cr, kFaceX + 6, 380, kFaceX + 14, 386, kFaceX + 28, 372);
    cairo_curve_to(cr, kFaceX + 16, 344, kFaceX - 16, 344, kFaceX - 28, 372);
    cairo_close_path(cr);
    fillOutline(cr, c, 2);
    ellipse(cr, kFaceX - 8, 360, 7, 3);
    setColor(cr, kWhite, 0.6);
    cairo_fill(cr);
}

// Blush.
void blush(cairo_t* cr, Rgb c, int) {
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, kFaceX + side * 0.62 * kFaceR, 407, 34, 18);
        // No outline, and less than half opaque, so the patch blends into the cheek.
        setColor(cr, c.lighter(0.3), 0.45);
        cairo_fill(cr);
    }
}

// Necklace: bold beads and a big pendant, so that it reads at 0.3 on the bride.
void necklace(cairo_t* cr, Rgb c, int item) {
    // Items 3, 6 and 9 get white beads, items 1, 4, 7 and 10 gold ones, and the rest a lighter
    // shade of the item's colour.
    const Rgb bead = item % 3 == 0 ? kWhite : item % 3 == 1 ? kGold : c.lighter(0.2);
    beadString(cr, kFaceX - 118, 232, kFaceX, 96 - item * 2, kFaceX + 118, 232, 11, 23, bead, 2.5);
    // Drops on each side of the pendant: two for odd items, one for even. The loop skips k = 0,
    // where the pendant hangs. For item 3 the outermost drops are centred 92 from the middle at y
    // = 150 - 36 - 3 = 111.
    const int drops = item % 2 ? 2 : 1;
    for (int k = -drops; k <= drops; ++k) {
        if (k == 0) continue;
        teardrop(cr, kFaceX + k * 46, 150 - std::abs(k) * 18 - item, 40, 26, -90);
        fillOutline(cr, item % 2 ? kGold : c, 3);
    }
    // The pendant sinks 2 units per item along with the string's middle point, which stays 16
    // below the pendant's centre.
    circle(cr, kFaceX, 112 - item * 2, 32);
    fillOutline(cr, kGold, 4);
    circle(cr, kFaceX, 112 - item * 2, 22);
    fillOutline(cr, c, 3);
    sparkle(cr, kFaceX - 7, 120 - item * 2, 8, kWhite, 0.9);
}

// Bindi, and on every other item a maang tikka hanging from the parting.
void bindi(cairo_t* cr, Rgb c, int item) {
    const double y = 516;
    if (item % 2 == 0) {
        beadString(cr, kFaceX - 2, 588, kFaceX, 566, kFaceX + 2, 544, 5, 11, kGold, 1.5);
    }
    // Four shapes take turns: items 4 and 8 a drop, 1, 5 and 9 a dot, 2, 6 and 10 a star, 3 and 7
    // a flower.
    switch (item % 4) {
        case 0:
            teardrop(cr, kFaceX, y - 6, 56, 50, -90);
            break;
        case 1:
            circle(cr, kFaceX, y, 20);
            break;
        case 2:
            star(cr, kFaceX, y, 26, 12, 6, 0);
            break;
        default:
            petalFlower(cr, kFaceX, y, 22, 6, c, kGold, 3);
            break;
    }
    // The first three shapes only lay down a path, which is painted here. petalFlower is given its
    // colours and paints itself, so the flower is left out.
    if (item % 4 != 3) fillOutline(cr, c, 3.5);
    circle(cr, kFaceX, y, 7);
    fillOutline(cr, item % 3 ? kWhite : kGold, 2);
}

// Nath: a big nose ring with a gem and a chain to the ear.
void nath(cairo_t* cr, Rgb c, int item) {
    // The metal goes round in threes: silvery for items 3, 6 and 9, gold for 1, 4, 7 and 10,
    // pinkish for 2, 5 and 8.
    const Rgb metal = item % 3 == 0 ? hex(0xDDE3EA) : item % 3 == 1 ? kGold : hex(0xE8A68F);
    // The ring is stroked twice, dark and 12 wide, then in the metal and 7 wide, which leaves a
    // dark rim of 2.5 on either side. Each stroke uses up its path, hence the second circle.
    circle(cr, 566, 398, 30);
    strokeLine(cr, metal.darker(0.3), 12);
    circle(cr, 566, 398, 30);
    strokeLine(cr, metal, 7);
    if (item % 2 == 0) {
        for (int k = -2; k <= 2; ++k) {
            // The angle is measured from straight down, so the five stones run from -60 to 60
            // degrees along the ring's lower part. The middle one falls at (566, 368), where the
            // gem is drawn over it.
            circle(cr, 566 + std::sin(rad(k * 30)) * 30, 398 - std::cos(rad(k * 30)) * 30, 6);
            fillOutline(cr, kWhite, 1.5);
        }
    }
    teardrop(cr, 566, 366, 24, 20, -90);
    fillOutline(cr, c, 2.5);
    beadString(cr, 592, 410, 632, 426, 664, 474, 5, 12, metal, 1.2);
}

// The makeup layers by tool 1..10: where the scene centres the layer, the part of the
// portrait its thumbnail shows, and what draws item 1..10 in the item's colour.
struct MakeupLayer {
    Pt centre;
    DesignRect view;
    // Receives the item number besides its colour, because many layers also vary their shape by
    // it.
    void (*draw)(cairo_t* cr, Rgb c, int item);
};

// The order of the rows is the tool number. The views give left, bottom, right and top in portrait
// coordinates: the lips, at x 498 to 554, sit inside 466 to 586. A centre serves both to draw the
// layer and to lay it on the thumbnail, so a changed one moves both.
constexpr MakeupLayer kMakeupLayers[10] = {
    {{539.02, 318.58}, {330, 250, 720, 720}, hairstyle},
    {{525.75, 486.87}, {420, 440, 632, 540}, eyeshadow},
    {{524.38, 384}, {360, 330, 690, 480}, jhumkas},
    {{525.75, 488.77}, {420, 440, 632, 540}, eyeliner},
    {{524.33, 495.41}, {420, 440, 632, 560}, lashesAndBrows},
    {{524.8, 359.35}, {466, 320, 586, 420}, lipstick},
    {{530.01, 387.79}, {400, 360, 660, 460}, blush},
    {{521.96, 172.09}, {380, 60, 670, 300}, necklace},
    {{526.7, 516.27}, {456, 450, 596, 596}, bindi},
    {{600.18, 426.19}, {500, 360, 680, 490}, nath},
};

// Tools count from 1, so tool 1 is row 0 and tool 10 is row 9. The index is not checked; callers
// must stay within 1..10.
const MakeupLayer& makeupLayer(int tool) {
    return kMakeupLayers[tool - 1];
}

// The dress-up bride's body in the bride group: neck at 573, shoulders 565, hem 40.
Build dressBuild() {
    Build b;
    b.cx = 579;
    b.headY = 600;
    b.headR = 42;
    b.shoulderY = 565;
    b.shoulderW = 70;
    b.waistY = 400;
    b.waistW = 48;
    b.hemY = 44;
    b.hemW = 200;
    b.footY = 30;
    b.armW = 30;
    // The joints are absolute positions mirrored about cx = 579, with shoulders 62, elbows 81 and
    // hands 71 to either side. Moving cx means moving these six points too.
    b.shoulderL = {517, 556};
    b.elbowL = {498, 440};
    b.handL = {508, 326};
    b.shoulderR = {641, 556};
    b.elbowR = {660, 440};
    b.handR = {650, 326};
    return b;
}

// The groom in the groom group: head (475, 646.6) radius 58, shoulders 578, coat to 170.
constexpr double kGroomX = 475, kGroomY = 646.6, kGroomR = 58;

Build groomBuild() {
    Build b;
    b.cx = 476;
    b.headY = kGroomY;
    b.headR = kGroomR;
    b.shoulderY = 578;
    b.shoulderW = 80;
    b.waistY = 380;
    b.waistW = 62;
    b.hemY = 175;
    b.hemW = 92;
    b.footY = 96;  // the shoes stay above the bottom edge in the enlarged groom group
    b.legW = 26;
    b.legGap = 24;
    b.armW = 34;
    // Mirrored about cx = 476, with shoulders 72, elbows 90 and hands 84 to either side. They are
    // absolute, so they do not follow cx.
    b.shoulderL = {404, 568};
    b.elbowL = {386, 440};
    b.handL = {392, 315};
    b.shoulderR = {548, 568};
    b.elbowR = {566, 440};
    b.handR = {560, 315};
    return b;
}

// Draws one groom item in group coordinates: cat 1 is the coat with legs and arms, cat 2 the
// necklaces, and any other value the turban.
void groomItem(cairo_t* cr, int cat, int item) {
    Rgb c = palette(item);
    if (cat == 1) {
        Person p = groom(hex(outfit::sherwani(item)), c);
        p.headwear = 0;
        Build b = groomBuild();
        b.headY = b.shoulderY + 0.1 * b.headR;  // only a stub of neck: BDface, below, has the neck
        // The arms come last so that they lie over the coat.
        drawLegs(cr, p, b, 3);
        drawTorso(cr, p, b, 3);
        drawArm(cr, p, b, true, 3);
        drawArm(cr, p, b, false, 3);
        // Integer division and remainder make a grid of two rows of three: x is 430, 476 or 522,
        // and y is 260 or 350.
        for (int i = 0; i < 6; ++i)
            sparkle(cr, 430 + (i % 3) * 46.0, 260 + (i / 3) * 90.0, 7, kGold);
    } else if (cat == 2) {
        // Both strings hang lower as the item number rises, the outer by 3 per item and the inner
        // by 2, so they spread apart. For item 10 their middle points are at 430 and 470, with the
        // pendant centred at 440.
        beadString(cr, kGroomX - 58, 575, kGroomX, 460 - item * 3, kGroomX + 58, 575, 6, 13,
                   item % 3 == 0 ? kGold : kWhite, 1.2);
        beadString(cr, kGroomX - 48, 575, kGroomX, 490 - item * 2, kGroomX + 48, 575, 5, 12, c,
                   1.2);
        circle(cr, kGroomX, 470 - item * 3, 16);
        fillOutline(cr, c, 2.5);
        sparkle(cr, kGroomX - 4, 474 - item * 3, 6, kWhite);
    } else {
        // Slightly wider than the head, about 60.3 against 58, so that it wraps around the head
        // drawn in the face picture.
        drawTurban(cr, kGroomX, kGroomY, kGroomR * 1.04, c, 3);
        if (item % 2)
            beadString(cr, kGroomX - 50, 705, kGroomX, 720, kGroomX + 50, 705, 4, 10, kWhite, 0.8);
    }
}

// An arch standing on the image's bottom edge, w wide and h tall.
void arch(cairo_t* cr, double w, double h, const Theme& t, double lw) {
    // One closed path goes up the outside, over the peak and down, then back along the inside, so
    // the opening is never painted. The band is 50 wide at the feet and 64 at the peak; with w =
    // 440 the opening is 320 wide at the bottom.
    cairo_move_to(cr, 10, 0);
    cairo_line_to(cr, 10, h * 0.6);
    cairo_curve_to(cr, 10, h * 0.85, w * 0.4, h * 0.88, w / 2, h - 6);
    cairo_curve_to(cr, w * 0.6, h * 0.88, w - 10, h * 0.85, w - 10, h * 0.6);
    cairo_line_to(cr, w - 10, 0);
    cairo_line_to(cr, w - 60, 0);
    cairo_line_to(cr, w - 60, h * 0.58);
    cairo_curve_to(cr, w - 60, h * 0.78, w * 0.58, h * 0.8, w / 2, h - 70);
    cairo_curve_to(cr, w * 0.42, h * 0.8, 60, h * 0.78, 60, h * 0.58);
    cairo_line_to(cr, 60, 0);
    cairo_close_path(cr);
    fillGradient(cr, t.primary.lighter(0.2), h, t.primary.darker(0.1), 0, lw);
    // Nine flowers from 15 to 165 degrees follow an ellipse that lies 36 in from the sides, near
    // the middle of the 10 to 60 band.
    for (int i = 0; i < 9; ++i) {
        double a = rad(15 + i * 18.75);
        petalFlower(cr, w / 2 + std::cos(a) * (w / 2 - 36), h * 0.58 + std::sin(a) * (h * 0.4 - 36),
                    12, 6, t.flower, kGold, 1.5);
    }
}

// The bride's arches: images centred at x 676..689 whose arch opening is centred near x 525.
constexpr double kArchWidth = 440, kBrideArchLeft = 5;

// Paints one room piece to fill the canvas, taking its main colours from the theme. A kind without
// a case of its own is drawn as the curtain.
void decoration(Canvas& c, int kind, const Theme& t) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h(), lw = 3;
    switch (kind) {
        case kArch:
            arch(cr, w, h, t, lw);
            break;
        case kBrideArch:
            // The bride stands 100 further left on narrow screens than on wide ones: the arch
            // is drawn in the left part of a wider image, its opening between her two places.
            cairo_save(cr);
            // Puts the middle of the opening 5 + 220 = 225 units from the image's left edge,
            // whatever the image's width.
            cairo_translate(cr, kBrideArchLeft, 0);
            arch(cr, kArchWidth, h, t, lw);
            cairo_restore(cr);
            break;
        case kRug:
            ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
            fillOutline(cr, t.deep.lighter(0.2), lw);
            ellipse(cr, w / 2, h / 2, w / 2 - 26, h / 2 - 18);
            fillOutline(cr, t.primary, lw);
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            // Squashes the round mandala to the rug's proportions: on a 400 by 100 rug its radius
            // of 120 becomes 30 vertically. The surrounding save and restore confine the squash to
            // the mandala.
            cairo_scale(cr, 1, h / w);
            mandala(cr, 0, 0, w * 0.3, kGold, t.secondary, 3, 2);
            cairo_restore(cr);
            break;
        case kLamp:
            cairo_move_to(cr, w / 2, h);
            cairo_line_to(cr, w / 2, h * 0.7);
            strokeLine(cr, kGold.darker(0.3), 2);
            // The glow comes before the lantern's body, so the light spreads out from behind it.
            glow(cr, w / 2, h * 0.45, w * 0.6, hex(0xFFE08A), 0.6);
            roundRect(cr, w * 0.2, h * 0.25, w * 0.6, h * 0.45, w * 0.2);
            fillOutline(cr, t.accent, lw);
            roundRect(cr, w * 0.3, h * 0.32, w * 0.4, h * 0.3, w * 0.12);
            setColor(cr, hex(0xFFF0B0));
            cairo_fill(cr);
            teardrop(cr, w / 2, h * 0.16, h * 0.2, w * 0.2, -90);
            fillOutline(cr, kGold, 2);
            break;
        case kPlant:
            for (int i = 0; i < 7; ++i)
                leaf(cr, w / 2, h * 0.3, h * 0.55, 50 + i * 13.3, kLeaf.lighter(0.08 * (i % 3)),
                     lw);
            // The pot is drawn after the leaves to hide where they start, at 0.3h, just under its
            // rim at 0.32h.
            cairo_move_to(cr, w * 0.22, h * 0.32);
            cairo_line_to(cr, w * 0.3, 6);
            cairo_line_to(cr, w * 0.7, 6);
            cairo_line_to(cr, w * 0.78, h * 0.32);
            cairo_close_path(cr);
            fillOutline(cr, t.deep.lighter(0.3), lw);
            break;
        case kVase:
            cairo_move_to(cr, w * 0.3, h * 0.55);
            cairo_curve_to(cr, w * 0.05, h * 0.35, w * 0.25, 6, w / 2, 6);
            cairo_curve_to(cr, w * 0.75, 6, w * 0.95, h * 0.35, w * 0.7, h * 0.55);
            cairo_close_path(cr);
            fillOutline(cr, t.accent, lw);
            // Two full rows of three and a seventh rose alone at the left of a third row, since i
            // = 6 gives column 0 and row 2.
            for (int i = 0; i < 7; ++i)
                rose(cr, w * 0.22 + (i % 3) * w * 0.28, h * 0.62 + (i / 3) * h * 0.12, w * 0.13,
                     t.flower, 2);
            break;
        case kMirror:
            roundRect(cr, w * 0.42, 6, w * 0.16, h * 0.35, 6);
            fillOutline(cr, kGold, lw);
            // The frame's lower edge, at 0.28h, overlaps the top of the handle near 0.35h, so the
            // two join without a gap.
            ellipse(cr, w / 2, h * 0.62, w * 0.45, h * 0.34);
            fillOutline(cr, kGold, lw);
            ellipse(cr, w / 2, h * 0.62, w * 0.36, h * 0.27);
            fillGradient(cr, hex(0xEAF8FF), h * 0.9, hex(0xB9DDF0), h * 0.35, lw);
            cairo_move_to(cr, w * 0.35, h * 0.75);
            cairo_line_to(cr, w * 0.5, h * 0.5);
            strokeLine(cr, kWhite, 6, 0.7);
            break;
        case kWindow:
            roundRect(cr, 8, 8, w - 16, h - 16, w * 0.45);
            fillOutline(cr, t.deep.lighter(0.3), lw);
            roundRect(cr, 28, 28, w - 56, h - 56, w * 0.36);
            fillGradient(cr, hex(0xBFE8FF), h, hex(0x8FD0F0), 0, lw);
            // Both glazing bars are in one path, and the second move_to lifts the pen between
            // them, so a single stroke draws the cross over the glass.
            cairo_move_to(cr, w / 2, 28);
            cairo_line_to(cr, w / 2, h - 40);
            cairo_move_to(cr, 28, h * 0.45);
            cairo_line_to(cr, w - 28, h * 0.45);
            strokeLine(cr, t.deep.lighter(0.3), 6);
            break;
        default:  // curtain
            cairo_move_to(cr, 10, h);
            cairo_line_to(cr, w - 10, h);
            cairo_curve_to(cr, w - 40, h * 0.6, w * 0.4, h * 0.4, w * 0.45, 0);
            cairo_line_to(cr, 10, 0);
            cairo_close_path(cr);
            fillGradient(cr, t.primary.lighter(0.1), h, t.primary.darker(0.15), 0, lw);
            ellipse(cr, w * 0.3, h * 0.4, 30, 12);
            fillOutline(cr, kGold, 2);
            break;
    }
}

}  // namespace

// Draws the bare portrait that the layers go on. Jewels and headwear are switched off because
// separate layers supply them. v 0 includes the blouse; other values stop at the neck.
void drawMakeupBody(Canvas& c, int v, const Args&) {
    // Must come before any drawing, as the rest is in portrait coordinates. drawMakeupThumb passes
    // the same centre when it paints this picture; if the two differ, the face slips out from
    // under its makeup.
    c.placeAt(519.11, 342.76);
    cairo_t* cr = c.cr();
    shoulders(cr, v == 0);
    Person p = bride(kRed, kGold);
    p.jewels = false;
    p.headwear = 0;
    drawHead(cr, p, kFaceX, kFaceY, kFaceR, 5, false, false);
}

void drawMakeupUse(Canvas& c, int, const Args& n) {
    const MakeupLayer& layer = makeupLayer(n.a);
    c.placeAt(layer.centre.x, layer.centre.y);
    if (n.b != 0) layer.draw(c.cr(), palette(n.b), n.b);  // the bare state shows nothing
}

// Shows an item on the face by painting the body picture and then the layer's picture through the
// same view and margins, which keeps them aligned. n fills in the file name, so tool 6 with item 3
// is MVuse63.png.
void drawMakeupThumb(Canvas& c, int, const Args& n) {
    const MakeupLayer& layer = makeupLayer(n.a);
    // Inset so that the list, which sits to the right in its panel, keeps the card on screen.
    constexpr double kInset = 10;
    card(c, palette(n.b).lighter(0.2), 18, kInset);
    double m = 12 + kInset;
    paintPlaced(c, "MVbody.png", {}, 519.11, 342.76, layer.view, m, m, c.w() - 2 * m,
                c.h() - 2 * m);
    paintPlaced(c, "MVuse%d%d.png", n, layer.centre.x, layer.centre.y, layer.view, m, m,
                c.w() - 2 * m, c.h() - 2 * m);
}

void drawMakeupTool(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    // Drawn smaller than the image: the tool column sits 20 left of its panel's middle, and the
    // buttons must stay clear of the screen's left edge.
    constexpr double kShrink = 0.84;
    // Shrinks about the centre, not the corner: on a canvas 200 wide the edges come in to 16 and
    // 184. It precedes roundButton so that the disk and its icon shrink together.
    cairo_translate(cr, c.w() / 2, c.h() / 2);
    cairo_scale(cr, kShrink, kShrink);
    cairo_translate(cr, -c.w() / 2, -c.h() / 2);
    roundButton(c, palette(n.a));
    double cx = c.w() / 2, cy = c.h() / 2;
    switch (n.a) {
        case 1:  // comb
            roundRect(cr, cx - 34, cy + 4, 68, 18, 6);
            fillOutline(cr, kWhite, 2);
            for (int i = 0; i < 8; ++i) {
                roundRect(cr, cx - 32 + i * 9, cy - 24, 5, 30, 2);
                fillOutline(cr, kWhite, 1);
            }
            break;
        case 2:  // eyeshadow palette
            roundRect(cr, cx - 36, cy - 24, 72, 48, 10);
            fillOutline(cr, kWhite, 2);
            for (int i = 0; i < 6; ++i) {
                circle(cr, cx - 22 + (i % 3) * 22, cy - 10 + (i / 3) * 20, 8);
                // Sample pans in the colours of items 2 to 7.
                fillOutline(cr, palette(i + 2), 1.5);
            }
            break;
        case 3:
            bell(cr, cx, cy, 50, 2);
            break;
        // The liner and the lash tool share one pencil shape and differ only in the barrel's
        // colour.
        case 4:
        case 5:
            roundRect(cr, cx - 7, cy - 36, 14, 72, 6);
            fillOutline(cr, n.a == 4 ? hex(0x333333) : hex(0x6B3A22), 2);
            roundRect(cr, cx - 9, cy + 10, 18, 26, 6);
            fillOutline(cr, kGold, 2);
            break;
        case 6:
            roundRect(cr, cx - 14, cy - 36, 28, 40, 6);
            fillOutline(cr, kGold, 2);
            // The sides end at different heights, 26 and 36 above the centre, which gives the
            // lipstick its slanted tip.
            cairo_move_to(cr, cx - 11, cy + 4);
            cairo_line_to(cr, cx - 11, cy + 26);
            cairo_line_to(cr, cx + 11, cy + 36);
            cairo_line_to(cr, cx + 11, cy + 4);
            cairo_close_path(cr);
            fillOutline(cr, kRed, 2);
            break;
        case 7:
            roundRect(cr, cx - 5, cy - 36, 10, 50, 4);
            fillOutline(cr, hex(0xA9683C), 2);
            ellipse(cr, cx, cy + 24, 14, 20);
            fillOutline(cr, hex(0xFFB3C7), 2);
            break;
        case 8:
            beadString(cr, cx - 30, cy + 20, cx, cy - 40, cx + 30, cy + 20, 4, 9, kGold, 1);
            circle(cr, cx, cy - 14, 9);
            fillOutline(cr, kRed, 2);
            break;
        case 9:
            circle(cr, cx, cy, 16);
            fillOutline(cr, kRed, 2);
            break;
        // Tool 10, a small version of the nose ring with its gem at the bottom; as in nath(), a
        // darker and wider stroke beneath makes the rim.
        default:
            circle(cr, cx, cy, 24);
            strokeLine(cr, kGold.darker(0.2), 7);
            circle(cr, cx, cy, 24);
            strokeLine(cr, kGold, 4);
            circle(cr, cx, cy - 24, 7);
            fillOutline(cr, kRed, 1.5);
            break;
    }
}

// v 0: the tool column's panel, whose list sits 20 left of its middle: the frame covers the
// left 132 pixels. v 1: the item list's panel, whose list sits 26 right of its middle: the frame
// starts 44 pixels in. Either frame runs on past the screen edge it is glued to.
// The panels stand 1.4 (left) and 0.7 (right) units past the screen's edges: their rounded
// frames keep clear of that strip, whole on screen.
void drawMakeupPanel(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    const double x0 = v == 0 ? 3 : 44, x1 = v == 0 ? 132 : c.w() - 2;
    roundRect(cr, x0, 4, x1 - x0, c.h() - 8, 32);
    fillGradient(cr, hex(0xFFD1E1), c.h(), hex(0xF48FB1), 0, 5);
    // The gold line runs 12 inside the frame on all sides, so for v 0 it spans x 15 to 120.
    roundRect(cr, x0 + 12, 16, x1 - x0 - 24, c.h() - 32, 24);
    strokeLine(cr, kGold, 3);
}

void drawDressUse(Canvas& c, int, const Args& n) {
    c.placeAt(577, 327);
    cairo_t* cr = c.cr();
    // Item 0 is the plain cream outfit, whose colours are given here; brideDress is asked only for
    // other numbers.
    const outfit::Pair dress =
        n.a == 0 ? outfit::Pair{0xFFF1D6, 0xFFFAF0} : outfit::brideDress(n.a);
    Person p = bride(hex(dress.dress), hex(dress.drape));
    p.jewels = false;
    if (n.a == 0) p.trim = hex(0xE8C98A);
    Build b = dressBuild();
    drawLegs(cr, p, b, 3);
    drawTorso(cr, p, b, 3);
    drawArm(cr, p, b, true, 3);
    drawArm(cr, p, b, false, 3);
}

void drawDressThumb(Canvas& c, int, const Args& n) {
    // Item 0 gets the same beige as that outfit's trim instead of a palette colour.
    thumbnail(c, "DressUse%d.png", n, {}, n.a == 0 ? hex(0xE8C98A) : palette(n.a));
}

void drawDressTool(Canvas& c, int, const Args&) {
    roundButton(c, hex(0xEC5A8E));
    paintImage(c, "DressUse%d.png", {3, 0, 0}, {}, 18, 14, c.w() - 36, c.h() - 28);
}

void drawDressPanel(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    roundRect(cr, 4, 4, c.w() - 8, c.h() - 8, 36);
    fillGradient(cr, hex(0xFFE3EE), c.h(), hex(0xF9A8C6), 0, 5);
    roundRect(cr, 18, 18, c.w() - 36, c.h() - 36, 28);
    strokeLine(cr, kGold, 3);
    // i % 2 picks right or left and i / 2 top or bottom, so each corner gets one paisley, turned a
    // further 90 degrees each time.
    for (int i = 0; i < 4; ++i)
        paisley(cr, i % 2 ? c.w() - 36 : 36, i / 2 ? c.h() - 40 : 40, 30, i * 90.0, hex(0xFFF0F6),
                hex(0xB3134F), 1.5);
}

void drawDecoration(Canvas& c, int v, const Args&) {
    // v packs two digits, the kind in the tens and the theme in the units: 47 is kind 4 in theme
    // 7.
    decoration(c, v / 10, theme(v % 10));
}

void drawGroomFace(Canvas& c, int, const Args&) {
    c.placeAt(478, 632);
    cairo_t* cr = c.cr();
    // The neck reaches from y = 555, below the shoulder line at 578, up to 615, behind the chin at
    // 588.6. It is drawn before the head so that the chin covers its upper end.
    cairo_rectangle(cr, kGroomX - 14, 555, 28, 60);
    fillOutline(cr, kSkin, 3);
    Person p = groom(kRed, kGold);
    // Turbans are items of their own, so the face is left bare-headed.
    p.headwear = 0;
    drawHead(cr, p, kGroomX, kGroomY, kGroomR, 3);
}

void drawGroomUse(Canvas& c, int, const Args& n) {
    // Indexed by category 1..3; entry 0 only fills the unused place. The thumbnail and tool
    // functions repeat these centres, and all three tables have to agree for the pictures to line
    // up.
    static constexpr Pt kCentres[4] = {{0, 0}, {474, 347}, {478, 536}, {478, 702}};
    c.placeAt(kCentres[n.a].x, kCentres[n.a].y);
    groomItem(c.cr(), n.a, n.b);
}

void drawGroomThumb(Canvas& c, int, const Args& n) {
    static constexpr Pt kCentres[4] = {{0, 0}, {474, 347}, {478, 536}, {478, 702}};
    static constexpr DesignRect kViews[4] = {
        {0, 0, 0, 0}, {280, 60, 670, 640}, {390, 440, 560, 600}, {380, 600, 580, 790}};
    card(c, palette(n.b));
    double m = 10;
    // Necklaces and turbans are shown on the groom's face picture; the coat is shown by itself.
    if (n.a != 1)
        paintPlaced(c, "BDface.png", {}, 478, 632, kViews[n.a], m, m, c.w() - 2 * m, c.h() - 2 * m);
    paintPlaced(c, "BDuse%d%d.png", n, kCentres[n.a].x, kCentres[n.a].y, kViews[n.a], m, m,
                c.w() - 2 * m, c.h() - 2 * m);
}

void drawGroomTool(Canvas& c, int, const Args& n) {
    roundButton(c, n.a == 1 ? hex(0x2F7BD8) : n.a == 2 ? hex(0xF2B705) : hex(0xE53945));
    static constexpr Pt kCentres[4] = {{0, 0}, {474, 347}, {478, 536}, {478, 702}};
    // For necklaces and turbans these views are tighter than the thumbnail's, so the item looks
    // larger on its button.
    static constexpr DesignRect kViews[4] = {
        {0, 0, 0, 0}, {280, 60, 670, 640}, {400, 450, 550, 590}, {400, 620, 560, 780}};
    // The button always shows item 2 of its category, whatever the groom is wearing.
    paintPlaced(c, "BDuse%d%d.png", {n.a, 2, 0}, kCentres[n.a].x, kCentres[n.a].y, kViews[n.a], 16,
                16, c.w() - 32, c.h() - 32);
}

}  // namespace art

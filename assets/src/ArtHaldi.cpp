// Haldi art: the four haldi sets, the bowl and its tools, the bride (plain and haldi-covered) with
// her flower jewellery. Scene pieces are drawn in design space so layers line up exactly.
#include <cmath>

#include "ArtKit.h"
#include "Figures.h"

namespace art {

namespace {

constexpr Rgb kBrass = hex(0xE0A93B);
constexpr Rgb kCopper = hex(0xB5562A);
constexpr Rgb kWood = hex(0xA9683C);
constexpr Rgb kJugBlue = hex(0x1E6FB8);  // deep, so that it reads against the light tray

// The haldi bride, in design space: head (510, 591.5) radius 58.3 (its eyes at (510, 609) carry
// the blink sprite), elbows out, hands at the hips (452, 292) / (565, 290), feet at 460 / 557.
constexpr double kHeadX = 510, kHeadY = 591.5, kHeadR = 58.3;

// Both bride variants are built from these numbers, so the pasted and the plain one share one
// outline. haldiUse places its jewellery with literals read off the same pose: moving a hand,
// elbow or foot here means moving the flower rings there too.
Build haldiBuild() {
    Build b;
    b.cx = 510;
    b.headY = kHeadY;
    b.headR = kHeadR;
    b.shoulderY = 498;
    b.shoulderW = 52;
    b.waistY = 360;
    b.waistW = 40;
    b.hemY = 205;
    b.hemW = 70;
    b.footY = 48;
    b.armW = 26;
    b.shoulderL = {466, 490};
    b.elbowL = {421, 405};
    b.handL = {452, 292};
    b.shoulderR = {554, 490};
    b.elbowR = {602, 410};
    b.handR = {565, 290};
    return b;
}

// Paints back to front: legs, torso, arms, head, then the paste patches if covered. It assumes
// that the caller has already put the canvas in design space with placeAt.
void haldiBride(cairo_t* cr, bool covered) {
    Person p = bride(hex(0xFFD23F), hex(0xFFF3B0));
    p.top = hex(0xFFD23F);
    p.trim = hex(0xF7931E);
    p.drape = hex(0xFFE98A);
    p.headwear = 3;
    p.jewels = false;
    p.legs = true;
    if (covered) p.skin = kSkin.mix(kHaldi, 0.55);
    Build b = haldiBuild();
    double lw = 3;
    // Legs in white churidar with bare feet.
    Rgb leg = covered ? hex(0xFFF6D0).mix(kHaldi, 0.35) : hex(0xFFF6E8);
    // side is -1 for the left leg and 1 for the right: the hips come out at x 486 and 534, and the
    // feet are pushed 8 outwards to 452 and 565. The legs start at y 320, well above the hem at
    // 205, so they have to be drawn before the torso.
    for (int side = -1; side <= 1; side += 2) {
        double hipX = 510 + side * 24, footX = side < 0 ? 460 : 557;
        cairo_move_to(cr, hipX - 17, 320);
        cairo_line_to(cr, footX - 15, 70);
        cairo_line_to(cr, footX + 15, 70);
        cairo_line_to(cr, hipX + 17, 320);
        cairo_close_path(cr);
        fillOutline(cr, leg, lw);
        ellipse(cr, footX + side * 8, 54, 26, 13);
        fillOutline(cr, p.skin, lw);
    }
    drawTorso(cr, p, b, lw);
    // The arms get a copy with legs switched off; p itself keeps them on for the torso and the
    // head.
    Person armP = p;
    armP.legs = false;
    drawArm(cr, armP, b, true, lw);
    drawArm(cr, armP, b, false, lw);
    drawHead(cr, p, kHeadX, kHeadY, kHeadR, lw);
    if (covered) {
        // Thick patches of paste over the face, arms and feet.
        const Pt blobs[] = {{490, 628}, {532, 630}, {512, 600}, {497, 556}, {528, 552}, {547, 585},
                            {424, 400}, {431, 350}, {446, 300}, {600, 405}, {594, 360}, {572, 300},
                            {458, 130}, {462, 85},  {556, 130}, {559, 85},  {470, 62},  {550, 60}};
        // The radii cycle through 16, 19, 22 across and 11, 14 upright, so a size comes back only
        // after six patches. Patches near a limb's edge can spill past it, and drawHaldiGirl masks
        // that spill away.
        for (size_t i = 0; i < std::size(blobs); ++i) {
            ellipse(cr, blobs[i].x, blobs[i].y, 16.0 + static_cast<double>(i % 3) * 3,
                    11.0 + static_cast<double>(i % 2) * 3);
            setColor(cr, hex(0xF5B800), 0.75);
            cairo_fill(cr);
        }
    }
}

// Items count from 1: item 1 takes the first colour and item 10 the last. Callers also pass item +
// 1, which wraps, so 11 gives the first colour again. The + 10 keeps the index from going negative
// for items down to -9.
Rgb flowerColour(int item) {
    constexpr Rgb kColours[10] = {hex(0xF7931E), hex(0xFFD23F), hex(0xFFFFFF), hex(0xF0437A),
                                  hex(0xE53945), hex(0xB267E6), hex(0xFFB3C7), hex(0xF8A21B),
                                  hex(0x23C4B6), hex(0xFFE27A)};
    return kColours[(item - 1 + 10) % 10];
}

// Spaces n flowers evenly round an ellipse, starting at its right end; later flowers overlap
// earlier ones. Items divisible by 3 (3, 6, 9) get marigolds and the others five-petalled flowers.
// An n of zero draws nothing.
void flowerRing(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double fr, int item,
                double lw) {
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
        if (item % 3 == 0)
            marigold(cr, x, y, fr, flowerColour(item), lw);
        else
            petalFlower(cr, x, y, fr, 5, flowerColour(item), kGold, lw);
        // Flowers 1, 4, 7 and so on carry a leaf, turned 90 degrees from their direction so that
        // it follows the ring. A ring of 7 gets two leaves, a ring of 8 or 9 gets three.
        if (i % 3 == 1) leaf(cr, x, y, fr * 1.4, 360.0 * i / n + 90, kLeaf, lw * 0.7);
    }
}

// Draws one jewellery item over the bride in her own design coordinates: category 4 for the head
// and forearms, 5 for the hands, anything else for the ankles. drawHaldUse sets the placement
// first.
void haldiUse(cairo_t* cr, int cat, int item) {
    double lw = 1.6;
    if (cat == 4) {
        // Flower crown over the head, flower earrings, armlets on the forearms.
        for (int i = 0; i <= 8; ++i) {
            // Nine flowers run from 20 to 160 degrees in steps of 17.5. The middle one, i = 4,
            // sits at 90 degrees, at about (510, 661), just above the top of the head.
            double a = rad(20 + 140.0 * i / 8);
            double x = kHeadX + std::cos(a) * kHeadR * 1.05,
                   y = kHeadY + 8 + std::sin(a) * kHeadR * 1.05;
            petalFlower(cr, x, y, 10 + (i % 2) * 2, 6, flowerColour(item + i % 2), kGold, lw);
        }
        for (int side = -1; side <= 1; side += 2) {
            // Each earring is a column of three flowers beside the head, going down from y 571.5
            // in steps of 13.
            for (int k = 0; k < 3; ++k)
                petalFlower(cr, kHeadX + side * kHeadR * 0.96, kHeadY - 20 - k * 13, 7, 5,
                            flowerColour(item), kGold, lw);
            // These points lie close to the line from elbow to hand at y 340; on the left that
            // line passes x 439 there.
            double ax = side < 0 ? 437 : 583, ay = 340;
            flowerRing(cr, ax, ay, 16, 6, 7, 7, item, lw);
        }
    } else if (cat == 5) {
        for (int side = -1; side <= 1; side += 2) {
            double hx = side < 0 ? 452 : 565, hy = 302;
            // The ring is centred 10 to 12 above the hand points of haldiBuild, so it goes round
            // the wrist.
            flowerRing(cr, hx, hy, 18, 7, 8, 7.5, item, lw);
            for (int k = 0; k < 3; ++k) {
                // Three stems hang from the ring over the hand, spreading from 8 apart to 10
                // apart. Their ends drop to y 268, 264 and 260, and each flower is centred 4 below
                // its stem's end. The flowers take the next item's colour to stand out from the
                // ring.
                cairo_move_to(cr, hx + (k - 1) * 8, hy - 4);
                cairo_line_to(cr, hx + (k - 1) * 10, hy - 34 - k * 4);
                strokeLine(cr, kLeaf.darker(0.2), 1.5);
                petalFlower(cr, hx + (k - 1) * 10, hy - 38 - k * 4, 6, 5, flowerColour(item + 1),
                            kGold, 1);
            }
        }
    } else {
        for (int side = -1; side <= 1; side += 2) {
            // The middle of each leg at y 84, on its slant from hip to foot: about 461.5 on the
            // left and 555.7 on the right.
            double fx = side < 0 ? 462 : 556;
            flowerRing(cr, fx, 84, 20, 7, 9, 7, item, lw);
        }
    }
}

// A rangoli lying on the floor in the set's colours.
void rangoli(Canvas& c, const Theme& t) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h();
    ellipse(cr, w / 2, h / 2, w * 0.42, h * 0.42);
    setColor(cr, kWhite, 0.9);
    cairo_fill(cr);
    // The mandala is drawn round and squashed to 0.3 of its height, so that it seems to lie flat.
    // Its half height becomes 0.114 of the width, which stays on the white disc while the canvas
    // is at least about 0.27 as high as wide. The restore matters to callers that go on drawing,
    // such as drawHaldiLotusRangoli.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, 0.3);
    mandala(cr, 0, 0, w * 0.38, t.primary, t.secondary, 4, 3);
    cairo_restore(cr);
}

}  // namespace

void drawHaldiBackWall(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h();
    // Three arches.
    cairo_rectangle(cr, 0, 0, w, h);
    fillGradient(cr, hex(0xFFF1C9), h, hex(0xFFD98A), 0);
    for (int i = 0; i < 3; ++i) {
        // The centres are 200, 512 and 824, symmetrical about 512, so the spacing is meant for a
        // canvas 1024 wide and doesn't follow w.
        double cx = 200 + i * 312.0;
        cairo_move_to(cr, cx - 110, 0);
        cairo_line_to(cr, cx - 110, 230);
        // The last control point lies straight below the tip at (cx, 380), so both sides arrive
        // vertically and meet in a point.
        cairo_curve_to(cr, cx - 110, 330, cx, 360, cx, 380);
        cairo_curve_to(cr, cx, 360, cx + 110, 330, cx + 110, 230);
        cairo_line_to(cr, cx + 110, 0);
        cairo_close_path(cr);
        fillGradient(cr, hex(0xFFE39A), 380, hex(0xF9C45C), 0, 4);
        mandala(cr, cx, 200, 70, hex(0xF7931E), hex(0xFFF1C9), 2, 2);
    }
}

void drawHaldiDrapes(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h();
    // The valance, then a drape on either side.
    for (int i = 0; i < 8; ++i) {
        // Eight swags of 128 cover 1024. With both control points 120 below the top, each one
        // hangs three quarters of that, 90, at its lowest.
        double x = i * 128.0;
        cairo_move_to(cr, x, h);
        cairo_curve_to(cr, x + 30, h - 120, x + 98, h - 120, x + 128, h);
        cairo_close_path(cr);
        fillOutline(cr, i % 2 ? kMarigold : hex(0xFFD23F), 3);
    }
    // s mirrors the drape: 1 on the left edge, -1 on the right, so offsets always point inwards.
    // The cloth is 150 wide at the top and narrows to 20 at the floor. Drawn after the valance, it
    // covers the outer swags.
    for (int side = 0; side < 2; ++side) {
        double x = side ? w : 0, s = side ? -1 : 1;
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + s * 150, h);
        cairo_curve_to(cr, x + s * 120, h - 150, x + s * 40, h - 300, x + s * 20, 0);
        cairo_line_to(cr, x, 0);
        cairo_close_path(cr);
        fillGradient(cr, hex(0xF7931E), h, hex(0xE8356F), 0, 3);
    }
    // Twelve strings of five flowers, from x 60 to 962, drawn last so that they hang in front of
    // both the valance and the drapes.
    for (int i = 0; i < 12; ++i)
        for (int k = 0; k < 5; ++k)
            marigold(cr, 60 + i * 82.0, h - 20 - k * 22, 10, k % 2 ? kHaldi : kMarigold, 1.2);
}

void drawHaldiFloor(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h();
    cairo_rectangle(cr, 0, 0, w, h);
    fillGradient(cr, hex(0xE7A65A), h, hex(0xC47A35), 0);
    // The floor lines are 110 apart at the far edge and 260 apart at the near one, which gives the
    // perspective. Only i = 4 is vertical, at x 512; the outermost start at x 72 and run off the
    // canvas to -528.
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, 512 + (i - 4) * 110, h);
        cairo_line_to(cr, 512 + (i - 4) * 260, 0);
        strokeLine(cr, hex(0xA8612A), 2, 0.4);
    }
    // Painted after the lines, so their far ends disappear under this strip.
    cairo_rectangle(cr, 0, h - 12, w, 12);
    setColor(cr, hex(0x9C3A12));
    cairo_fill(cr);
}

void drawHaldiFlowerBorder(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h();
    // On a skirting ledge that closes the gap between wall and floor.
    cairo_rectangle(cr, 0, 8, w, 70);
    fillGradient(cr, hex(0xE39B4E), 78, hex(0xB8692C), 8);
    // The gold strip covers y 74 to 80 and so hides the ledge's upper edge at 78.
    cairo_rectangle(cr, 0, 74, w, 6);
    setColor(cr, kGold);
    cairo_fill(cr);
    for (int i = 0; i < 22; ++i) {
        // The flowers follow the canvas height while the ledge has fixed heights, so a change of
        // image height shifts one against the other.
        marigold(cr, 24 + i * 47.0, h * 0.5, 20, i % 2 ? kMarigold : kHaldi, 2);
        leaf(cr, 46 + i * 47.0, h * 0.5 - 8, 22, -40, kLeaf, 1.5);
    }
}

void drawHaldiChowki(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    roundRect(cr, 20, 60, 280, 40, 8);
    fillOutline(cr, kWood, 3);
    // The legs reach up to y 65, 5 into the seat that starts at 60, so no gap shows. Both stand 20
    // in from the seat's ends.
    for (int k = 0; k < 2; ++k) {
        roundRect(cr, 40 + k * 210, 10, 30, 55, 6);
        fillOutline(cr, kWood.darker(0.1), 3);
    }
    for (int i = 0; i < 7; ++i) petalFlower(cr, 40 + i * 40.0, 80, 9, 5, kMarigold, kGold, 1.2);
}

void drawHaldiBananaPlant(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // In a kalash.
    for (int i = 0; i < 5; ++i)
        leaf(cr, 85, 110, 170, 60 + i * 15, kLeaf.lighter(0.1 * (i % 2)), 3);
    // The pot comes after the five leaves, which share the point (85, 110), so that it covers
    // where they meet. The ellipse on top then forms its rim.
    cairo_move_to(cr, 40, 110);
    cairo_curve_to(cr, 20, 60, 40, 10, 85, 10);
    cairo_curve_to(cr, 130, 10, 150, 60, 130, 110);
    cairo_close_path(cr);
    fillOutline(cr, kBrass, 3);
    ellipse(cr, 85, 112, 48, 10);
    fillOutline(cr, kBrass.lighter(0.2), 3);
    marigold(cr, 85, 60, 14, kMarigold, 1.5);
}

void drawHaldiRangoli(Canvas& c, int, const Args&) {
    rangoli(c, theme(1));
}

void drawHaldiDiyaRow(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // Diyas and marigold heaps in turn.
    for (int i = 0; i < 9; ++i) {
        // Even places hold diyas, at x 60, 240 and on to 780. Odd ones hold three marigolds with
        // the middle one raised by 14: for i = 1 they are at (140, 30), (160, 44) and (180, 30).
        if (i % 2 == 0)
            diya(cr, 60 + i * 90.0, 24, 40, hex(0xC8622E), 2);
        else {
            for (int k = 0; k < 3; ++k)
                marigold(cr, 50 + i * 90.0 + k * 20, 30 + (k == 1) * 14, 14, kMarigold, 1.5);
        }
    }
}

void drawHaldiCourtyard(Canvas& c, int, const Args&) {
    // Theme 2 also colours the petal rangoli, the urn, the lantern and the pillar, so these pieces
    // change together.
    room(c, theme(2), RoomStyle::Courtyard);
}

void drawHaldiPetalRangoli(Canvas& c, int, const Args&) {
    rangoli(c, theme(2));
}

void drawHaldiFlowerUrn(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    const Theme& t = theme(2);
    cairo_move_to(cr, 40, 130);
    cairo_curve_to(cr, 10, 80, 50, 10, 80, 10);
    cairo_curve_to(cr, 110, 10, 150, 80, 120, 130);
    cairo_close_path(cr);
    fillOutline(cr, t.deep.lighter(0.2), 3);
    // i % 3 picks the column and i / 3 the row: i = 7 lands at (80, 226). The lowest row, at y 150
    // with size 20, just reaches the urn's rim at 130. The leaves come last and lie over the
    // roses.
    for (int i = 0; i < 9; ++i)
        rose(cr, 40 + (i % 3) * 40.0, 150 + (i / 3) * 38.0, 20, t.flower, 2);
    for (int i = 0; i < 4; ++i) leaf(cr, 80, 140, 60, 30 + i * 40, kLeaf, 2);
}

void drawHaldiLantern(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    const Theme& t = theme(2);
    // The cord is measured from the top of the canvas and the lantern from the bottom, so a taller
    // image only lengthens the cord.
    cairo_move_to(cr, 55, c.h());
    cairo_line_to(cr, 55, 170);
    strokeLine(cr, kGold.darker(0.3), 2);
    // The glow goes under the body, so it shows as a halo around it.
    glow(cr, 55, 110, 60, hex(0xFFE08A), 0.6);
    roundRect(cr, 25, 60, 60, 100, 24);
    fillOutline(cr, t.primary, 3);
    roundRect(cr, 37, 75, 36, 70, 16);
    setColor(cr, hex(0xFFF0B0));
    cairo_fill(cr);
    teardrop(cr, 55, 40, 40, 20, -90);
    fillOutline(cr, kGold, 2);
}

void drawHaldiPillar(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    const Theme& t = theme(2);
    double h = c.h();
    // A draped pillar.
    roundRect(cr, 60, 0, 80, h, 12);
    fillGradient(cr, hex(0xFFF6E8), h, hex(0xF3DCC8), 0, 3);
    // The cloth hangs from the canvas top, with its lowest point at h - 320, while the roses climb
    // from y 40 to 220 whatever the height. Slightly transparent, it lets the pillar show through.
    cairo_move_to(cr, 30, h);
    cairo_curve_to(cr, 100, h - 140, 170, h - 200, 180, h - 320);
    cairo_curve_to(cr, 150, h - 220, 70, h - 160, 30, h - 60);
    cairo_close_path(cr);
    fillOutline(cr, t.primary, 3, 0.9);
    for (int i = 0; i < 6; ++i) rose(cr, 100, 40 + i * 36.0, 16, t.flower, 1.5);
}

void drawHaldiTerrace(Canvas& c, int, const Args&) {
    room(c, theme(3), RoomStyle::LagoonTerrace);
}

void drawHaldiFlowerStand(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    const Theme& t = theme(3);
    roundRect(cr, 88, 0, 24, 230, 8);
    fillOutline(cr, kGold, 3);
    ellipse(cr, 100, 10, 60, 12);
    fillOutline(cr, kGold, 3);
    // Twelve lotuses, 30 degrees apart, on an oval of 55 by 45 around (100, 280), above the top of
    // the pole at 230.
    for (int i = 0; i < 12; ++i) {
        double a = rad(i * 30);
        lotus(cr, 100 + std::cos(a) * 55, 280 + std::sin(a) * 45, 22, t.flower, 2);
    }
    // The angles go from 200 to 340 degrees, so the leaves point downwards, over the lower flowers
    // and the top of the pole.
    for (int i = 0; i < 6; ++i) leaf(cr, 100, 250, 60, 200 + i * 28, kLeaf, 2);
}

void drawHaldiLotusRangoli(Canvas& c, int, const Args&) {
    const Theme& t = theme(3);
    rangoli(c, t);
    // Placed in plain canvas coordinates, which works because rangoli restores the matrix after
    // squashing its mandala.
    lotus(c.cr(), c.w() / 2, c.h() * 0.55, 30, t.flower, 2);
}

void drawHaldiPalaceHall(Canvas& c, int, const Args&) {
    room(c, theme(4), RoomStyle::PalaceHall);
}

void drawHaldiDiyaRangoli(Canvas& c, int, const Args&) {
    rangoli(c, theme(4));
    for (int i = 0; i < 6; ++i) diya(c.cr(), 120 + i * 132.0, 30, 34, kBrass, 2);
}

void drawHaldiMPanel(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // A light tray: the brass bowl, the jug and the wooden spoon stand out on it, and a dimmed
    // one plainly shows the tray through.
    roundRect(cr, 6, 6, c.w() - 12, c.h() - 12, 40);
    fillGradient(cr, hex(0xFFF4D6), c.h(), hex(0xF6D98F), 0, 5);
    roundRect(cr, 22, 22, c.w() - 44, c.h() - 44, 28);
    strokeLine(cr, kWood, 3);
    // The centres 143, 430 and 717 are symmetrical about 430, so the row is in the middle of a
    // panel 860 wide.
    for (int i = 0; i < 3; ++i)
        mandala(cr, 143 + i * 287.0, c.h() / 2.0, 50, kWood.lighter(0.3), hex(0xFFF4D6), 1.5, 2);
}

// Variant 0 is the bowl's dark inside and any other its front wall. Both use the same mouth centre
// and radii, so the two images fit exactly and whatever is layered between them appears to be in
// the bowl.
void drawHaldiBowl(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    // The two images differ in their centres; placeAt lets both be drawn with the same design
    // coordinates.
    c.placeAt(v == 0 ? 512 : 510, v == 0 ? 384 : 386);
    double cx = 512, mouthY = 478, rx = 210, ry = 48;
    if (v == 0) {
        shadow(cr, cx, 245, 220, 30);
        ellipse(cr, cx, mouthY, rx, ry);
        fillGradient(cr, kBrass.darker(0.35), mouthY + ry, kBrass.darker(0.1), mouthY - ry, 4);
    } else {
        cairo_move_to(cr, cx - rx, mouthY);
        cairo_curve_to(cr, cx - rx, mouthY - 180, cx - 90, 250, cx, 250);
        cairo_curve_to(cr, cx + 90, 250, cx + rx, mouthY - 180, cx + rx, mouthY);
        // The near lip: with controls 57.6 below the mouth it dips about 43 in the middle. The rim
        // stroke further down, 12 wide and centred 48 below, covers this edge.
        cairo_curve_to(cr, cx + rx * 0.6, mouthY - ry * 1.2, cx - rx * 0.6, mouthY - ry * 1.2,
                       cx - rx, mouthY);
        cairo_close_path(cr);
        fillGradient(cr, kBrass.lighter(0.2), mouthY, kBrass.darker(0.15), 250, 4);
        for (int i = 0; i < 7; ++i) {
            double x = cx - 150 + i * 50.0;
            // The flowers form a low arc: the middle one is at y 360 and the two end ones at 324.
            petalFlower(cr, x, 360 - std::fabs(i - 3) * 12, 14, 6, hex(0xE53945), kGold, 1.5);
        }
        ellipse(cr, cx - 110, 380, 22, 60);
        setColor(cr, kWhite, 0.3);
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        // The scale applies only while the path is built. Restoring before the stroke keeps the
        // rim 12 wide all round; stroked under the scale, it would be thinned to about a quarter
        // at the front.
        cairo_save(cr);
        cairo_translate(cr, cx, mouthY);
        cairo_scale(cr, 1, ry / rx);
        // Going from 0 to pi in the negative direction passes through -90 degrees, which in this
        // y-up frame is the near, lower half of the mouth.
        cairo_arc_negative(cr, 0, 0, rx, 0, kPi);
        cairo_restore(cr);
        strokeLine(cr, kBrass.lighter(0.35), 12);
        ellipse(cr, cx, 238, 70, 14);
        fillOutline(cr, kBrass.darker(0.1), 3);
    }
}

// Variant 1 is a heap of dry powder and any other the flat, mixed paste. Both are placed at the
// same centre, so one image can replace the other without a shift.
void drawHaldiBowlContent(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    c.placeAt(517, 477);
    if (v == 1) {
        cairo_move_to(cr, 380, 462);
        cairo_curve_to(cr, 430, 530, 600, 530, 655, 462);
        cairo_curve_to(cr, 600, 440, 430, 440, 380, 462);
        cairo_close_path(cr);
        fillGradient(cr, hex(0xFFD23F), 525, hex(0xF2A516), 440, 3);
        // The remainders scatter the grains without random numbers, so the image comes out the
        // same each time: i = 6 gives (442, 503). All the circles go into one path and are filled
        // once, so overlaps don't get denser.
        for (int i = 0; i < 14; ++i) circle(cr, 420 + (i * 37) % 200, 465 + (i * 13) % 40, 3);
        setColor(cr, hex(0xFFF0A0), 0.8);
        cairo_fill(cr);
    } else {
        ellipse(cr, 517, 468, 180, 38);
        fillGradient(cr, hex(0xFFC933), 506, hex(0xF0A500), 430, 3);
        // Stirring marks with radii 40, 85 and 130. Flattened by 0.22, the largest drops 28.6
        // below the centre, inside the paste's half height of 38. As with the rim, the matrix is
        // restored before the stroke so that the line keeps an even width.
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 517, 468);
            cairo_scale(cr, 1, 0.22);
            cairo_arc(cr, 0, 0, 40 + i * 45, rad(200), rad(340));
            cairo_restore(cr);
            strokeLine(cr, hex(0xFFE680), 3, 0.8);
        }
    }
}

namespace {

void powderBowl(cairo_t* cr, double cx, double cy, double s, double lw) {
    // A copper bowl: deep enough to read against the light tray, dimmed or not.
    ellipse(cr, cx, cy + s * 0.12, s * 0.5, s * 0.14);
    fillOutline(cr, kCopper.lighter(0.2), lw);
    // The heap is drawn before the front wall, which then hides its foot. Its peak is at 0.355 s
    // above cy: with s = 136, about 48 up.
    cairo_move_to(cr, cx - s * 0.28, cy + s * 0.16);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.42, cx + s * 0.2, cy + s * 0.42, cx + s * 0.28,
                   cy + s * 0.16);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xFFD23F), lw);
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.12);
    cairo_curve_to(cr, cx - s * 0.48, cy - s * 0.3, cx + s * 0.48, cy - s * 0.3, cx + s * 0.5,
                   cy + s * 0.12);
    cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.02, cx - s * 0.3, cy + s * 0.02, cx - s * 0.5,
                   cy + s * 0.12);
    cairo_close_path(cr);
    fillGradient(cr, kCopper.lighter(0.1), cy + s * 0.1, kCopper.darker(0.2), cy - s * 0.25, lw);
    petalFlower(cr, cx, cy - s * 0.08, s * 0.1, 6, kGold, hex(0xE53945), lw * 0.5);
}

// All measures are fractions of s around (cx, cy), so callers can move, turn and resize the jug
// freely. The spout and handle come first because the body has to cover their inner ends.
void jug(cairo_t* cr, double cx, double cy, double s, Rgb body, double lw) {
    // Upright jug, spout on the upper left.
    cairo_move_to(cr, cx - s * 0.26, cy + s * 0.38);
    cairo_line_to(cr, cx - s * 0.48, cy + s * 0.5);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.46);
    cairo_close_path(cr);
    fillOutline(cr, body, lw);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * 0.3, cy + s * 0.05, s * 0.18, rad(-80), rad(80));
    // The handle is stroked twice: the dark, wider line leaves an edge of 0.8 lw on either side of
    // the body-coloured one.
    strokeLine(cr, body.darker(0.42), lw * 4);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * 0.3, cy + s * 0.05, s * 0.18, rad(-80), rad(80));
    strokeLine(cr, body, lw * 2.4);
    cairo_move_to(cr, cx - s * 0.22, cy + s * 0.48);
    cairo_line_to(cr, cx + s * 0.22, cy + s * 0.48);
    cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.3, cx + s * 0.38, cy + s * 0.1, cx + s * 0.34,
                   cy - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.45, cx - s * 0.3, cy - s * 0.45, cx - s * 0.34,
                   cy - s * 0.2);
    cairo_curve_to(cr, cx - s * 0.38, cy + s * 0.1, cx - s * 0.2, cy + s * 0.3, cx - s * 0.22,
                   cy + s * 0.48);
    cairo_close_path(cr);
    fillGradient(cr, body.lighter(0.2), cy + s * 0.48, body.darker(0.15), cy - s * 0.4, lw);
    cairo_move_to(cr, cx - s * 0.33, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.33, cy - s * 0.05);
    strokeLine(cr, kGold, lw * 2);
    for (int i = 0; i < 3; ++i)
        sparkle(cr, cx - s * 0.15 + i * s * 0.15, cy + s * 0.15, s * 0.05, kWhite, 0.8);
}

void spoon(cairo_t* cr, double cx, double cy, double len, double lw) {
    roundRect(cr, cx - len * 0.06, cy - len * 0.2, len * 0.12, len * 0.68, len * 0.05);
    fillOutline(cr, kWood, lw);
    ellipse(cr, cx, cy - len * 0.32, len * 0.16, len * 0.2);
    fillOutline(cr, kWood.lighter(0.1), lw);
    ellipse(cr, cx, cy - len * 0.3, len * 0.1, len * 0.13);
    setColor(cr, kWood.darker(0.15));
    cairo_fill(cr);
}

}  // namespace

// The tools stay inside their images, and the spoon (turned -60 deg at 0.85 on the panel) clear
// of the screen's left edge.
void drawHaldiPowderTool(Canvas& c, int, const Args&) {
    // The bowl is as wide as its size argument, so it spans x 7 to 143.
    powderBowl(c.cr(), 75, 90, 136, 3);
}

void drawHaldiJugTool(Canvas& c, int, const Args&) {
    // The spout reaches 0.48 of the size to the left and the handle's curve as far to the right: x
    // 7.8 to 142.2, before line widths.
    jug(c.cr(), 75, 105, 140, kJugBlue, 3);
}

void drawHaldiSpoonTool(Canvas& c, int, const Args&) {
    spoon(c.cr(), 40, 108, 150, 3);
}

// Tipped to the lower left so the powder falls from (585, 555).
void drawHaldiPowderPouring(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 110, 110);
    // In the y-up frame a positive angle turns anticlockwise, so the mouth tips to the left. The
    // left lip ends up near (50, 47) in the image.
    cairo_rotate(cr, rad(60));
    powderBowl(cr, 0, 0, 170, 3);
    cairo_restore(cr);
}

// Spout at design (580, 556): image left edge + 16, centre height - 10.
void drawHaldiJugPouring(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 140, 118);
    // The spout tip, at (-96, 100) before the turn, comes to about 9 below the jug's origin.
    // Changing the angle or the size moves the spout away from the point where the pour should
    // start.
    cairo_rotate(cr, rad(50));
    jug(cr, 0, 0, 200, kJugBlue, 3);
    cairo_restore(cr);
}

void drawHaldiSpoonInBowl(Canvas& c, int, const Args&) {
    spoon(c.cr(), 40, 130, 250, 3);
}

void drawHaldiPowderFrame(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    // The frame number in the image name starts at 11, so the first frame gives f = 0.
    int f = n.a - 11;
    for (int i = 0; i < 26; ++i) {
        // Each frame lowers a grain by 6 and wraps it from the bottom back to the top of the 150
        // high image: grain 0 is at y 0 in frame 0 and at 144 in frame 1. fmod keeps the sign of
        // its first argument, so the + 300 is needed for the later grains; it suffices up to f =
        // 37.
        double y = std::fmod(150 - i * 9.0 - f * 6.0 + 300, 150.0);
        // The sideways swing grows from 6 at the top to 18 at the bottom, so the stream widens as
        // it falls.
        double x = 50 + std::sin(i * 1.7 + f) * (6 + (150 - y) * 0.08);
        circle(cr, x, y, 3 + (i % 3));
        setColor(cr, i % 4 ? hex(0xFFC933) : hex(0xF2A516));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 50, 150);
    cairo_curve_to(cr, 46, 100, 54, 50, 50, 0);
    strokeLine(cr, hex(0xFFC933), 10, 0.55);
}

void drawHaldiPanel(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    roundRect(cr, 4, 4, c.w() - 8, c.h() - 8, 30);
    fillGradient(cr, hex(0xFFE39A), c.h(), hex(0xF7B23B), 0, 5);
    roundRect(cr, 16, 16, c.w() - 32, c.h() - 32, 22);
    strokeLine(cr, hex(0xC0561A), 3);
    for (int i = 0; i < 4; ++i) {
        // i % 2 selects right or left and i / 2 top or bottom, with a quarter turn more for each
        // corner.
        paisley(cr, i % 2 ? c.w() - 30 : 30, i / 2 ? c.h() - 36 : 36, 26, i * 90.0, hex(0xFFF1C9),
                hex(0xC0561A), 1.5);
    }
    for (int i = 0; i < 6; ++i) marigold(cr, c.w() / 2, 60 + i * 84.0, 8, kMarigold, 1);
}

namespace {

constexpr double kToolLine = 3;

// A paste brush from its sponge at (bx, by) along its handle to (bx + dx, by + dy).
void pasteBrush(cairo_t* cr, double bx, double by, double dx, double dy) {
    // The handle starts inside the sponge's ellipse, which is drawn later and hides that end. The
    // dark stroke of 14 under the one of 9 leaves a 2.5 edge on both sides.
    cairo_move_to(cr, bx + 6, by + 14);
    cairo_line_to(cr, bx + dx, by + dy);
    strokeLine(cr, kWood.darker(0.4), 14);
    cairo_move_to(cr, bx + 6, by + 14);
    cairo_line_to(cr, bx + dx, by + dy);
    strokeLine(cr, kWood, 9);
    ellipse(cr, bx, by, 26, 20);
    fillOutline(cr, hex(0xFFC933), kToolLine);
    for (int i = 0; i < 5; ++i) circle(cr, bx - 12 + i * 6, by - 4 + (i % 2) * 6, 3);
    setColor(cr, hex(0xFFE680));
    cairo_fill(cr);
}

}  // namespace

// The paste bowl on a deep button, so that the dimmed bowl (and the brush in it) reads at a
// glance on the light panel.
void drawHaldiPasteBowl(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    onDeepButton(c, deep::kTeal, 0.8, [cr] {
        // The paste goes first; the bowl's wall then covers its near half up to the dipping lip,
        // and the far half stays visible.
        ellipse(cr, 60, 62, 52, 14);
        fillOutline(cr, hex(0xFFC933), kToolLine);
        cairo_move_to(cr, 8, 62);
        cairo_curve_to(cr, 10, 10, 110, 10, 112, 62);
        cairo_curve_to(cr, 80, 52, 40, 52, 8, 62);
        cairo_close_path(cr);
        fillGradient(cr, kBrass.lighter(0.2), 62, kBrass.darker(0.15), 14, kToolLine);
    });
}

void drawHaldiBrushInBowl(Canvas& c, int, const Args&) {
    pasteBrush(c.cr(), 45, 30, 30, 95);
}

// Its sponge sits at the image's centre + (-15, -20).
void drawHaldiBrushInHand(Canvas& c, int, const Args&) {
    pasteBrush(c.cr(), 45, 60, 62, 95);
}

void drawHaldiTowel(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // A deep towel: dimmed, it plainly shows the light panel through.
    roundRect(cr, 8, 14, 104, 72, 16);
    fillOutline(cr, deep::kBlue, kToolLine);
    // The lighter part covers the towel from y 50 up as a fold, so the stripes stop at 44, just
    // beneath it.
    roundRect(cr, 8, 50, 104, 36, 16);
    fillOutline(cr, deep::kBlue.lighter(0.25), kToolLine);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 18 + i * 17.0, 20);
        cairo_line_to(cr, 18 + i * 17.0, 44);
        strokeLine(cr, kWhite, 3, 0.7);
    }
    petalFlower(cr, 60, 68, 10, 5, kWhite, kGold, 1.2);
}

void drawHaldiCategoryButton(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    int category = n.a;
    // The same three colours are used for the cards in drawHaldThumb, so a button matches its
    // thumbnails; change them together.
    roundButton(c, category == 4 ? hex(0xF7931E) : category == 5 ? hex(0xEC5A8E) : hex(0x16A3A0));
    if (category == 4) {
        for (int i = 0; i < 7; ++i) {
            double a = rad(20 + i * 23.3);
            petalFlower(cr, 55 + std::cos(a) * 30, 42 + std::sin(a) * 30, 9, 6, kWhite, kGold, 1.2);
        }
    } else {
        // Colour items 4 and 2 are not divisible by 3, so flowerRing draws petal flowers here and
        // not marigolds.
        flowerRing(cr, 55, 55, 28, category == 5 ? 12 : 9, 9, 8, category == 5 ? 4 : 2, 1.2);
    }
}

void drawHaldiGirl(Canvas& c, int v, const Args&) {
    // The centres differ because the two images have different bounds. For the plain bride, (495,
    // 362) is repeated in drawHaldThumb and has to stay equal to it.
    c.placeAt(v == 0 ? 495 : 509, v == 0 ? 362 : 348);
    cairo_t* cr = c.cr();
    if (v == 0) {
        haldiBride(cr, false);
        return;
    }
    // The pasted bride shows where the plain bride's copy is wiped away: she is kept inside the
    // plain bride's outline (no paste may show around it before any painting).
    cairo_push_group(cr);
    haldiBride(cr, true);
    cairo_pattern_t* pasted = cairo_pop_group(cr);
    // Only this group's alpha counts, as the mask: the pasted bride is kept where the plain one is
    // opaque. Using the real drawing means that the mask follows every change to the pose.
    cairo_push_group(cr);
    haldiBride(cr, false);
    cairo_pattern_t* outline = cairo_pop_group(cr);
    cairo_set_source(cr, pasted);
    cairo_mask(cr, outline);
    // cairo_pop_group hands over ownership, so both patterns must be destroyed here, after the
    // mask has used them.
    cairo_pattern_destroy(outline);
    cairo_pattern_destroy(pasted);
}

void drawHaldiEyeBlink(Canvas& c, int, const Args&) {
    c.placeAt(510, 609);
    // Takes the same head position and radius as haldiBride, so the lids land on her eyes, in the
    // plain skin colour.
    drawClosedEyes(c.cr(), kHeadX, kHeadY, kHeadR, kSkin, 3);
}

void drawHaldUse(Canvas& c, int, const Args& n) {
    // Image centres in design space for categories 4, 5 and 6; n.a must be one of these, since n.a
    // - 4 is the index. drawHaldThumb has the same table, and the two must agree or the jewellery
    // shifts on the thumbnails.
    static constexpr Pt kCentres[3] = {{509, 411}, {509, 293}, {507, 82}};
    Pt p = kCentres[n.a - 4];
    c.placeAt(p.x, p.y);
    haldiUse(c.cr(), n.a, n.b);
}

void drawHaldThumb(Canvas& c, int, const Args& n) {
    static constexpr DesignRect kViews[3] = {
        {420, 300, 600, 690}, {415, 250, 605, 345}, {420, 40, 600, 130}};
    // The list's rows are centred 15 right of its panel's middle: the card takes the image's left
    // 106 pixels so that it sits inside the panel's frame.
    constexpr double kCardWidth = 106;
    cardOfWidth(c, n.a == 4 ? hex(0xF7931E) : n.a == 5 ? hex(0xEC5A8E) : hex(0x16A3A0), kCardWidth);
    // The part of the bride that the category decorates: head to forearms, hands, or feet.
    DesignRect r = kViews[n.a - 4];
    double m = 12;
    // The bride first, then the item over her. Both calls use the same design rectangle and target
    // box, hence the same scale and offset, so the jewellery sits on the thumbnail just as in the
    // scene.
    paintPlaced(c, "HaldiGirl.png", {}, 495, 362, r, m, m, kCardWidth - 2 * m, c.h() - 2 * m);
    static constexpr Pt kCentres[3] = {{509, 411}, {509, 293}, {507, 82}};
    paintPlaced(c, "HaldUse%d%d.png", n, kCentres[n.a - 4].x, kCentres[n.a - 4].y, r, m, m,
                kCardWidth - 2 * m, c.h() - 2 * m);
}

}  // namespace art

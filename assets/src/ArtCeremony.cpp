// Ceremony art: the mandap in four layers, the havan and its fire, the rites' tools, the popup's
// hand ritual, and the baraat guests, ribbon and tools.
#include <cmath>

#include "ArtKit.h"
#include "Figures.h"
#include "TintLayer.h"

namespace art {

namespace {

// Shared by the mandap layers, their thumbnails and tools, the confetti and the bouquet, so a
// change here recolours them together.
constexpr Rgb kItemColours[10] = {hex(0xF7931E), hex(0xEC5A8E), hex(0xE53945), hex(0x8A56C9),
                                  hex(0x16A3A0), hex(0xF2B705), hex(0x2F7BD8), hex(0xC2185B),
                                  hex(0x2E9E5B), hex(0xFFB3C7)};
// Items count from 1 and wrap after ten: 1 gives the first colour, 11 the first again, and 0 the
// last. The added 10 keeps the remainder from going negative for arguments down to -9.
Rgb itemColour(int i) {
    return kItemColours[(i - 1 + 10) % 10];
}

// A mandap layer's picture for one item, in the item's colour c and its accent c2.
using MandapPiece = void (*)(cairo_t* cr, Rgb c, Rgb c2, int item);

// Outline width of the large mandap shapes, kept in one place so that the separately drawn layers
// match when stacked.
constexpr double kMandapLine = 3;

// Backdrop drapes, 270..770.
void drapes(cairo_t* cr, Rgb c, Rgb c2, int) {
    // Drapes only behind the mandap (x 296..745) and curtains tied back above y 540 at the
    // sides: the home screen's drummers stand behind this image in the lower corners
    // (x 86..275 and 746..966 of it, y below 524, over the wide screen shapes too).
    for (int i = 0; i < 4; ++i) {
        // Panels are 111 wide and meet at the top, where one ends at x + 111 and the next begins.
        // Towards the bottom they narrow and leave a gap of 12.
        double x = 296 + i * 111.0;
        cairo_move_to(cr, x, 770);
        cairo_curve_to(cr, x + 16, 600, x - 6, 420, x + 6, 275);
        cairo_line_to(cr, x + 105, 275);
        cairo_curve_to(cr, x + 111, 420, x + 95, 600, x + 111, 770);
        cairo_close_path(cr);
        // Odd panels take the item's colour and even ones the accent.
        fillGradient(cr, (i % 2 ? c : c2).lighter(0.35), 770, (i % 2 ? c : c2).lighter(0.1), 275,
                     kMandapLine);
    }
    for (int side = -1; side <= 1; side += 2) {
        // Mirrors the right curtain about x 522, the layer's centre: 1044 - x turns 206 into 838.
        // Both curtains are written once, in the left one's numbers.
        auto X = [side](double x) { return side < 0 ? x : 1044 - x; };
        cairo_move_to(cr, X(10), 770);
        cairo_line_to(cr, X(292), 770);
        cairo_curve_to(cr, X(262), 680, X(226), 600, X(206), 560);
        // Swept back up to the top corner: no straight edge where a wide screen shows
        // past the image's side.
        cairo_curve_to(cr, X(130), 590, X(40), 680, X(10), 770);
        cairo_close_path(cr);
        fillGradient(cr, c.lighter(0.3), 770, c.darker(0.05), 560, kMandapLine);
        // Three folds start 60 units apart at the top and run together at the tie, which is
        // painted after them and hides their ends.
        for (int k = 1; k < 4; ++k) {
            cairo_move_to(cr, X(10 + k * 60.0), 770);
            cairo_curve_to(cr, X(40 + k * 55.0), 690, X(170), 600, X(200), 566);
            strokeLine(cr, c.darker(0.25), 2, 0.5);
        }
        ellipse(cr, X(204), 562, 20, 12);
        fillOutline(cr, kGold, 2);
        teardrop(cr, X(208), 552, 22, 12, -90);
        fillOutline(cr, kGold, 1.5);
    }
    // Ten strings of six marigolds, 64 units apart. Odd strings hang 13 lower, half the 26 unit
    // bead step, so neighbouring beads interlock.
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 6; ++k)
            marigold(cr, 230 + i * 64.0, 740 - k * 26 - (i % 2) * 13, 9, k % 2 ? kHaldi : c, 1);
    // Two swags meet at the centre line x 522; they come last and cover the top ends of curtains
    // and strings.
    garland(cr, 10, 764, 522, 764, 18, 12, kMarigold, c2, 1.4);
    garland(cr, 522, 764, 1034, 764, 18, 12, kMarigold, c2, 1.4);
}

// Pillars and dome, 98..718.
void pillarsAndDome(cairo_t* cr, Rgb c, Rgb c2, int) {
    for (int side = -1; side <= 1; side += 2) {
        // Pillar axes at 230 and 830, either side of the layer's centre x 530. The garland under
        // the dome hangs between the same two points.
        double x = 530 + side * 300;
        roundRect(cr, x - 26, 110, 52, 470, 14);
        fillGradient(cr, kGold.lighter(0.3), 580, kGold.darker(0.1), 110, kMandapLine);
        for (int k = 0; k < 5; ++k) {
            rose(cr, x, 150 + k * 100.0, 14, c, 1.5);
            leaf(cr, x + 8, 170 + k * 100.0, 24, -30, kLeaf, 1.2);
        }
        roundRect(cr, x - 40, 100, 80, 24, 8);
        fillOutline(cr, kGold.darker(0.1), kMandapLine);
    }
    // The dome is open below at 575 and the pillars end at 580; the beam from 560 to 590 is
    // painted after both and hides these joints. Moving any of the three heights alone uncovers
    // them.
    cairo_move_to(cr, 200, 575);
    cairo_curve_to(cr, 240, 700, 820, 700, 860, 575);
    cairo_close_path(cr);
    fillGradient(cr, c.lighter(0.2), 700, c.darker(0.1), 575, kMandapLine);
    roundRect(cr, 190, 560, 680, 30, 10);
    fillOutline(cr, kGold, kMandapLine);
    star(cr, 530, 705, 14, 6, 6, 0);
    fillOutline(cr, kGold, 2);
    garland(cr, 230, 560, 830, 560, 36, 10, c2, kHaldi, 1.5);
}

// Hanging garlands and lanterns, 436..766, x 57..997.
void hangingGarlands(cairo_t* cr, Rgb c, Rgb c2, int item) {
    // The end strings hang far enough in from the image's sides for their lanterns and
    // glow to show whole.
    for (int i = 0; i < 4; ++i)
        garland(cr, 100 + i * 215.0, 760, 315 + i * 215.0, 760, 60 + (item % 3) * 10, 11, c, c2,
                1.6);
    // Strings hang from x 100, 315, 530, 745 and 960, the points where the four swags above begin
    // and end.
    for (int i = 0; i < 5; ++i) {
        // The end strings stop short, above the home screen's drummers (y below 561).
        double x = 100 + i * 215.0;
        int beads = (i == 0 || i == 4) ? 3 : 6;
        // End of the string, 20 under the place of the next bead: six beads end at 540, three at
        // 630.
        double endY = 740 - beads * 30 - 20;
        for (int k = 0; k < beads; ++k) marigold(cr, x, 740 - k * 30, 11, k % 2 ? c : kHaldi, 1.2);
        // Odd items end their strings in bells, even ones in lanterns. With the swag depth, which
        // varies by item modulo 3, this sets neighbouring items apart by more than colour.
        if (item % 2)
            bell(cr, x, endY, 30, 2);
        else {
            glow(cr, x, endY + 5, 40, hex(0xFFE08A), 0.6);
            roundRect(cr, x - 18, endY - 20, 36, 50, 14);
            fillOutline(cr, c2, 2);
        }
    }
}

// Flower stands and floor flowers, 75..375.
void flowerStands(cairo_t* cr, Rgb c, Rgb c2, int item) {
    for (int side = -1; side <= 1; side += 2) {
        // Stands at x 143 and 943, mirrored about the layer's centre 543.
        double x = 543 + side * 400;
        roundRect(cr, x - 12, 80, 24, 130, 6);
        fillOutline(cr, kGold, kMandapLine);
        ellipse(cr, x, 82, 50, 10);
        fillOutline(cr, kGold, kMandapLine);
        // Nine blooms at 40 degree steps form a flattened ring around height 250, roses for odd
        // items and lotuses for even ones.
        for (int k = 0; k < 9; ++k) {
            double a = rad(k * 40);
            if (item % 2)
                rose(cr, x + std::cos(a) * 42, 250 + std::sin(a) * 34, 18, c, 1.5);
            else
                lotus(cr, x + std::cos(a) * 42, 250 + std::sin(a) * 34, 18, c, 1.5);
        }
        // The leaves point downward, from 200 to 340 degrees, and are painted over the lower
        // blooms to join the bunch to its post.
        for (int k = 0; k < 5; ++k) leaf(cr, x, 230, 60, 200 + k * 35, kLeaf, 1.5);
    }
    // Nine places along the floor alternate, beginning and ending with a flower: five flowers and
    // four lamps.
    for (int i = 0; i < 9; ++i) {
        double x = 230 + i * 78.0;
        if (i % 2)
            diya(cr, x, 90, 34, kGold, 2);
        else
            petalFlower(cr, x, 100, 16, 6, c2, kGold, 1.5);
    }
}

// Places the layer's image at its centre in the mandap scene and draws the item.
void mandapLayer(Canvas& c, double cx, double cy, MandapPiece piece, int item) {
    // The pieces draw in scene coordinates, so the canvas has to be placed first. cx, cy must be
    // the middle of the piece's range, or one side of the drawing is cut off.
    c.placeAt(cx, cy);
    // The accent lies three places on in the colour table and wraps with it: item 8 asks for 11
    // and gets the first colour.
    piece(c.cr(), itemColour(item), itemColour(item + 3), item);
}

// Sixteen marigolds run from 200 to 341 degrees, which with y upward is the lower part of an
// ellipse. The ring stays open at the top, like a garland round a neck, and the rose marks its
// lowest point.
void garlandRing(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb a, Rgb b) {
    for (int i = 0; i < 16; ++i) {
        double t = rad(200 + i * 9.4);
        marigold(cr, cx + std::cos(t) * rx, cy + std::sin(t) * ry, 9, i % 2 ? a : b, 1.2);
    }
    rose(cr, cx, cy - ry - 6, 12, kRed, 1.5);
}

// Each measure is a share of s, so the small tool icon and the larger necklace come from one
// drawing.
void mangalsutra(cairo_t* cr, double cx, double cy, double s) {
    beadString(cr, cx - s * 0.4, cy + s * 0.35, cx, cy - s * 0.3, cx + s * 0.4, cy + s * 0.35,
               s * 0.03, s * 0.06, hex(0x222222), 0.6);
    teardrop(cr, cx, cy - s * 0.2, s * 0.2, s * 0.16, -90);
    fillOutline(cr, kGold, 2);
    circle(cr, cx, cy - s * 0.2, s * 0.04);
    setColor(cr, kRed);
    cairo_fill(cr);
}

// Built from the bottom up: lower rim, side wall, then the powder surface. The wall hides the back
// half of the lower rim and the surface hides the wall's straight top edge, which makes a round
// box out of flat shapes.
void sindoorBox(cairo_t* cr, double cx, double cy, double s) {
    ellipse(cr, cx, cy - s * 0.1, s * 0.38, s * 0.16);
    fillOutline(cr, kGold.darker(0.1), 2);
    cairo_rectangle(cr, cx - s * 0.38, cy - s * 0.1, s * 0.76, s * 0.22);
    fillOutline(cr, kRed, 2);
    ellipse(cr, cx, cy + s * 0.12, s * 0.38, s * 0.14);
    fillOutline(cr, hex(0xE0303A), 2);
    petalFlower(cr, cx, cy + s * 0.12, s * 0.09, 6, kGold, kWhite, 1);
}

// A red and a yellow cloth come in from the two sides and meet in the middle. The disc covers
// their joint, and the two tails are drawn after it so that they seem to come out of the knot.
void knot(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.2);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.35, cx - s * 0.1, cy, cx, cy);
    strokeLine(cr, kRed, s * 0.14);
    cairo_move_to(cr, cx + s * 0.5, cy + s * 0.2);
    cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.35, cx + s * 0.1, cy, cx, cy);
    strokeLine(cr, hex(0xF6C344), s * 0.14);
    circle(cr, cx, cy, s * 0.12);
    fillOutline(cr, kRed, 2);
    cairo_move_to(cr, cx - s * 0.05, cy - s * 0.05);
    cairo_line_to(cr, cx - s * 0.2, cy - s * 0.45);
    strokeLine(cr, kRed, s * 0.1);
    cairo_move_to(cr, cx + s * 0.05, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.22, cy - s * 0.45);
    strokeLine(cr, hex(0xF6C344), s * 0.1);
}

// Three tongues on one base, at 1, 0.72 and 0.44 of the size: h 150 gives 150, 108 and 66. The
// largest goes first, so the pale core stays visible.
void flame(cairo_t* cr, double cx, double baseY, double h, double phase) {
    glow(cr, cx, baseY + h * 0.4, h * 0.7, hex(0xFFB020), 0.5);
    for (int k = 0; k < 3; ++k) {
        // Only the upper part of each tongue leans, by at most 6 percent of h, and k shifts the
        // sine so that the three don't lean together. The base never moves, whatever the phase.
        double s = 1 - k * 0.28, sway = std::sin(phase + k) * h * 0.06;
        cairo_move_to(cr, cx - h * 0.32 * s, baseY);
        cairo_curve_to(cr, cx - h * 0.4 * s, baseY + h * 0.45 * s, cx + sway - h * 0.1,
                       baseY + h * 0.7 * s, cx + sway, baseY + h * s);
        cairo_curve_to(cr, cx + sway + h * 0.1, baseY + h * 0.7 * s, cx + h * 0.4 * s,
                       baseY + h * 0.45 * s, cx + h * 0.32 * s, baseY);
        cairo_close_path(cr);
        setColor(cr, k == 0 ? hex(0xF25C05) : k == 1 ? hex(0xFF9F1C) : hex(0xFFE66D));
        cairo_fill(cr);
    }
}

// Baraat guests in the procession layer (scale 0.75): head centres so that the eye sprites sit on
// the eyes (eye midpoint = head + (0, 0.3 R)).
struct Guest {
    // The midpoint of the eyes is the anchor of the figure, since the separate closed-eyes image
    // has to fall on it. r is the head's radius and the unit for the body's proportions.
    double eyeX, eyeY, r, cx;
    bool female;
    Rgb outfit, drape;
};
// Indexed from 0, while the image numbers count from 1. The eye points are repeated in
// drawBaratChar's kEyes, and the two lists must stay equal.
constexpr Guest kGuests[5] = {
    {34, 860, 92, 31, false, hex(0x2F7BD8), hex(0xF2B705)},
    {701.34, 851.3, 92, 717, true, hex(0x8A56C9), hex(0xF6C344)},
    {197, 859, 92, 200, false, hex(0x2E9E5B), hex(0xF7931E)},
    {532, 862, 94, 520, false, hex(0xFFF1D6), hex(0xE53945)},
    {357.02, 881.59, 93.5, 369, true, hex(0xE53945), hex(0xF6C344)},
};

void guest(cairo_t* cr, int i, bool eyesOnly) {
    const Guest& g = kGuests[i];
    if (eyesOnly) {
        // The head's centre is found from the eye point by the same formula as in baratGuest, so
        // the closed eyes cover the open ones exactly.
        drawClosedEyes(cr, g.eyeX, g.eyeY - kEyeDy * g.r, g.r, kSkin, 3);
        return;
    }
    Person p;
    // Fills p as well as returning the build, so it has to run before drawFigure reads either.
    Build b = baratGuest(i, p);
    drawFigure(cr, p, b, 5);
    if (i == 3) {
        // The groom wears a sehra of pearl strings over his face.
        for (int k = -3; k <= 3; ++k) {
            cairo_move_to(cr, b.cx + k * 0.28 * g.r, b.headY + 0.6 * g.r);
            cairo_line_to(cr, b.cx + k * 0.3 * g.r, b.headY - 0.2 * g.r - std::abs(k) * 0.1 * g.r);
            strokeLine(cr, kWhite, 3, 0.6);
        }
        garlandRing(cr, b.cx, b.shoulderY - 0.5 * g.r, 0.8 * g.r, 0.9 * g.r, kMarigold, kWhite);
    }
}

}  // namespace

// Turns a table entry into outfit and skeleton. i must be 0 to 4, as the table is read without a
// check, and whatever p held before is discarded.
Build baratGuest(int i, Person& p) {
    const Guest& g = kGuests[i];
    double headY = g.eyeY - kEyeDy * g.r;
    p = Person{};
    p.female = g.female;
    p.top = g.outfit;
    p.bottom = g.female ? g.outfit : hex(0xFFF4DC);
    p.drape = g.drape;
    // Women get one kind of headwear, the groom at index 3 another, and the remaining men none.
    p.headwear = g.female ? 2 : (i == 3 ? 1 : 0);
    p.legs = !g.female;
    p.jewels = g.female;
    Build b;
    b.cx = g.eyeX;
    b.headY = headY;
    b.headR = g.r;
    // Heights are chained from the head downward, each using the one before, so this order
    // matters. For r 92 the shoulders come 110.4 below the head's centre and the waist 174.8 below
    // the shoulders.
    b.shoulderY = headY - 1.2 * g.r;
    b.shoulderW = 1.0 * g.r;
    b.waistY = b.shoulderY - 1.9 * g.r;
    b.waistW = 0.75 * g.r;
    // Women's skirts reach down to the foot line at 150; men's tops end 1.3 r under the waist and
    // show the legs.
    b.hemY = g.female ? 150 : b.waistY - 1.3 * g.r;
    b.hemW = g.female ? 1.45 * g.r : 1.05 * g.r;
    // One foot line for the whole group, so guests of different height stand on the same ground.
    b.footY = 150;
    b.legW = 0.32 * g.r;
    b.legGap = 0.3 * g.r;
    b.armW = 0.36 * g.r;
    b.shoulderL = {b.cx - b.shoulderW * 0.9, b.shoulderY - 10};
    b.shoulderR = {b.cx + b.shoulderW * 0.9, b.shoulderY - 10};
    // The arms hang down: elbows a head radius below the shoulder line and slightly outward, hands
    // another radius lower and a little back in. Each joint starts from the one above it, so a
    // moved shoulder takes its arm along.
    b.elbowL = {b.shoulderL.x - 0.2 * g.r, b.shoulderY - 1.0 * g.r};
    b.elbowR = {b.shoulderR.x + 0.2 * g.r, b.shoulderY - 1.0 * g.r};
    b.handL = {b.elbowL.x + 0.1 * g.r, b.shoulderY - 2.0 * g.r};
    b.handR = {b.elbowR.x - 0.1 * g.r, b.shoulderY - 2.0 * g.r};
    return b;
}

void drawMandapDrapes(Canvas& c, int, const Args& n) {
    // The centre belongs to the drawing's extent: the drapes span 270 to 770, whose middle is 520.
    // If a piece grows past its range, the image size and this point have to change with it. The
    // other three layers work the same way.
    mandapLayer(c, 522, 520, drapes, n.b);
}

void drawMandapPillars(Canvas& c, int, const Args& n) {
    mandapLayer(c, 530, 408, pillarsAndDome, n.b);
}

void drawMandapGarlands(Canvas& c, int, const Args& n) {
    mandapLayer(c, 527, 601, hangingGarlands, n.b);
}

void drawMandapStands(Canvas& c, int, const Args& n) {
    mandapLayer(c, 543, 225, flowerStands, n.b);
}

void drawMandapThumb(Canvas& c, int, const Args& n) {
    // Names the layer by n's category and item, so the thumbnail follows whatever that layer
    // shows; only the colour passed along is worked out here.
    thumbnail(c, "Mandap%d%d.png", n, {}, itemColour(n.b));
}

void drawMandapTool(Canvas& c, int, const Args& n) {
    // Category a shows its item 2 as the icon, on a button coloured by twice the category:
    // category 3 takes the sixth colour. The picture keeps a margin of 16 on each side.
    roundButton(c, itemColour(n.a * 2));
    paintImage(c, "Mandap%d%d.png", {n.a, 2, 0}, {}, 16, 16, c.w() - 32, c.h() - 32);
}

void drawMandapPanel(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    // For this image n.a is the sub-level, not a category as in the tools.
    const Theme& t = theme(n.a);
    roundRect(cr, 4, 4, c.w() - 8, c.h() - 8, 32);
    fillGradient(cr, t.secondary.lighter(0.3), c.h(), t.secondary, 0, 5);
    roundRect(cr, 16, 16, c.w() - 32, c.h() - 32, 24);
    strokeLine(cr, kGold, 3);
    for (int i = 0; i < 2; ++i)
        mandala(cr, c.w() / 2, i ? c.h() - 40 : 40, 26, t.deep, t.secondary.lighter(0.4), 1.2, 2);
}

void drawHavan(Canvas& c, int, const Args& n) {
    // Both halves are placed at the same scene point, so they line up when stacked, and another
    // image can be shown between them.
    c.placeAt(522, 143);
    cairo_t* cr = c.cr();
    if (n.a == 1) {
        cairo_rectangle(cr, 430, 150, 184, 50);
        fillOutline(cr, hex(0xA9683C), 3);
        // Six logs at a pitch of 26 stand in front of the back wall and rise 4 above it; their
        // feet at 160 fall behind the front half's rim, which spans 150 to 172.
        for (int i = 0; i < 6; ++i) {
            roundRect(cr, 450 + i * 26.0, 160, 16, 44, 6);
            fillOutline(cr, hex(0x7A4A2A), 2);
        }
    } else {
        // The bowl narrows from 204 wide at the rim to 164 at the foot. The two gold bars go on
        // afterwards and cover its upper and lower edges.
        cairo_move_to(cr, 420, 160);
        cairo_line_to(cr, 624, 160);
        cairo_line_to(cr, 604, 70);
        cairo_line_to(cr, 440, 70);
        cairo_close_path(cr);
        fillGradient(cr, hex(0xE07A3A), 160, hex(0xB5532A), 70, 3);
        roundRect(cr, 410, 150, 224, 22, 6);
        fillOutline(cr, hex(0xF6C344), 3);
        roundRect(cr, 425, 60, 194, 16, 6);
        fillOutline(cr, hex(0xF6C344), 3);
        for (int i = 0; i < 4; ++i)
            petalFlower(cr, 460 + i * 42.0, 112, 12, 6, kMarigold, kGold, 1.2);
    }
}

void drawFire(Canvas& c, int, const Args& n) {
    // Each frame is computed from its number alone. The height swings between 138 and 162 and the
    // lean runs at another rate, so the two don't repeat together; frame 1 is about 159 high.
    flame(c.cr(), c.w() / 2, 10, 150 + 12 * std::sin(n.a * 0.9), n.a * 0.75);
}

namespace {

// A palm reaching in from the left (the groom's, mirrored, from the right), the arm running back
// past the edge of the widest screen: the image is centred where the popup places it, so the palm
// stays put.
void popupHand(Canvas& c, bool groomHand) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Mirrors the drawing by mapping x to w - x. The translation must come before the scale, or
    // the hand would land outside the canvas.
    if (groomHand) {
        cairo_translate(cr, c.w(), 0);
        cairo_scale(cr, -1, 1);
    }
    // The hand is designed in a frame 380 wide, and this centres that frame. Because it is applied
    // after the mirroring, both hands keep the same distance from the middle of their image.
    double reach = (c.w() - 380) / 2;
    cairo_translate(cr, reach, 0);
    // A forearm reaching in from the picture's edge, its sleeve's cuff inside the frame: the
    // arm is not pulled in from the screen's edge.
    const Rgb sleeve = groomHand ? hex(0xFFF1D6) : hex(0xE53945);
    // Forearm, sleeve, gold cuff, palm and fingers overlap in this order, so each one hides the
    // blunt end of the part before it.
    roundRect(cr, 120, 70, 100, 80, 40);
    fillOutline(cr, groomHand ? sleeve : kSkin, 3);
    roundRect(cr, 70, 60, 90, 100, 36);
    fillOutline(cr, sleeve, 3);
    roundRect(cr, 140, 62, 16, 96, 8);
    fillOutline(cr, kGold, 2);
    ellipse(cr, 270, 110, 100, 56);
    fillOutline(cr, kSkin, 3);
    for (int i = 0; i < 4; ++i) {
        roundRect(cr, 320, 70 + i * 22.0, 60, 20, 10);
        fillOutline(cr, kSkin, 2);
    }
    // Only the bride's hand carries the mehndi and the three bangles, gold, red and gold from the
    // wrist back. They go on last, over the finished skin.
    if (!groomHand) {
        mandala(cr, 270, 110, 40, kMehndiStain, kSkin, 1.5, 2);
        for (int k = 0; k < 3; ++k) {
            ellipse(cr, 206 - k * 12, 110, 8, 44);
            strokeLine(cr, k % 2 ? kRed : kGold, 5);
        }
    }
    // Undoes both the shift and the mirroring, so later drawing on this canvas starts from its
    // normal axes.
    cairo_restore(cr);
}

}  // namespace

// The rites' tools, each on a deep button of its own.
void drawVivahGarlandTool(Canvas& c, int, const Args&) {
    onDeepButton(c, deep::kMagenta, 0.84, [&c] {
        garlandRing(c.cr(), c.w() / 2, c.h() / 2 + 4, 42, 46, kMarigold, kWhite);
    });
}

void drawVivahKnotTool(Canvas& c, int, const Args&) {
    // The button is the background and has to be painted before the icon; the tools below rely on
    // the same order.
    roundButton(c, deep::kBlue);
    knot(c.cr(), c.w() / 2, c.h() / 2, 90);
}

void drawVivahFeraTool(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    roundButton(c, deep::kIndigo);
    flame(cr, cx, cy - 26, 50, 0);
    // Three arcs of 80 degrees with gaps of 40 circle the flame: 10 to 90, 130 to 210 and 250 to
    // 330.
    for (int i = 0; i < 3; ++i) {
        // Without a new subpath, cairo_arc would join the current point to the arc's start with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 40, rad(i * 120 + 10), rad(i * 120 + 90));
        strokeLine(cr, kWhite, 6);
    }
}

void drawVivahMangalsutraTool(Canvas& c, int, const Args&) {
    roundButton(c, deep::kTeal);
    mangalsutra(c.cr(), c.w() / 2, c.h() / 2, 80);
}

void drawVivahSindoorTool(Canvas& c, int, const Args&) {
    roundButton(c, deep::kGreen);
    sindoorBox(c.cr(), c.w() / 2, c.h() / 2, 90);
}

void drawVivahGroomGarland(Canvas& c, int, const Args&) {
    garlandRing(c.cr(), c.w() / 2, c.h() / 2 + 10, 52, 62, kMarigold, kWhite);
}

void drawVivahBrideGarland(Canvas& c, int, const Args&) {
    garlandRing(c.cr(), c.w() / 2, c.h() / 2 + 10, 48, 60, hex(0xF0437A), kWhite);
}

void drawVivahMangalsutra(Canvas& c, int, const Args&) {
    mangalsutra(c.cr(), c.w() / 2, c.h() / 2, 115);
}

namespace {
// The couple walking round the fire.
void vivahFera(const Canvas& c, cairo_t* cr, const Person& bride, const Person& groom) {
    // c is used for its size only. Every stroke goes to the cr that was handed in, since the
    // caller chooses the surface and the outfits; drawing on c.cr() here would go around that
    // choice.
    double cx = c.w() / 2, cy = c.h() / 2;
    circle(cr, cx, cy, 250);
    fillGradient(cr, hex(0xFFF1C9), cy + 250, hex(0xFFD98A), cy - 250, 5);
    flame(cr, cx, cy - 90, 150, 1);
    // Eight dashes of 25 degrees, one every 45, mark the path. Its centre lies 30 below the
    // disc's, nearer to the couple's feet.
    for (int i = 0; i < 8; ++i) {
        double a = rad(i * 45);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 30, 200, a, a + rad(25));
        strokeLine(cr, kGold, 6, 0.7);
    }
    // The figures stand 150 to either side of the middle and cover the path; the knot is painted
    // last, halfway between them, and ties their clothes together.
    drawFigure(cr, groom, chibi(cx + 150, cy - 200, 260, 30, 0, true), 3);
    drawFigure(cr, bride, chibi(cx - 150, cy - 200, 250, 0, -30), 3);
    knot(cr, cx, cy - 90, 100);
}
}  // namespace

// n.a: the plain picture (0) or one of its outfit tint layers (1 to 4, see TintLayer.h).
void drawVivahFera(Canvas& c, int, const Args& n) {
    // The drawing is passed as a function so that the plain picture and the tint layers share one
    // set of shapes and line up with each other.
    drawCoupleLayer(c, n.a, [&c](cairo_t* cr, const Person& bride, const Person& groom) {
        vivahFera(c, cr, bride, groom);
    });
}

void drawVivahSindoorHead(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // The disc is centred by the canvas's own size, so it must be drawn before placeAt switches to
    // scene coordinates.
    circle(cr, c.w() / 2, c.h() / 2, 270);
    setColor(cr, hex(0xFFF6E0));
    cairo_fill(cr);
    c.placeAt(512, 384);
    Person p = bride(kRed, hex(0xE53945));
    // Headwear would cover the parting on which the sindoor line is drawn.
    p.headwear = 0;
    drawHead(cr, p, 530, 430, 140, 5);
    // Clear parting from the hair line up, along x 530.
    cairo_move_to(cr, 530, 585);
    cairo_line_to(cr, 530, 495);
    strokeLine(cr, kSkin, 10);
}

void drawVivahSindoorLine(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    c.placeAt(530, 548);
    cairo_move_to(cr, 530, 600);
    // 108 long and 12 wide, against 90 by 10 for the bare parting, so the finished line covers it
    // completely.
    cairo_line_to(cr, 530, 492);
    strokeLine(cr, hex(0xD7192A), 12);
}

void drawVivahSindoorGuide(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    c.placeAt(520, 536);
    // Seven dots from 497 to 560 lie within the stretch that the line fills, 492 to 600. The gold
    // drop sits just under its lower end.
    for (int i = 0; i < 7; ++i) {
        circle(cr, 530, 497 + i * 10.5, 3);
        setColor(cr, kWhite, 0.9);
        cairo_fill(cr);
    }
    teardrop(cr, 530, 478, 22, 16, -90);
    fillOutline(cr, kGold, 2);
}

void drawPopupScene(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // The 6 unit inset leaves room for the outline inside the image.
    roundRect(cr, 6, 6, c.w() - 12, c.h() - 12, 40);
    fillGradient(cr, hex(0xFFF6DD), c.h(), hex(0xFFD98A), 0, 6);
    mandala(cr, c.w() / 2, c.h() / 2, 230, hex(0xF7C46A), hex(0xFFF1C9), 2, 4);
    garland(cr, 40, c.h() - 10, c.w() - 40, c.h() - 10, 40, 12, kMarigold, kHaldi, 1.6);
}

void drawPopupBrideHand(Canvas& c, int, const Args&) {
    popupHand(c, false);
}

void drawPopupGroomHand(Canvas& c, int, const Args&) {
    popupHand(c, true);
}

// The offerings on deep buttons: the betel leaf, the rice, the petals, the coin.
void drawPopupTool(Canvas& c, int, const Args& n) {
    // Tools count from 1, so slot 0 is an empty filler. n.a must be 1 to 4; the array is read
    // without a check.
    static constexpr Rgb kButtons[] = {{}, deep::kMagenta, deep::kBlue, deep::kTeal, deep::kIndigo};
    roundButton(c, kButtons[n.a]);
    // Shows the offering's own image on the button instead of drawing it a second time, so the two
    // can't drift apart.
    paintImage(c, "VPuse%d.png", {n.a, 0, 0}, {}, 12, 16, c.w() - 24, c.h() - 32);
}

void drawPopupBetelLeaf(Canvas& c, int, const Args&) {
    leaf(c.cr(), 20, 50, 90, 0, hex(0x3FA34D), 3);
}

void drawPopupRice(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    for (int i = 0; i < 40; ++i) {
        // Remainders scatter 40 grains over a field 68 wide and 30 high, in the same places on
        // each run. The last term lowers a grain by 0.3 of its distance from the middle, up to
        // about 10, which rounds the field into a heap: grain 0 lies 34 left and 26.2 down.
        ellipse(cr, cx - 34 + (i * 37) % 68,
                cy - 16 + (i * 13) % 30 - std::abs((i * 37) % 68 - 34) * 0.3, 4, 2.5);
        fillOutline(cr, hex(0xFFF8E0), 1);
    }
}

void drawPopupPetals(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    for (int i = 0; i < 9; ++i) {
        // A grid of three by three, each petal turned 40 degrees further than the last. The
        // integer division gives the row: petal 5 is in column 2, row 1, turned 200 degrees.
        teardrop(cr, cx - 30 + (i % 3) * 30, cy - 20 + (i / 3) * 20, 26, 14, i * 40.0);
        fillOutline(cr, i % 2 ? hex(0xF0437A) : kMarigold, 1.5);
    }
}

void drawPopupCoin(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    circle(cr, cx, cy, 30);
    fillOutline(cr, kGold, 3);
    star(cr, cx, cy, 16, 7, 8, 0);
    fillOutline(cr, kGold.lighter(0.3), 1.5);
}

void drawBaratChar(Canvas& c, int v, const Args& n) {
    // Body images are placed by the centre of the whole figure, eye images by the eye midpoint.
    // Both then draw in the procession's coordinates, so the same guest data serves either.
    static constexpr Pt kCentres[5] = {
        {31.14, 556.84}, {717.21, 548.77}, {200.19, 558.85}, {519.81, 558.85}, {369.4, 548.76}};
    static constexpr Pt kEyes[5] = {
        {34, 860}, {701.34, 851.3}, {197, 859}, {532, 862}, {357.02, 881.59}};
    if (v == 0)
        c.placeAt(kCentres[n.a - 1].x, kCentres[n.a - 1].y);
    else
        c.placeAt(kEyes[n.a - 1].x, kEyes[n.a - 1].y);
    // Guest numbers start at 1, the tables at 0; n.a outside 1 to 5 would read past them.
    guest(c.cr(), n.a - 1, v == 1);
}

void drawBaratShadow(Canvas& c, int, const Args&) {
    shadow(c.cr(), c.w() / 2, c.h() / 2, c.w() / 2 - 10, c.h() / 2 - 10, 0.35);
}

void drawRibbon(Canvas& c, int, const Args& n) {
    c.placeAt(512, 384);
    cairo_t* cr = c.cr();
    Rgb red = hex(0xE0303A);
    // One ribbon half, 50 wide, traced along the top from x0 to x1 and back underneath. It starts
    // level at x0 and has fallen by 1.5 * droop at x1, so x1 must be the cut end.
    auto band = [&](double x0, double x1, double droop) {
        cairo_move_to(cr, x0, 355);
        cairo_curve_to(cr, (x0 * 2 + x1) / 3, 355 - droop, (x0 + x1 * 2) / 3, 355 - droop, x1,
                       355 - droop * 1.5);
        cairo_line_to(cr, x1, 305 - droop * 1.5);
        cairo_curve_to(cr, (x0 + x1 * 2) / 3, 305 - droop, (x0 * 2 + x1) / 3, 305 - droop, x0, 305);
        cairo_close_path(cr);
        fillGradient(cr, red.lighter(0.2), 355, red.darker(0.15), 305, 3);
    };
    // Any value other than 1 gives the cut ribbon.
    if (n.a == 1) {
        cairo_rectangle(cr, 0, 305, 1024, 50);
        // Painted with no outline, because a line at the picture's sides would show as the
        // ribbon's end.
        fillGradient(cr, red.lighter(0.2), 355, red.darker(0.15), 305, 0);
        cairo_move_to(cr, 0, 340);
        cairo_line_to(cr, 1024, 340);
        strokeLine(cr, kGold, 4);
        // The bow's loops and tails are mirrored about x 512, and the gold disc after them covers
        // the place where they meet.
        for (int side = -1; side <= 1; side += 2) {
            teardrop(cr, 512 + side * 45, 330, 90, 55, side < 0 ? 170 : 10);
            fillOutline(cr, red, 3);
            cairo_move_to(cr, 512 + side * 10, 320);
            cairo_line_to(cr, 512 + side * 40, 275);
            cairo_line_to(cr, 512 + side * 24, 270);
            cairo_close_path(cr);
            fillOutline(cr, red.darker(0.1), 3);
        }
        circle(cr, 512, 330, 20);
        fillOutline(cr, kGold, 3);
    } else {
        // Both halves run past the image's edges, so its edge columns (stretched to the edges
        // of a wide screen) are the ribbon's face, not its outline.
        band(-10, 615, 0);
        cairo_save(cr);
        // Maps x to 1659 - x, so the band drawn from 625 to 1024 appears from 1034 to 635. Its
        // drooping end thus faces the cut, 45 lower than the level half, with a gap of 20 between
        // the two.
        cairo_translate(cr, 1024 + 635, 0);
        cairo_scale(cr, -1, 1);
        band(625, 1024, 30);
        cairo_restore(cr);
        // The sparkles stand at x 625, the middle of that gap.
        for (int i = 0; i < 5; ++i) sparkle(cr, 625, 300 + i * 14.0, 10, kGold);
    }
}

namespace {

// Scissors opened by 2 * open degrees, on a red cushion or held.
void scissors(Canvas& c, double open, bool onCushion) {
    cairo_t* cr = c.cr();
    // Sizing by the shorter side keeps the shape undistorted and in proportion on a canvas that
    // isn't square.
    double cx = c.w() / 2, cy = c.h() / 2, s = std::min(c.w(), c.h());
    if (onCushion) {
        ellipse(cr, cx, cy - s * 0.2, s * 0.45, s * 0.18);
        fillOutline(cr, hex(0xE53945), 3);
    }
    // The two halves turn in opposite directions around the 45 degree axis: open 10 puts them at
    // 35 and 55 degrees. Blade and finger ring are drawn on one line through the pivot, so the
    // rings part along with the blades.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, rad(45 + side * open));
        roundRect(cr, -4, -s * 0.04, s * 0.42, s * 0.08, s * 0.04);
        fillOutline(cr, hex(0xD9E1E8), 2);
        // A dark stroke 8 wide under a gold one 5 wide leaves a rim of 1.5 on both sides of the
        // ring.
        circle(cr, -s * 0.2, 0, s * 0.1);
        strokeLine(cr, kGold.darker(0.2), 8);
        circle(cr, -s * 0.2, 0, s * 0.1);
        strokeLine(cr, kGold, 5);
        cairo_restore(cr);
    }
    // The pin comes after both halves, to cover the place where they cross.
    circle(cr, cx, cy, 4);
    setColor(cr, kInk);
    cairo_fill(cr);
}

void drawBaratPopper(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2, s = std::min(c.w(), c.h());
    cairo_move_to(cr, cx - s * 0.35, cy - s * 0.35);
    cairo_line_to(cr, cx + s * 0.1, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.3, cy + s * 0.1);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x8A56C9), 3);
    // Eight bits of confetti fan out from 20 to 83 degrees, beyond the popper's open end, each in
    // the next item colour.
    for (int i = 0; i < 8; ++i) {
        double a = rad(20 + i * 9);
        roundRect(cr, cx + std::cos(a) * s * 0.35, cy + std::sin(a) * s * 0.35, 8, 5, 2);
        setColor(cr, itemColour(i + 1));
        cairo_fill(cr);
    }
}

void drawBaratUmbrella(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2, s = std::min(c.w(), c.h());
    // The stick goes first, so the canopy hides its upper end.
    cairo_move_to(cr, cx, cy + s * 0.3);
    cairo_line_to(cr, cx, cy - s * 0.42);
    strokeLine(cr, kGold.darker(0.3), 6);
    cairo_move_to(cr, cx - s * 0.45, cy + s * 0.05);
    cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.45, cx + s * 0.4, cy + s * 0.45, cx + s * 0.45,
                   cy + s * 0.05);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xE53945), 3);
    // Seven bells at steps of 0.133 s reach across the canopy's lower edge from one tip to the
    // other.
    for (int i = 0; i < 7; ++i) bell(cr, cx - s * 0.4 + i * s * 0.133, cy + s * 0.0, s * 0.08, 1);
}

void drawBaratFlowerBasket(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2, s = std::min(c.w(), c.h());
    // Drawn from the inside out: filling, roses, then the basket's front, which covers the lower
    // parts of both. The handle comes last and arches over the flowers, as the arc from 0 to kPi
    // is the upper half with y upward.
    ellipse(cr, cx, cy + s * 0.05, s * 0.38, s * 0.14);
    fillOutline(cr, hex(0xF0437A), 2);
    for (int i = 0; i < 7; ++i)
        rose(cr, cx - s * 0.28 + i * s * 0.09, cy + s * 0.12 + (i % 2) * 8, s * 0.08,
             i % 2 ? hex(0xF0437A) : kMarigold, 1.5);
    cairo_move_to(cr, cx - s * 0.4, cy);
    cairo_line_to(cr, cx - s * 0.3, cy - s * 0.4);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.4);
    cairo_line_to(cr, cx + s * 0.4, cy);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xC98B5A), 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + s * 0.05, s * 0.34, 0, kPi);
    strokeLine(cr, hex(0xC98B5A), 6);
}

void drawBaratScissorsOnCushion(Canvas& c, int, const Args&) {
    // Gives the panel icon its own opening and cushion and ignores the arguments.
    // drawBaratScissors would read the tool number in n.a as a frame number.
    scissors(c, 10, true);
}

}  // namespace

void drawBaratScissors(Canvas& c, int, const Args& n) {
    // The value passed is half the angle between the blades: frame 43 opens to 56 degrees, 42 to
    // 28, and any other number to 8.
    scissors(c, n.a == 43 ? 28 : n.a == 42 ? 14 : 4, false);
}

void drawBaratBouquet(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2, s = std::min(c.w(), c.h());
    // Leaves, then roses, then the paper cone: each covers the stems or lower edge of the one
    // before. The seven roses stand 51.4 degrees apart, which closes the ring.
    for (int i = 0; i < 5; ++i) leaf(cr, cx, cy - s * 0.1, s * 0.35, 60 + i * 15, kLeaf, 2);
    for (int i = 0; i < 7; ++i) {
        double a = rad(i * 51.4);
        rose(cr, cx + std::cos(a) * s * 0.16, cy + s * 0.12 + std::sin(a) * s * 0.14, s * 0.1,
             itemColour(i + 1), 1.5);
    }
    cairo_move_to(cr, cx - s * 0.12, cy - s * 0.05);
    cairo_line_to(cr, cx, cy - s * 0.45);
    cairo_line_to(cr, cx + s * 0.12, cy - s * 0.05);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xFFE3EE), 2);
}

// The procession's panel tools (BaratTool1 to 6), each on a deep button of its own.
void drawBaratPanelTool(Canvas& c, int, const Args& n) {
    struct Tool {
        Rgb button;
        catalogue::DrawFn icon;
    };
    // Indexed by the tool number 1 to 6, with slot 0 as filler and no check on n.a. Each icon
    // shares the signature of the catalogue's draw functions, so the bouquet and the thali can be
    // listed directly and look the same here as in their own images.
    static constexpr Tool kTools[] = {
        {},
        {deep::kTeal, drawBaratPopper},
        {deep::kGreen, drawBaratUmbrella},
        {deep::kIndigo, drawBaratFlowerBasket},
        {deep::kBlue, drawBaratScissorsOnCushion},
        {deep::kIndigo, drawBaratBouquet},
        {deep::kMagenta, drawBaratThali},
    };
    const Tool& tool = kTools[n.a];
    // n is passed on only to fit the signature; none of the listed icons reads it.
    onDeepButton(c, tool.button, 0.78, [&] { tool.icon(c, 0, n); });
}

void drawBaratAartiGlow(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2, s = std::min(c.w(), c.h());
    glow(cr, cx, cy, s * 0.5, hex(0xFFD56B), 0.8);
    // Steps of 1.05 radians are close to 60 degrees, so the six sparkles go once round the glow.
    for (int i = 0; i < 6; ++i)
        sparkle(cr, cx + std::cos(i * 1.05) * s * 0.35, cy + std::sin(i * 1.05) * s * 0.28, 10,
                kWhite);
}

void drawBaratThali(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2, s = std::min(c.w(), c.h());
    // The plate is a flat ellipse seen at an angle, and the thin inner line, set slightly higher,
    // gives it a raised rim.
    ellipse(cr, cx, cy - s * 0.1, s * 0.48, s * 0.18);
    fillOutline(cr, kGold, 3);
    ellipse(cr, cx, cy - s * 0.08, s * 0.36, s * 0.12);
    strokeLine(cr, kGold.darker(0.25), 2);
    diya(cr, cx, cy - s * 0.08, s * 0.3, hex(0xC8622E), 2);
    // Painted after the lamp and lower on the plate, so the four flowers lie in front of it, at
    // 0.3 and 0.1 of s to either side of the middle.
    for (int i = 0; i < 4; ++i)
        petalFlower(cr, cx - s * 0.3 + i * s * 0.2, cy - s * 0.16, s * 0.06, 5,
                    i % 2 ? kMarigold : hex(0xF0437A), kGold, 1);
}

}  // namespace art

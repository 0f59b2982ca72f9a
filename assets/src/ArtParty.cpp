// Ring-game art, and the category buttons of the reception and the photo shoot.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "Figures.h"

namespace art {

namespace {

// Paints the pictures of a game about finding a ring in a bowl of milk, plus a handful of round
// category buttons. Private helpers build the shapes from a centre and a size, and the public
// functions place them on a Canvas, so one bowl or jug serves as both a small button and a scene
// prop. The y axis points up, so a gradient's first colour and height are usually its upper end.
// Shapes are painted back to front, which makes the order of calls decide what covers what. No
// state survives a call, and the close-up layers line up through shared scene coordinates alone.
constexpr Rgb kBrass = hex(0xE0A93B);
constexpr Rgb kMilk = hex(0xFFFDF4);
constexpr Rgb kColours[10] = {hex(0xF7931E), hex(0xEC5A8E), hex(0x16A3A0), hex(0x8A56C9),
                              hex(0xE53945), hex(0xF2B705), hex(0x2F7BD8), hex(0x2E9E5B),
                              hex(0xC2185B), hex(0xFFB3C7)};
Rgb colour(int i) {
    // Numbers start at 1 and wrap after 10: 11 gives index 20 % 10 = 0, the first colour again,
    // and 0 gives the last. The added 10 keeps the remainder from going negative for i down to -9;
    // below that the index would leave the array.
    return kColours[(i - 1 + 10) % 10];
}

// A brass urli seen from the front and a little above: the rim ellipse (cx, rimY, rx, ry), the
// dark inside behind it and the embossed body curving depth units down to a small foot.
void urli(cairo_t* cr, double cx, double rimY, double rx, double ry, double depth, double lw) {
    // The foot is painted first, then the dark inside, then the body, so the body hides the top of
    // the foot and the inside stays visible behind the front lip.
    double bottom = rimY - depth;
    cairo_move_to(cr, cx - rx * 0.32, bottom + ry * 0.3);
    cairo_line_to(cr, cx - rx * 0.4, bottom - ry * 0.25);
    cairo_line_to(cr, cx + rx * 0.4, bottom - ry * 0.25);
    cairo_line_to(cr, cx + rx * 0.32, bottom + ry * 0.3);
    cairo_close_path(cr);
    fillGradient(cr, kBrass, bottom + ry * 0.3, kBrass.darker(0.3), bottom - ry * 0.25, lw);
    ellipse(cr, cx, rimY, rx, ry);
    fillGradient(cr, kBrass.darker(0.45), rimY + ry, kBrass.darker(0.15), rimY - ry, 0);
    cairo_move_to(cr, cx - rx, rimY);
    cairo_curve_to(cr, cx - rx * 0.98, rimY - depth * 0.75, cx - rx * 0.5, bottom, cx, bottom);
    cairo_curve_to(cr, cx + rx * 0.5, bottom, cx + rx * 0.98, rimY - depth * 0.75, cx + rx, rimY);
    // The path runs down the left side, up the right, and then back along the front half of the
    // rim. Going from angle 0 to -kPi follows the lower half of the ellipse, which is the near
    // edge with y pointing up. The unit circle is scaled just while the path is built; restoring
    // before the fill keeps the outline from being stretched with it.
    cairo_save(cr);
    cairo_translate(cr, cx, rimY);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, 0, -kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    fillGradient(cr, kBrass.lighter(0.35), rimY, kBrass.darker(0.25), bottom, lw);
    // Embossed band of flowers following the rim.
    for (int i = 0; i < 7; ++i) {
        // Angles run from kPi to 2 kPi, the near half of the rim, and the half step keeps the
        // flowers off its ends. The middle one, i = 3, has t = 0.5 and so sits at cx, a full ry
        // plus 0.34 of the depth below rimY.
        double t = (i + 0.5) / 7.0, a = kPi + t * kPi;
        double x = cx + std::cos(a) * rx * 0.86, y = rimY + std::sin(a) * ry - depth * 0.34;
        petalFlower(cr, x, y, depth * 0.09, 6, kRed, kGold, lw * 0.45);
    }
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        // Two grooves at 0.17 and 0.51 of the depth, narrowed to 0.97 and 0.85 of rx because the
        // body tapers. They stop 0.12 radians short of both ends so that they stay inside the
        // silhouette.
        cairo_translate(cr, cx, rimY - depth * (0.17 + 0.34 * k));
        cairo_scale(cr, rx * (0.97 - 0.12 * k), ry);
        cairo_arc_negative(cr, 0, 0, 1, -0.12, -kPi + 0.12);
        cairo_restore(cr);
        strokeLine(cr, kBrass.darker(0.35), lw * 0.7, 0.8);
    }
    // Shine and the rolled lip of the rim.
    cairo_move_to(cr, cx - rx * 0.78, rimY - depth * 0.2);
    cairo_curve_to(cr, cx - rx * 0.74, rimY - depth * 0.55, cx - rx * 0.55, rimY - depth * 0.78,
                   cx - rx * 0.4, rimY - depth * 0.84);
    strokeLine(cr, kWhite, lw * 2.2, 0.35);
    ellipse(cr, cx, rimY, rx, ry);
    strokeLine(cr, kBrass.darker(0.35), lw * 3.2);
    ellipse(cr, cx, rimY, rx, ry);
    strokeLine(cr, kBrass.lighter(0.25), lw * 1.8);
}

// The milk's surface, rippling by phase.
void milk(cairo_t* cr, double cx, double cy, double rx, double ry, double phase, double lw) {
    ellipse(cr, cx, cy, rx, ry);
    fillGradient(cr, hex(0xEFE6CF), cy + ry, kMilk, cy - ry, lw * 0.5);
    for (int i = 0; i < 3; ++i) {
        // f is how far a ripple has spread, and it wraps from 1 back to 0. Phase 0 gives 0.25,
        // 0.55 and 0.85; phase 1 moves them to 0.35, 0.65 and 0.95; phase 10 looks like phase 0
        // again. Radii stay below 0.9 of the surface, so with the small offset no ripple crosses
        // its edge, and wider ripples are fainter.
        double f = std::fmod(0.25 + i * 0.3 + phase * 0.1, 1.0);
        ellipse(cr, cx + rx * 0.05, cy - ry * 0.05, rx * (0.2 + 0.7 * f), ry * (0.2 + 0.7 * f));
        strokeLine(cr, hex(0xE2D7BC), lw, 0.9 * (1 - f * 0.6));
    }
    ellipse(cr, cx - rx * 0.35, cy + ry * 0.25, rx * 0.22, ry * 0.12);
    setColor(cr, kWhite, 0.9);
    cairo_fill(cr);
}

// A brass milk jug standing upright: spout at the upper left, handle on the right; s is its height.
void jug(cairo_t* cr, double cx, double cy, double s, double lw) {
    // Spout.
    cairo_move_to(cr, cx - s * 0.16, cy - s * 0.02);
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.08, cx - s * 0.38, cy + s * 0.2, cx - s * 0.45,
                   cy + s * 0.31);
    cairo_line_to(cr, cx - s * 0.38, cy + s * 0.33);
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.24, cx - s * 0.2, cy + s * 0.16, cx - s * 0.1,
                   cy + s * 0.12);
    cairo_close_path(cr);
    fillGradient(cr, kBrass.lighter(0.2), cy + s * 0.33, kBrass.darker(0.15), cy, lw);
    // Handle.
    cairo_move_to(cr, cx + s * 0.12, cy + s * 0.26);
    cairo_curve_to(cr, cx + s * 0.42, cy + s * 0.3, cx + s * 0.44, cy - s * 0.08, cx + s * 0.22,
                   cy - s * 0.16);
    strokeLine(cr, kBrass.darker(0.4), s * 0.08);
    // The same curve is laid a second time for a thinner, lighter stroke. The widths 0.08 s and
    // 0.045 s leave a dark edge of 0.0175 s along both sides of the handle, so the two curves must
    // stay identical.
    cairo_move_to(cr, cx + s * 0.12, cy + s * 0.26);
    cairo_curve_to(cr, cx + s * 0.42, cy + s * 0.3, cx + s * 0.44, cy - s * 0.08, cx + s * 0.22,
                   cy - s * 0.16);
    strokeLine(cr, kBrass, s * 0.045);
    // Foot, belly, neck and mouth.
    roundRect(cr, cx - s * 0.17, cy - s * 0.48, s * 0.34, s * 0.08, s * 0.03);
    fillOutline(cr, kBrass.darker(0.15), lw);
    cairo_move_to(cr, cx - s * 0.14, cy + s * 0.3);
    cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.18, cx - s * 0.33, cy + s * 0.08, cx - s * 0.33,
                   cy - s * 0.14);
    cairo_curve_to(cr, cx - s * 0.33, cy - s * 0.36, cx - s * 0.18, cy - s * 0.42, cx,
                   cy - s * 0.42);
    cairo_curve_to(cr, cx + s * 0.18, cy - s * 0.42, cx + s * 0.33, cy - s * 0.36, cx + s * 0.33,
                   cy - s * 0.14);
    cairo_curve_to(cr, cx + s * 0.33, cy + s * 0.08, cx + s * 0.12, cy + s * 0.18, cx + s * 0.14,
                   cy + s * 0.3);
    cairo_close_path(cr);
    fillGradient(cr, kBrass.lighter(0.35), cy + s * 0.3, kBrass.darker(0.2), cy - s * 0.42, lw);
    cairo_move_to(cr, cx - s * 0.31, cy - s * 0.1);
    cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.16, cx + s * 0.1, cy - s * 0.16, cx + s * 0.31,
                   cy - s * 0.1);
    strokeLine(cr, kRed, lw * 2.2);
    // The four beads gather in one path and are filled together by the single fill below, running
    // evenly from 0.18 s left of the centre to 0.18 s right of it.
    for (int i = 0; i < 4; ++i) circle(cr, cx - s * 0.18 + i * s * 0.12, cy - s * 0.2, s * 0.018);
    setColor(cr, kGold.darker(0.3));
    cairo_fill(cr);
    cairo_move_to(cr, cx - s * 0.24, cy - s * 0.02);
    cairo_curve_to(cr, cx - s * 0.26, cy - s * 0.18, cx - s * 0.2, cy - s * 0.3, cx - s * 0.12,
                   cy - s * 0.34);
    strokeLine(cr, kWhite, lw * 1.6, 0.4);
    ellipse(cr, cx, cy + s * 0.31, s * 0.19, s * 0.05);
    fillOutline(cr, kBrass, lw);
    ellipse(cr, cx, cy + s * 0.31, s * 0.14, s * 0.03);
    setColor(cr, kMilk);
    cairo_fill(cr);
}

void ring(cairo_t* cr, double cx, double cy, double r, double lw) {
    // The band is two strokes on one circle: 0.36 r of dark gold under 0.24 r of bright gold,
    // which shows as an edge of 0.06 r inside and outside. The stone follows last, so it sits over
    // the top of the band.
    circle(cr, cx, cy, r);
    strokeLine(cr, kGold.darker(0.3), r * 0.36);
    circle(cr, cx, cy, r);
    strokeLine(cr, kGold, r * 0.24);
    star(cr, cx, cy + r * 1.05, r * 0.42, r * 0.2, 4, 45);
    fillOutline(cr, hex(0xCFF3FF), lw);
    sparkle(cr, cx + r * 0.6, cy + r * 0.9, r * 0.3, kWhite);
}

// An arm reaching up into the bowl from the front, back of the hand up, thumb towards the other
// player's hand. The image is 200 x 520; (dx, dy) shifts the arm, inMilk sinks the fingers below
// the milk line.
void ringArm(cairo_t* cr, bool groomArm, bool inMilk, double dx, double dy) {
    double cx = 100 + dx, wristY = 385 + dy, knuckleY = 452 + dy;
    double lw = 3, side = groomArm ? -1 : 1;  // which side the thumb is on
    Rgb skin = kSkin, line = kSkin.darker(0.42);
    // The arm is drawn into a group of its own so that the milk tint further down can be limited
    // to the arm's own pixels. The group also saves the cairo state, so the line cap and widths
    // set for the fingers end with it.
    cairo_push_group(cr);
    if (groomArm) {
        roundRect(cr, cx - 42, -20, 84, wristY - 50 + 20, 26);
        fillGradient(cr, hex(0xFFF1D6), wristY, hex(0xE9D3AC), 0, lw);
        for (int i = 0; i < 6; ++i) {
            // The sleeve flowers move by half of dy. With dy = -51 they run from 14.5 to 264.5;
            // moving them the full distance would put the lowest at -11, below the image.
            double y = 40 + i * 50.0 + dy * 0.5;
            petalFlower(cr, cx + (i % 2 ? 14 : -14), y, 8, 5, kGold, kRed, 1);
        }
        roundRect(cr, cx - 44, wristY - 70, 88, 26, 8);
        fillOutline(cr, kGold, lw);
        for (int i = 0; i < 5; ++i) circle(cr, cx - 30 + i * 15.0, wristY - 57, 3.5);
        setColor(cr, kRed);
        cairo_fill(cr);
        roundRect(cr, cx - 30, wristY - 48, 60, 60, 20);
        fillOutline(cr, skin, lw);
    } else {
        roundRect(cr, cx - 31, -20, 62, wristY + 30, 26);
        fillGradient(cr, skin.lighter(0.1), wristY, skin.darker(0.05), 0, lw);
        roundRect(cr, cx - 46, -20, 92, 130, 24);
        fillGradient(cr, hex(0xE8356F), 110, hex(0xC2185B), -20, lw);
        for (int i = 0; i < 4; ++i) petalFlower(cr, cx - 27 + i * 18.0, 88, 6, 5, kGold, kRed, 0.8);
        // Chooda: red and gold bangles up the forearm.
        for (int k = 0; k < 9; ++k) {
            // Nine bangles climb from 150 below the wrist to 38 below it, repeating red, gold,
            // white. A darker stroke of 9 under a stroke of 6 gives them their edges, and later
            // ones overlap earlier ones.
            double y = wristY - 150 + k * 14.0;
            Rgb col = k % 3 == 1 ? kGold : k % 3 == 2 ? kWhite : kRed;
            ellipse(cr, cx, y, 38 + k * 0.3, 9);
            strokeLine(cr, col.darker(0.35), 9);
            ellipse(cr, cx, y, 38 + k * 0.3, 9);
            strokeLine(cr, col, 6);
        }
    }
    // Fingers, then the back of the hand over their roots, then the thumb.
    const double lengths[4] = {44, 52, 50, 40};
    for (int i = 0; i < 4; ++i) {
        // Finger 0 is next to the thumb, and multiplying by side mirrors the hand. The spread
        // pushes the outer tips apart by 6 to either side, and the last term shortens the outer
        // fingers a little: finger 0 ends 44 - 4.5 = 39.5 above the knuckles, finger 1 ends 50.5
        // above.
        double fx = cx + side * (27 - i * 17.0), spread = -side * (i - 1.5) * 4;
        double tipX = fx + spread, tipY = knuckleY + lengths[i] - std::abs(i - 1.5) * 3;
        cairo_move_to(cr, fx, knuckleY - 10);
        cairo_line_to(cr, tipX, tipY);
        setColor(cr, line, 0.95);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 21);
        cairo_stroke(cr);
        cairo_move_to(cr, fx, knuckleY - 10);
        cairo_line_to(cr, tipX, tipY);
        setColor(cr, skin);
        cairo_set_line_width(cr, 15);
        cairo_stroke(cr);
        ellipse(cr, tipX, tipY + 1, 4.5, 5.5);
        fillOutline(cr, hex(0xFFD6D6), 1.2);
    }
    // This shape must follow the fingers: they start 10 below the knuckles, and the hand's upper
    // edge, at 6 or more above them, hides those round ends.
    cairo_move_to(cr, cx - 38, wristY - 6);
    cairo_curve_to(cr, cx - 42, knuckleY - 20, cx - 40, knuckleY + 4, cx - 24, knuckleY + 6);
    cairo_curve_to(cr, cx - 8, knuckleY + 12, cx + 8, knuckleY + 12, cx + 24, knuckleY + 6);
    cairo_curve_to(cr, cx + 40, knuckleY + 4, cx + 42, knuckleY - 20, cx + 38, wristY - 6);
    cairo_close_path(cr);
    fillGradient(cr, skin.lighter(0.12), knuckleY, skin, wristY, lw);
    cairo_move_to(cr, cx + side * 34, wristY + 10);
    cairo_curve_to(cr, cx + side * 56, wristY + 30, cx + side * 60, knuckleY, cx + side * 50,
                   knuckleY + 16);
    setColor(cr, line, 0.95);
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + side * 34, wristY + 10);
    cairo_curve_to(cr, cx + side * 56, wristY + 30, cx + side * 60, knuckleY, cx + side * 50,
                   knuckleY + 16);
    setColor(cr, skin);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 20 + i * 17.0, knuckleY - 4);
        cairo_line_to(cr, cx - 17 + i * 17.0, knuckleY - 10);
        strokeLine(cr, skin.darker(0.2), 2, 0.6);
    }
    if (!groomArm)
        mandala(cr, cx, (wristY + knuckleY) / 2, 20, kMehndiStain, skin, 1.2, 2);
    else {
        // The groom's ring.
        double rx = cx - side * 7;
        roundRect(cr, rx - 9, knuckleY + 8, 18, 6, 3);
        fillOutline(cr, kGold, 1.2);
    }
    if (inMilk) {
        // Everything above the milk line is under the milk: the same colour as its surface.
        double milkY = knuckleY - 10;
        cairo_save(cr);
        // ATOP paints just where the group already has colour, so the rectangle recolours the
        // submerged fingers and leaves the space around them transparent. With the default
        // operator it would show as a solid block across the image.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_rectangle(cr, 0, milkY, 200, 520 - milkY);
        fillGradient(cr, kMilk, milkY, hex(0xF3EBD6), 520, 0);
        cairo_restore(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    if (inMilk) {
        // The height must match the one used for the tint, or the ripples would part from the edge
        // of the submerged part. They are drawn after the group is painted because they spread
        // wider than the arm, where the tint could not reach.
        double milkY = knuckleY - 10;
        ellipse(cr, cx, milkY, 62, 13);
        strokeLine(cr, hex(0xE2D7BC), 6);
        ellipse(cr, cx, milkY, 62, 13);
        strokeLine(cr, kMilk, 3.5);
        ellipse(cr, cx, milkY, 82, 19);
        strokeLine(cr, kMilk, 2.5, 0.8);
        for (int i = 0; i < 4; ++i) {
            teardrop(cr, cx - 50 + i * 33.0, milkY + 22 + (i % 2) * 8, 10, 7, 90);
            fillOutline(cr, kMilk, 1);
        }
    }
}

constexpr double kRingLine = 3;

// A round portrait of one of the couple on a coloured disc.
void coupleIcon(Canvas& c, Rgb disc, const Person& p, double headR) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    // The smaller half-size sets the radius, so the disc stays round and 6 clear of the edge on a
    // canvas that is not square.
    circle(cr, cx, cy, std::min(cx, cy) - 6);
    fillOutline(cr, disc, 4);
    drawHead(cr, p, cx, cy - 20, headR, 3);
}

// A caption on a ribbon banner, `shift` right of the canvas centre (room for a picture).
void captionBanner(Canvas& c, Rgb ribbon, const char* caption, double size, Rgb outline,
                   double shift = 0) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2 + shift, cy = c.h() / 2;
    banner(cr, cx, cy, 300, 70, ribbon, 3);
    text(cr, caption, cx, cy + 2, size, kWhite, outline, 4);
}

// "Once more" without words: an arrow running round a white disc.
void roundArrow(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    circle(cr, cx, cy, r);
    fillOutline(cr, kWhite, 3);
    const double ring = r * 0.58, from = rad(60), to = rad(320);
    // A new path is needed because cairo_arc draws a straight line from any current point to its
    // start. The arc runs anticlockwise from 60 to 320 degrees and leaves a gap of 100 degrees at
    // the right for the arrow head.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, ring, from, to);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeLine(cr, c, r * 0.2);
    // The head points on round the circle from the arc's end.
    const double ex = cx + ring * std::cos(to), ey = cy + ring * std::sin(to);
    // (rx, ry) points outwards at the arc's end and (tx, ty) is the same vector turned a quarter
    // anticlockwise, which is the direction of travel. For r = 40 the head is 20.8 wide across the
    // line and reaches 13.6 ahead.
    const double rx = std::cos(to), ry = std::sin(to), tx = -ry, ty = rx;
    const double half = r * 0.26, ahead = r * 0.34;
    cairo_move_to(cr, ex + rx * half, ey + ry * half);
    cairo_line_to(cr, ex + tx * ahead, ey + ty * ahead);
    cairo_line_to(cr, ex - rx * half, ey - ry * half);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

}  // namespace

void drawRingCarpet(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    ellipse(cr, cx, cy, cx - 6, cy - 6);
    fillOutline(cr, hex(0xC2185B), kRingLine);
    ellipse(cr, cx, cy, cx - 36, cy - 26);
    fillOutline(cr, hex(0xF7931E), kRingLine);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squashing the mandala to 0.3 of its height lays it flat on the carpet, seen at a low angle.
    cairo_scale(cr, 1, 0.3);
    mandala(cr, 0, 0, cx * 0.7, kGold, hex(0xFFD23F), 3, 3);
    cairo_restore(cr);
}

void drawRingToolBowl(Canvas& c, int, const Args&) {
    roundButton(c, deep::kBlue);
    // The rim is centred 14 above the middle with ry 10, and the belly ends 38 below the rim, so
    // the bowl spans 24 above to 24 below the button's centre.
    urli(c.cr(), c.w() / 2, c.h() / 2 + 14, 40, 10, 38, 1.5);
}

void drawRingToolJug(Canvas& c, int, const Args&) {
    roundButton(c, deep::kMagenta);
    jug(c.cr(), c.w() / 2 + 4, c.h() / 2 - 2, 82, 1.5);
}

void drawRingToolPetals(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    roundButton(c, deep::kGreen);
    for (int i = 0; i < 9; ++i) {
        teardrop(cr, cx - 24 + (i % 3) * 24, cy - 16 + (i / 3) * 16, 22, 12, i * 40.0);
        fillOutline(cr, hex(0xF0437A), 1.5);
    }
}

void drawRingBowl(Canvas& c, int, const Args&) {
    urli(c.cr(), c.w() / 2, 128, 118, 28, 98, 2.5);
}

void drawRingBowlMilk(Canvas& c, int, const Args&) {
    milk(c.cr(), c.w() / 2, c.h() / 2, 100, 22, 0, 2);
}

void drawRingMilkStream(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // Pouring from the tipped jug's spout (design (598, 224)) down onto the milk.
    cairo_move_to(cr, 122, 76);
    // The outer stroke of 15 and the inner one of 10 follow the same curve, leaving 2.5 of shade
    // on both sides; change both together. The white highlight runs along a shorter curve and ends
    // before the splash drops.
    cairo_curve_to(cr, 104, 80, 70, 64, 56, 26);
    strokeLine(cr, hex(0xE2D7BC), 15);
    cairo_move_to(cr, 122, 76);
    cairo_curve_to(cr, 104, 80, 70, 64, 56, 26);
    strokeLine(cr, kMilk, 10);
    cairo_move_to(cr, 112, 77);
    cairo_curve_to(cr, 96, 78, 74, 62, 64, 40);
    strokeLine(cr, kWhite, 3, 0.9);
    for (int i = 0; i < 5; ++i) {
        circle(cr, 40 + i * 8.0, 22 + (i % 2) * 7.0, 3.2);
        fillOutline(cr, kMilk, 1);
    }
}

void drawRingJugTipped(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // Tipped 95 degrees so that the drag copy, turned back by 95, stands upright.
    cairo_save(cr);
    // The jug is drawn around the origin, so the rotation turns it about its own centre. A
    // positive angle is anticlockwise here, which brings the spout from the upper left to the
    // lower left, near (60, 73).
    cairo_translate(cr, 92, 130);
    cairo_rotate(cr, rad(95));
    jug(cr, 0, 0, 120, 2.5);
    cairo_restore(cr);
}

void drawRingFloatingPetals(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    for (int i = 0; i < 11; ++i) {
        // A step of 2.4 radians, about 137 degrees, with a growing radius winds the petals out in
        // a spiral without visible rows. r runs from 0.25 to 0.95, and the 88 by 20 extent keeps
        // the group as flat as a milk surface seen from the side.
        double a = i * 2.4, r = 0.25 + 0.07 * i;
        teardrop(cr, cx + std::cos(a) * 88 * r, cy + std::sin(a) * 20 * r, 22, 12, i * 47.0);
        fillOutline(cr, i % 3 ? hex(0xF0437A) : hex(0xE53945), 1.5);
    }
    for (int i = 0; i < 3; ++i)
        marigold(cr, cx - 50 + i * 50.0, cy + (i % 2) * 8 - 4, 9, kMarigold, 1);
}

void drawRingCloseBowl(Canvas& c, int, const Args&) {
    // The coordinates below are scene positions rather than positions in this image, so the
    // placement comes before any drawing. The rim, 250 by 76 around (520, 300), leaves room for
    // the 188 by 50 surface of drawMilkFrame.
    c.placeAt(530, 292);
    urli(c.cr(), 520, 300, 250, 76, 150, 3.5);
}

void drawRingSplash(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    c.placeAt(497, 294);
    for (int i = 0; i < 11; ++i) {
        // The angles cover the far half of the ellipse from 14.4 degrees to 165.6. The middle
        // drop, i = 5, stands upright at x = 510 with height 56; drops further out are shorter and
        // lean away from the centre, by about 22 degrees at the ends.
        double a = kPi * (0.08 + 0.84 * i / 10.0);
        double x = 510 + std::cos(a) * 150, y = 300 + std::sin(a) * 38;
        double h = 30 + std::sin(a) * 26;
        teardrop(cr, x, y + h * 0.5, h, 14, 90 + (x - 510) * -0.15);
        fillOutline(cr, kMilk, 2);
        circle(cr, x + (x - 510) * 0.12, y + h + 12, 5);
        fillOutline(cr, kMilk, 1.5);
    }
    ellipse(cr, 510, 292, 170, 40);
    strokeLine(cr, hex(0xE2D7BC), 5, 0.9);
    ellipse(cr, 510, 292, 120, 28);
    strokeLine(cr, kWhite, 4, 0.9);
}

void drawRingTable(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // Low chowki with a plate of flowers and a diya.
    roundRect(cr, 14, 40, 192, 26, 8);
    fillGradient(cr, hex(0xC07A45), 66, hex(0x8E5030), 40, kRingLine);
    for (int x : {30, 178}) {
        roundRect(cr, x, 8, 14, 36, 4);
        fillOutline(cr, hex(0x8E5030), kRingLine);
    }
    for (int i = 0; i < 6; ++i) circle(cr, 30 + i * 32.0, 53, 3);
    setColor(cr, kGold);
    cairo_fill(cr);
    ellipse(cr, 96, 74, 64, 13);
    fillOutline(cr, kBrass, kRingLine);
    for (int i = 0; i < 5; ++i) rose(cr, 56 + i * 20.0, 84 + (i % 2) * 10, 12, colour(i + 1), 1.5);
    diya(cr, 170, 82, 30, hex(0xC8622E), 2);
}

void drawRingJug(Canvas& c, int, const Args&) {
    jug(c.cr(), c.w() / 2, c.h() / 2 - 4, 172, kRingLine);
}

void drawRingBox(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // Open ring box: the lid stands open at the back, the ring sits in the cushion's slit at
    // (63, 72).
    cairo_move_to(cr, 18, 70);
    cairo_line_to(cr, 30, 126);
    cairo_line_to(cr, 140, 126);
    cairo_line_to(cr, 152, 70);
    cairo_close_path(cr);
    fillGradient(cr, hex(0xE8356F), 126, hex(0xB0164F), 70, kRingLine);
    cairo_move_to(cr, 30, 76);
    cairo_line_to(cr, 38, 118);
    cairo_line_to(cr, 132, 118);
    cairo_line_to(cr, 140, 76);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xFFF1D6), 2);
    // The box comes after the lid and its lining, and the cushion after both, because the cushion
    // straddles the hinge line at y 70 and has to cover the seam.
    roundRect(cr, 10, 8, 150, 62, 12);
    fillGradient(cr, hex(0xE8356F), 70, hex(0xB0164F), 8, kRingLine);
    roundRect(cr, 10, 56, 150, 14, 6);
    fillOutline(cr, kGold, 2);
    ellipse(cr, 85, 70, 66, 12);
    fillOutline(cr, hex(0xFFE3EC), 2);
    cairo_move_to(cr, 30, 70);
    cairo_line_to(cr, 140, 70);
    strokeLine(cr, hex(0xC2185B), 3);
    circle(cr, 85, 32, 7);
    fillOutline(cr, kGold, 2);
}

void drawGoldRing(Canvas& c, int, const Args&) {
    ring(c.cr(), c.w() / 2, c.h() / 2 - 8, 28, 2);
}

void drawRingPopup(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    roundRect(cr, 8, 8, c.w() - 16, c.h() - 16, 40);
    fillGradient(cr, hex(0xFFF6DD), c.h(), hex(0xFFD98A), 0, 6);
    roundRect(cr, 26, 26, c.w() - 52, c.h() - 52, 28);
    strokeLine(cr, kGold.darker(0.1), 3);
    // A shallow garland: the caption sits just under the card's top edge.
    garland(cr, 50, c.h() - 10, c.w() - 50, c.h() - 10, 14, 11, kMarigold, hex(0xE8356F), 1.6);
}

void drawRingGroomIcon(Canvas& c, int, const Args&) {
    // The theme is fixed, so the icon keeps the same clothes whatever wedding is being played.
    // drawRingBrideIcon uses the same one, which keeps the two a pair.
    const Theme& t = theme(1);
    coupleIcon(c, hex(0x2F7BD8), groom(t.deep, t.primary), 72);
}

void drawRingBrideIcon(Canvas& c, int, const Args&) {
    const Theme& t = theme(1);
    coupleIcon(c, hex(0xEC5A8E), bride(t.primary, t.secondary), 68);
}

void drawRingSparkling(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    glow(cr, cx, cy, 80, hex(0xFFE9A0), 0.8);
    ring(cr, cx, cy - 14, 40, 2);
    for (int i = 0; i < 6; ++i)
        sparkle(cr, cx + std::cos(i * 1.05) * 66, cy + std::sin(i * 1.05) * 56, 10, kGold);
}

void drawRingWinText(Canvas& c, int, const Args&) {
    captionBanner(c, hex(0x4CBB4A), "You win!", 44, hex(0x2E7D32));
}

void drawRingLoseText(Canvas& c, int, const Args&) {
    // The caption moves 30 right because the arrow's disc takes up x from 6 to 86.
    captionBanner(c, hex(0xF7931E), "Try again!", 40, hex(0x9C3A12), 30);
    roundArrow(c.cr(), 46, c.h() / 2, 40, hex(0x2E9E5B));
}

void drawRingCheerText(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    captionBanner(c, hex(0xEC5A8E), "Hooray!", 44, hex(0x8A1F4C));
    // Confetti and sparkles thrown up from both ends.
    for (int side = -1; side <= 1; side += 2) {
        // The ends lie 196 from the centre, beyond the banner's half width of 150. Subtracting
        // side * offset moves towards the middle on both sides, so the confetti mirrors itself,
        // while the colours differ: 1, 3, 5, 7 on the left and 4, 6, 8, 10 on the right.
        const double ex = c.w() / 2 + side * 196;
        sparkle(cr, ex, c.h() - 24, 16, kGold);
        sparkle(cr, ex - side * 26, 20, 10, kGold);
        for (int i = 0; i < 4; ++i) {
            const double x = ex - side * (12 + 14 * i), y = c.h() - 8 - 9 * (i % 2);
            cairo_rectangle(cr, x - 4, y - 3, 8, 6);
            setColor(cr, colour(2 * i + (side < 0 ? 1 : 4)));
            cairo_fill(cr);
        }
    }
}

// Between the groom and the bride: which one? A golden star with a question mark.
void drawRingChoiceCue(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    glow(cr, cx, cy, 50, hex(0xFFE9A0), 0.9);
    star(cr, cx, cy, 44, 30, 8, 0);
    fillOutline(cr, kGold, 3);
    text(cr, "?", cx, cy, 58, kWhite, hex(0x8A56C9), 5);
    sparkle(cr, cx - 34, cy + 50, 9, kGold);
    sparkle(cr, cx + 36, cy - 48, 11, kGold);
}

void drawRingHand(Canvas& c, int v, const Args& n) {
    // The groom's searching hand sits (32, -51) off his rising hand's place in the scene, so the
    // arm is drawn that much the other way to take over seamlessly.
    bool groomArm = v == 1, inMilk = n.a == 2;
    double dx = groomArm && inMilk ? 32 : 0, dy = groomArm && inMilk ? -51 : 0;
    ringArm(c.cr(), groomArm, inMilk, dx, dy);
}

void drawMilkFrame(Canvas& c, int, const Args& n) {
    // The placement matches that of drawRingSplash, and both draw around (510, 292), so the splash
    // rises from this surface. n.a is the ripple phase, so frames 0 to 9 make a loop that frame 10
    // would start again.
    c.placeAt(497, 294);
    milk(c.cr(), 510, 292, 188, 50, n.a, 3);
}

void drawReceptionBackdropButton(Canvas& c, int, const Args&) {
    roundButton(c, colour(1));
    paintImage(c, "RV%d%d.png", {1, 2, 0}, {}, 16, 16, c.w() - 32, c.h() - 32);
}

void drawReceptionLightsButton(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    roundButton(c, colour(2));
    double cx = c.w() / 2, cy = c.h() / 2;
    // A string of glowing bulbs.
    cairo_move_to(cr, cx - 38, cy + 22);
    cairo_curve_to(cr, cx - 20, cy - 6, cx + 20, cy - 6, cx + 38, cy + 22);
    strokeLine(cr, hex(0x5A4030), 2.5);
    for (int i = 0; i < 5; ++i) {
        double t = i / 4.0, u = 1 - t;
        // The bulbs follow a simpler curve close to the string, not the string's own Bezier, so a
        // change to one needs a change to the other. The middle bulb has t = 0.5 and y = cy + 11 -
        // 3 - 6 = cy + 2, where the string is at cy + 1; the bulb itself is then centred 9 lower.
        double x = cx - 38 + 76 * t, y = cy + 22 * (u * u + t * t) + 2 * u * t * (-6) - 6;
        glow(cr, x, y - 8, 14, hex(0xFFF2C0), 0.9);
        teardrop(cr, x, y - 9, 15, 10, -90);
        fillOutline(cr, i % 2 ? hex(0xFFE08A) : hex(0xFFB74D), 1.5);
    }
}

void drawReceptionSofaButton(Canvas& c, int, const Args&) {
    roundButton(c, colour(3));
    paintImage(c, "RV%d%d.png", {3, 2, 0}, {}, 10, 10, c.w() - 20, c.h() - 20);
}

void drawPhotoBackdropButton(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // Colours 11 and 12 wrap round to the first and second, so the photo buttons share colours
    // with the reception's backdrop and lights buttons.
    roundButton(c, colour(11));
    double cx = c.w() / 2, cy = c.h() / 2;
    // A framed landscape.
    roundRect(cr, cx - 34, cy - 24, 68, 48, 8);
    fillOutline(cr, kWhite, 2);
    cairo_move_to(cr, cx - 30, cy - 20);
    cairo_line_to(cr, cx - 5, cy + 10);
    cairo_line_to(cr, cx + 10, cy - 5);
    cairo_line_to(cr, cx + 30, cy + 15);
    cairo_line_to(cr, cx + 30, cy - 20);
    cairo_close_path(cr);
    fillOutline(cr, kLeaf, 1.5);
    circle(cr, cx + 16, cy + 12, 6);
    fillOutline(cr, kGold, 1);
}

void drawPhotoPoseButton(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    roundButton(c, colour(12));
    double cx = c.w() / 2, cy = c.h() / 2;
    // The couple's two faces.
    const Theme& t = theme(2);
    // The heads are 33 apart with radius 18, so they overlap slightly, and the groom, drawn
    // second, is in front.
    drawHead(cr, bride(t.primary, t.secondary), cx - 16, cy - 4, 18, 1.2);
    drawHead(cr, groom(t.deep, t.primary), cx + 17, cy - 2, 18, 1.2);
}

}  // namespace art

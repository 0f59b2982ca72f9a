// Progress marks: the tick of a used category, the star of a finished level, the makeup tool
// column's count badge and scroll arrow, and the picture of the finished wedding.
#include <cmath>

#include "ArtKit.h"

namespace art {

namespace {
constexpr Rgb kTickGreen = hex(0x3DBA4E);
constexpr Rgb kStarGold = hex(0xFFC93C);
constexpr Rgb kBadgePink = hex(0xE8356F);

void check(cairo_t* cr, double cx, double cy, double s, double lw) {
    cairo_move_to(cr, cx - s * 0.42, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.12, cy - s * 0.28);
    cairo_line_to(cr, cx + s * 0.45, cy + s * 0.32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeLine(cr, kWhite, lw);
}

// A round badge filling the canvas: a top-lit disc with a white rim.
void disc(Canvas& c, Rgb base, double rim) {
    cairo_t* cr = c.cr();
    const double cx = c.w() / 2.0, cy = c.h() / 2.0, r = c.w() / 2.0 - 2;
    circle(cr, cx, cy, r);
    fillGradient(cr, base.lighter(0.25), c.h(), base.darker(0.15), 0, 0);
    circle(cr, cx, cy, r);
    strokeLine(cr, kWhite, rim);
}

void ring(cairo_t* cr, double cx, double cy, double r, double lw) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    strokeLine(cr, hex(0x9C6A00), lw + 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    strokeLine(cr, kGold, lw);
}
}  // namespace

void drawTick(Canvas& c, int, const Args&) {
    disc(c, kTickGreen, 3);
    const double r = c.w() / 2.0 - 2;
    check(c.cr(), c.w() / 2.0, c.h() / 2.0, r * 1.3, r * 0.32);
}

void drawLevelStar(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    const double cx = c.w() / 2.0, cy = c.h() / 2.0, r = c.w() / 2.0 - 3;
    glow(cr, cx, cy, r, hex(0xFFF3B0), 0.6);
    star(cr, cx, cy - 1, r * 0.92, r * 0.42, 5, 0);
    fillGradient(cr, kStarGold.lighter(0.35), cy + r, kStarGold.darker(0.2), cy - r, 0);
    star(cr, cx, cy - 1, r * 0.92, r * 0.42, 5, 0);
    strokeLine(cr, hex(0xA0620A), 3.5);
    star(cr, cx - r * 0.12, cy + r * 0.12, r * 0.3, r * 0.14, 5, 0);
    setColor(cr, kWhite, 0.7);
    cairo_fill(cr);
}

// A round badge for the number of makeup tools still to try (the number is a label on it).
void drawCountBadge(Canvas& c, int, const Args&) {
    disc(c, kBadgePink, 4);
}

// A fat chevron pointing down: more of the list waits below.
void drawScrollArrow(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    const double cx = c.w() / 2.0, cy = c.h() / 2.0, s = c.w() * 0.42;
    circle(cr, cx, cy, c.w() / 2.0 - 2);
    setColor(cr, kBadgePink, 0.9);
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        const double y = cy + s * 0.3 - i * s * 0.45;
        cairo_move_to(cr, cx - s * 0.6, y);
        cairo_line_to(cr, cx, y - s * 0.45);
        cairo_line_to(cr, cx + s * 0.6, y);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        strokeLine(cr, kWhite, s * 0.28);
    }
}

// The finished wedding: two golden rings under a heart, on a festive banner that reads it.
void drawWeddingComplete(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    const double cx = c.w() / 2.0;
    banner(cr, cx, 80, c.w() - 120, 110, hex(0xE8356F), 5);
    text(cr, "The wedding is complete!", cx, 84, 38, hex(0xFFF2B0), hex(0x9E1B4B), 5);
    ring(cr, cx - 34, 200, 38, 10);
    ring(cr, cx + 34, 200, 38, 10);
    circle(cr, cx - 52, 232, 11);
    fillOutline(cr, hex(0xBFEFFF), 2);
    heart(cr, cx, 276, 26);
    fillOutline(cr, kRed, 3);
    for (int side = -1; side <= 1; side += 2) {
        marigold(cr, cx + side * 150, 214, 26, kMarigold, 2.5);
        marigold(cr, cx + side * 225, 190, 20, hex(0xF9C624), 2);
        leaf(cr, cx + side * 130, 188, 34, side < 0 ? -130 : -50, kLeaf, 2);
        sparkle(cr, cx + side * 95, 275, 14, kGold);
        sparkle(cr, cx + side * 280, 250, 11, kGold);
    }
}

}  // namespace art

// Shared UI art: round buttons, the hint hand, veil, alert box, badges, stamp, particle textures,
// the studio logo and the loading backdrop.
#include <cmath>

#include "ArtKit.h"
#include "Figures.h"

namespace art {

namespace {

// Builds one closed seven-point path and hands it to fillOutline. The shape mirrors about cy, with
// shaft edges at 0.18 s and barbs at 0.42 s, so a changed upper offset needs the same change
// below.
void arrow(cairo_t* cr, double cx, double cy, double s, Rgb c, double lw) {
    cairo_move_to(cr, cx - s * 0.45, cy + s * 0.18);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.18);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.42);
    cairo_line_to(cr, cx + s * 0.5, cy);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.18);
    cairo_line_to(cr, cx - s * 0.45, cy - s * 0.18);
    cairo_close_path(cr);
    fillOutline(cr, c, lw);
}

// y runs up, so the roof's tip is at cy + 0.48 s. The walls reach cy + 0.06 s, overlapping the
// roof's base at cy + 0.02 s so no gap opens, and they must be painted after it. The door shares
// the walls' bottom edge.
void house(cairo_t* cr, double cx, double cy, double s, double lw) {
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.02);
    cairo_line_to(cr, cx, cy + s * 0.48);
    cairo_line_to(cr, cx + s * 0.5, cy + s * 0.02);
    cairo_close_path(cr);
    fillOutline(cr, kWhite, lw);
    roundRect(cr, cx - s * 0.34, cy - s * 0.42, s * 0.68, s * 0.48, s * 0.06);
    fillOutline(cr, kWhite, lw);
    roundRect(cr, cx - s * 0.1, cy - s * 0.42, s * 0.2, s * 0.28, s * 0.05);
    fillOutline(cr, hex(0xF7931E), lw * 0.6);
}

// The whole shape lies left of cx, with the cone's wide mouth on cx itself. That leaves the right
// side free for the sound waves or the red cross that drawRoundButton adds.
void speaker(cairo_t* cr, double cx, double cy, double s, double lw) {
    cairo_move_to(cr, cx - s * 0.45, cy + s * 0.15);
    cairo_line_to(cr, cx - s * 0.25, cy + s * 0.15);
    cairo_line_to(cr, cx, cy + s * 0.4);
    cairo_line_to(cr, cx, cy - s * 0.4);
    cairo_line_to(cr, cx - s * 0.25, cy - s * 0.15);
    cairo_line_to(cr, cx - s * 0.45, cy - s * 0.15);
    cairo_close_path(cr);
    fillOutline(cr, kWhite, lw);
}

struct IconStyle {
    Rgb base;
};
// Indexed directly by the button's v, so the order must follow the kIcon constants and v must lie
// in 0 to 13. A new icon needs an entry here as well as a case in drawRoundButton.
constexpr IconStyle kIconColours[] = {
    {hex(0xF7931E)}, {hex(0x4CBB4A)}, {hex(0x2FA8D8)}, {hex(0x2FA8D8)}, {hex(0xEC5A8E)},
    {hex(0xE5484D)}, {hex(0x8A56C9)}, {hex(0xF4A62A)}, {hex(0xF2B705)}, {hex(0x16A3A0)},
    {hex(0x9A9A9A)}, {hex(0x3C7DD9)}, {hex(0xEC5A8E)}, {hex(0xF4A62A)},
};

}  // namespace

// Paints the coloured button first and the white symbol over it. Symbols are sized from s, half
// the shorter side: on a 100 by 100 button s is 50, and a shape reaching 0.5 s from the centre
// spans the middle 50 units.
void drawRoundButton(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    roundButton(c, kIconColours[v].base);
    double cx = c.w() / 2, cy = c.h() / 2, s = std::min(c.w(), c.h()) * 0.5;
    double lw = lineWidth(c) * 0.8;
    switch (v) {
        case kIconLevel:
            for (int i = 0; i < 4; ++i) {
                // i % 2 picks the column and i / 2 the row. With s = 50 the tiles are 19 wide and
                // step by 23, leaving gaps of 4, and the block runs from -21 to 21 around the
                // centre.
                roundRect(cr, cx - s * 0.42 + (i % 2) * s * 0.46,
                          cy - s * 0.42 + (i / 2) * s * 0.46, s * 0.38, s * 0.38, s * 0.08);
                fillOutline(cr, kWhite, lw);
            }
            break;
        case kIconNext:
            arrow(cr, cx, cy, s * 1.1, kWhite, lw);
            break;
        case kIconShare:
        case kIconShare2: {
            Pt a{cx - s * 0.32, cy}, b{cx + s * 0.28, cy + s * 0.32},
                d{cx + s * 0.28, cy - s * 0.32};
            // One stroke runs from b through a to d, so both links meet at the left node. It goes
            // down before the discs, which then hide the line ends.
            cairo_move_to(cr, b.x, b.y);
            cairo_line_to(cr, a.x, a.y);
            cairo_line_to(cr, d.x, d.y);
            strokeLine(cr, kWhite, lw * 2.2);
            for (Pt p : {a, b, d}) {
                circle(cr, p.x, p.y, s * 0.17);
                fillOutline(cr, kWhite, lw);
            }
            break;
        }
        case kIconHome:
        case kIconLevelHome:
            house(cr, cx, cy, s * 1.05, lw);
            if (v == kIconLevelHome) {
                heart(cr, cx, cy + s * 0.12, s * 0.22);
                fillOutline(cr, kRed, lw * 0.5);
            }
            break;
        case kIconClose:
            for (int k = -1; k <= 1; k += 2) {
                // k flips the vertical direction, giving one diagonal per pass.
                cairo_move_to(cr, cx - s * 0.32, cy - k * s * 0.32);
                cairo_line_to(cr, cx + s * 0.32, cy + k * s * 0.32);
                strokeLine(cr, kWhite, lw * 3);
            }
            break;
        case kIconCamera:
            roundRect(cr, cx - s * 0.5, cy - s * 0.34, s, s * 0.66, s * 0.12);
            fillOutline(cr, kWhite, lw);
            // The viewfinder bump starts at cy + 0.28 s, a little under the body's top edge at cy
            // + 0.32 s, so the two shapes join without a gap.
            roundRect(cr, cx - s * 0.2, cy + s * 0.28, s * 0.4, s * 0.14, s * 0.05);
            fillOutline(cr, kWhite, lw);
            circle(cr, cx, cy - s * 0.02, s * 0.22);
            fillOutline(cr, hex(0x8A56C9), lw);
            circle(cr, cx - s * 0.06, cy + s * 0.04, s * 0.07);
            setColor(cr, kWhite);
            cairo_fill(cr);
            break;
        case kIconMore:
        case kIconLevelMore:
            for (int i = 0; i < 4; ++i) {
                // Same row and column scheme as the level icon. Dot 3 is the second column of the
                // upper row, so the yellow one sits at the top right.
                circle(cr, cx - s * 0.22 + (i % 2) * s * 0.44, cy - s * 0.22 + (i / 2) * s * 0.44,
                       s * 0.17);
                fillOutline(cr, i == 3 ? hex(0xFFE27A) : kWhite, lw);
            }
            break;
        case kIconRate:
            star(cr, cx, cy - s * 0.02, s * 0.5, s * 0.22, 5, 0);
            fillOutline(cr, hex(0xFFF2B0), lw);
            break;
        case kIconSoundOn:
        case kIconSoundOff:
            speaker(cr, cx - s * 0.1, cy, s, lw);
            if (v == kIconSoundOn) {
                for (int i = 1; i <= 2; ++i) {
                    // Starting a new sub-path stops cairo from joining an earlier current point to
                    // the start of the arc. The two waves have radii 0.27 s and 0.49 s.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, cx, cy, s * 0.22 * i + s * 0.05, rad(-45), rad(45));
                    strokeLine(cr, kWhite, lw * 1.6);
                }
            } else {
                for (int k = -1; k <= 1; k += 2) {
                    cairo_move_to(cr, cx + s * 0.12, cy - k * s * 0.18);
                    cairo_line_to(cr, cx + s * 0.46, cy + k * s * 0.18);
                    strokeLine(cr, kRed, lw * 2);
                }
            }
            break;
        case kIconPrivacy:
            // The shield runs from the top centre down the right side to the point at cy - 0.5 s,
            // then back up the left. The left curves are the right ones mirrored in x and walked
            // in reverse, so edit both sides together.
            cairo_move_to(cr, cx, cy + s * 0.48);
            cairo_curve_to(cr, cx + s * 0.25, cy + s * 0.38, cx + s * 0.42, cy + s * 0.4,
                           cx + s * 0.42, cy + s * 0.36);
            cairo_curve_to(cr, cx + s * 0.42, cy - s * 0.1, cx + s * 0.25, cy - s * 0.35, cx,
                           cy - s * 0.5);
            cairo_curve_to(cr, cx - s * 0.25, cy - s * 0.35, cx - s * 0.42, cy - s * 0.1,
                           cx - s * 0.42, cy + s * 0.36);
            cairo_curve_to(cr, cx - s * 0.42, cy + s * 0.4, cx - s * 0.25, cy + s * 0.38, cx,
                           cy + s * 0.48);
            cairo_close_path(cr);
            fillOutline(cr, kWhite, lw);
            cairo_move_to(cr, cx - s * 0.2, cy);
            cairo_line_to(cr, cx - s * 0.04, cy - s * 0.16);
            cairo_line_to(cr, cx + s * 0.22, cy + s * 0.16);
            strokeLine(cr, hex(0x3C7DD9), lw * 2);
            break;
        default:
            break;
    }
}

// Only the fingertip's position follows the canvas size; the hand itself is drawn in fixed units
// and does not scale.
void drawHint(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double lw = 3;
    // Fingertip at (0.24 w, 0.96 h) in image terms = (0.24 w, 0.04 h from the top).
    double tipX = 0.24 * c.w(), tipY = c.h() * 0.96;
    cairo_save(cr);
    // The origin moves to the fingertip, so the hand is described by negative y below it and turns
    // about the tip. The 20 degree turn carries the wrist at (0, -118) to about (40, -111),
    // leaning the hand right while the tip stays put.
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, rad(20));
    roundRect(cr, -11, -62, 22, 60, 11);  // index finger
    fillOutline(cr, kSkin, lw);
    // The fist is painted over the finger and covers its lower end from y = -40 down, so the two
    // read as one hand.
    cairo_move_to(cr, -20, -50);
    cairo_curve_to(cr, -36, -70, -30, -110, 0, -118);
    cairo_curve_to(cr, 40, -122, 62, -100, 58, -70);
    cairo_curve_to(cr, 54, -52, 30, -46, 12, -50);
    cairo_line_to(cr, 11, -40);
    cairo_line_to(cr, -11, -40);
    cairo_close_path(cr);
    fillOutline(cr, kSkin, lw);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 18 + i * 12, -58 - i * 3, 8, 10);
        fillOutline(cr, kSkin, lw * 0.8);
    }
    roundRect(cr, -7, -10, 14, 10, 5);
    fillOutline(cr, hex(0xFFD9D0), lw * 0.5);
    // The cuff comes after the fist to cover the bottom of its outline, which dips to around -118.
    roundRect(cr, -16, -132, 56, 22, 8);
    fillOutline(cr, hex(0xF7931E), lw);
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {
        double a = rad(60 + 40 * i);
        // Drawn after the restore, so these marks use canvas axes and do not tilt with the hand.
        // They point along 60, 100 and 140 degrees, and none rises above tipY - 4.
        cairo_move_to(cr, tipX + std::cos(a) * 12, tipY - 4 + std::sin(a) * 6 - 12);
        cairo_line_to(cr, tipX + std::cos(a) * 20, tipY - 4 + std::sin(a) * 12 - 12);
        strokeLine(cr, kWhite, 2.5, 0.9);
    }
}

// The flowers sit at fixed steps of 64, from x = 32 to 992, which fills a strip 1024 wide. Another
// width needs a different count or step, since only the background and gold band follow c.w().
void drawStrip(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    fillGradient(cr, hex(0xB8430F), c.h(), hex(0x7A2A0C), 0);
    cairo_rectangle(cr, 0, c.h() - 8, c.w(), 6);
    setColor(cr, kGold);
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
        double x = 32 + i * 64.0;
        marigold(cr, x, c.h() * 0.45, 16, i % 2 ? kMarigold : kHaldi, 1.5);
        leaf(cr, x + 18, c.h() * 0.45, 16, -20, kLeaf, 1.2);
    }
}

// cairo_paint fills the whole clip region, so neither a path nor the canvas size is needed.
void drawDarkBlack(Canvas& c, int, const Args&) {
    cairo_set_source_rgb(c.cr(), 0, 0, 0);
    cairo_paint(c.cr());
}

void drawFlash(Canvas& c, int, const Args&) {
    cairo_set_source_rgb(c.cr(), 1, 1, 1);
    cairo_paint(c.cr());
}

void drawBox(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    double lw = 5;
    // The inset of 8 makes room for the border: its stroke is 8 wide and reaches 4 outside this
    // path, leaving 4 clear at the canvas edge.
    roundRect(cr, 8, 8, c.w() - 16, c.h() - 16, 40);
    fillGradient(cr, hex(0xFFF6DD), c.h(), hex(0xFFD98A), 0, 0);
    roundRect(cr, 8, 8, c.w() - 16, c.h() - 16, 40);
    strokeLine(cr, hex(0xC0561A), lw * 1.6);
    roundRect(cr, 24, 24, c.w() - 48, c.h() - 48, 28);
    strokeLine(cr, kGold.darker(0.1), lw * 0.6);
    for (int i = 0; i < 4; ++i) {
        // i % 2 chooses left or right and i / 2 bottom or top, giving one flower in each corner.
        double x = (i % 2) ? c.w() - 30 : 30, y = (i / 2) ? c.h() - 30 : 30;
        marigold(cr, x, y, 22, kMarigold, 2);
    }
    garland(cr, 70, c.h() - 16, c.w() - 70, c.h() - 16, 18, 11, kMarigold, kHaldi, 2);
}

// v chooses both the colour and the label: nonzero is the green Yes, zero the red No.
void drawBoxButton(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    Rgb base = v ? hex(0x4CBB4A) : hex(0xE5484D);
    // The dark shape starts at y = 2 and the face over it at y = 6, so a rim shows along the
    // bottom. Each radius is half its shape's height, which rounds the ends fully: for h = 80 the
    // shadow is 72 high with radius 36.
    roundRect(cr, 4, 2, c.w() - 8, c.h() - 8, c.h() / 2 - 4);
    setColor(cr, base.darker(0.4), 0.6);
    cairo_fill(cr);
    roundRect(cr, 4, 6, c.w() - 8, c.h() - 10, c.h() / 2 - 5);
    fillGradient(cr, base.lighter(0.25), c.h(), base.darker(0.1), 0, 3);
    // The gloss goes on before the label so that it does not wash out the letters.
    ellipse(cr, c.w() * 0.4, c.h() * 0.72, c.w() * 0.3, c.h() * 0.1);
    setColor(cr, kWhite, 0.35);
    cairo_fill(cr);
    text(cr, v ? "Yes" : "No", c.w() / 2, c.h() / 2 + 2, 40, kWhite, base.darker(0.45), 3);
}

// The ring is stroked twice on the same circle, wide and dark, then narrower and light. For a
// width of 100 the radius is 40, the dark band covers 32 to 48 and the light one 34 to 46, leaving
// a rim of 2 on both edges. Sizes come from the width, so the canvas should be about square. v
// also selects the hand's fill, while its shape stays fixed.
void drawGateRing(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    const double cx = c.w() / 2.0, cy = c.h() / 2.0, r = c.w() * 0.4;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    strokeLine(cr, v ? hex(0x8A5A00) : hex(0x5A5A5A), c.w() * 0.16);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    strokeLine(cr, v ? kGold : hex(0xD8D8D8), c.w() * 0.12);
    // A hand print: palm and four fingers and a thumb, the same on both so only the ring changes.
    const Rgb palm = v ? hex(0xFFE27A) : kWhite;
    // The canvas's y runs up: fingers above the palm, the thumb out to the right.
    for (int i = 0; i < 4; ++i) {
        roundRect(cr, cx - r * 0.3 + i * r * 0.16, cy + r * 0.02, r * 0.13, r * 0.5, r * 0.06);
        fillOutline(cr, palm, 2);
    }
    // The palm is painted after the fingers to cover their lower ends.
    ellipse(cr, cx, cy - r * 0.2, r * 0.34, r * 0.32);
    fillOutline(cr, palm, 2);
    cairo_save(cr);
    // The origin moves to the side of the palm before the turn, so the thumb grows out from that
    // point, up and to the right at 40 degrees. Starting at -0.07 r centres its thickness on the
    // pivot.
    cairo_translate(cr, cx + r * 0.3, cy - r * 0.05);
    cairo_rotate(cr, rad(40));
    roundRect(cr, 0, -r * 0.07, r * 0.32, r * 0.14, r * 0.06);
    fillOutline(cr, palm, 2);
    cairo_restore(cr);
}

// Uses the same two-layer pill and colours as drawBoxButton, with a picture in place of the word;
// restyle them together if they are to match.
void drawAnswerButton(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    const Rgb base = v ? hex(0x4CBB4A) : hex(0xE5484D);
    roundRect(cr, 4, 2, c.w() - 8, c.h() - 8, c.h() / 2 - 4);
    setColor(cr, base.darker(0.4), 0.6);
    cairo_fill(cr);
    roundRect(cr, 4, 6, c.w() - 8, c.h() - 10, c.h() / 2 - 5);
    fillGradient(cr, base.lighter(0.25), c.h(), base.darker(0.1), 0, 3);
    const double cx = c.w() / 2.0, cy = c.h() / 2.0 + 2, s = c.h() * 0.55;
    if (v) {  // play on
        cairo_move_to(cr, cx - s * 0.35, cy - s * 0.5);
        cairo_line_to(cr, cx + s * 0.5, cy);
        cairo_line_to(cr, cx - s * 0.35, cy + s * 0.5);
        cairo_close_path(cr);
        fillOutline(cr, kWhite, 3);
        return;
    }
    // An open door with an arrow leaving through it.
    cairo_rectangle(cr, cx - s * 0.55, cy - s * 0.5, s * 0.6, s);
    fillOutline(cr, base.darker(0.45), 2);
    cairo_move_to(cr, cx - s * 0.55, cy - s * 0.5);
    cairo_line_to(cr, cx - s * 0.15, cy - s * 0.35);
    cairo_line_to(cr, cx - s * 0.15, cy + s * 0.65);
    cairo_line_to(cr, cx - s * 0.55, cy + s * 0.5);
    cairo_close_path(cr);
    fillOutline(cr, kWhite, 2);
    // The shaft starts at cx, just inside the doorway's right edge at cx + 0.05 s, so the arrow
    // seems to come out of it. The head's tip lies past the shaft's end.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + s * 0.55, cy);
    strokeLine(cr, kWhite, 5);
    cairo_move_to(cr, cx + s * 0.4, cy - s * 0.18);
    cairo_line_to(cr, cx + s * 0.62, cy);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.18);
    strokeLine(cr, kWhite, 5);
}

// All coordinates are fixed for a 64 by 64 canvas: the disc is centred on 32 with radius 29,
// leaving a margin of 3. The lens starts at x = 39, exactly where the camera body ends.
void drawWatchVideo(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    circle(cr, 32, 32, 29);
    fillGradient(cr, hex(0xFF8A3D), 62, hex(0xE5484D), 2, 3);
    roundRect(cr, 13, 20, 26, 24, 5);
    fillOutline(cr, kWhite, 1.5);
    cairo_move_to(cr, 39, 28);
    cairo_line_to(cr, 51, 21);
    cairo_line_to(cr, 51, 43);
    cairo_line_to(cr, 39, 36);
    cairo_close_path(cr);
    fillOutline(cr, kWhite, 1.5);
    cairo_move_to(cr, 22, 26);
    cairo_line_to(cr, 31, 32);
    cairo_line_to(cr, 22, 38);
    cairo_close_path(cr);
    setColor(cr, hex(0xE5484D));
    cairo_fill(cr);
}

void drawBurnSprite(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // Laid out for a 40 by 40 canvas. The white is solid out to 0.7 of the radius, 14 units, then
    // fades to clear at 20, so the disc has no hard edge. The last stop stays white so that only
    // the opacity changes.
    cairo_pattern_t* p = cairo_pattern_create_radial(20, 20, 0, 20, 20, 20);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    circle(cr, 20, 20, 20);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this drops only the one held here. Without it
    // the pattern would leak on each call.
    cairo_pattern_destroy(p);
}

// Sizes scale from half the width and the height only sets the centre, so a square canvas is
// expected. A v without a case leaves the canvas untouched.
void drawParticleTexture(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2, r = c.w() / 2;
    switch (v) {
        case kTexStar:
            // The halo goes under the star, which is then filled at full strength on top.
            glow(cr, cx, cy, r, kWhite, 0.5);
            star(cr, cx, cy, r * 0.85, r * 0.38, 5, 0);
            setColor(cr, kWhite);
            cairo_fill(cr);
            break;
        case kTexSpark:
            glow(cr, cx, cy, r, kWhite, 0.8);
            sparkle(cr, cx, cy, r * 0.95, kWhite);
            break;
        case kTexPetal:
            teardrop(cr, cx, cy, r * 1.7, r * 1.0, 60);
            fillOutline(cr, hex(0xF0437A), 1.2);
            teardrop(cr, cx - 2, cy + 2, r * 0.8, r * 0.35, 60);
            setColor(cr, kWhite, 0.35);
            cairo_fill(cr);
            break;
        case kTexMarigold:
            marigold(cr, cx, cy, r * 0.92, kMarigold, 1.0);
            break;
        case kTexConfetti:
            roundRect(cr, cx - r * 0.9, cy - r * 0.45, r * 1.8, r * 0.9, 2);
            setColor(cr, kWhite);
            cairo_fill(cr);
            break;
        case kTexDrop:
            teardrop(cr, cx, cy - r * 0.1, r * 1.6, r * 1.1, 90);
            fillOutline(cr, hex(0xCFEFFF), 1.0);
            circle(cr, cx - r * 0.2, cy - r * 0.1, r * 0.18);
            setColor(cr, kWhite);
            cairo_fill(cr);
            break;
        case kTexPuff:
            glow(cr, cx, cy, r, kWhite, 0.9);
            break;
        default:
            break;
    }
}

// Drawn in fixed units around (180, 180) with a disc of radius 170, so it suits a canvas 360 wide.
// v = 2 selects the pale colours and v = 3 leaves out the name; other values give the full logo.
void drawLogo(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    bool pale = v == 2;
    // Colours must pass through col to fade in the pale variant. The eye uses kInk directly and so
    // stays dark.
    auto col = [pale](Rgb x) { return pale ? x.mix(hex(0xE8E0D8), 0.8) : x; };
    double cx = 180, cy = 180;
    circle(cr, cx, cy, 170);
    fillGradient(cr, col(hex(0xFFE27A)), 350, col(hex(0xF7931E)), 10, 6);
    mandala(cr, cx, cy + 20, 150, col(hex(0xFFF3C4)), col(hex(0xFFB347)), 2.5, 3);
    // Elephant with a lotus.
    ellipse(cr, cx - 10, cy + 10, 78, 62);
    fillOutline(cr, col(hex(0x9FB7D8)), 5);
    circle(cr, cx + 55, cy + 40, 48);
    fillOutline(cr, col(hex(0x9FB7D8)), 5);
    // A stroked curve has no outline of its own, so the trunk is stroked twice: 26 wide in a
    // darker shade, then 18 wide in the body colour, leaving a rim of 4 on each side. Both curves
    // must stay identical.
    cairo_move_to(cr, cx + 88, cy + 30);
    cairo_curve_to(cr, cx + 120, cy - 10, cx + 100, cy - 60, cx + 125, cy - 70);
    strokeLine(cr, col(hex(0x9FB7D8)).darker(0.42), 26);
    cairo_move_to(cr, cx + 88, cy + 30);
    cairo_curve_to(cr, cx + 120, cy - 10, cx + 100, cy - 60, cx + 125, cy - 70);
    strokeLine(cr, col(hex(0x9FB7D8)), 18);
    ellipse(cr, cx + 20, cy + 45, 26, 34);
    fillOutline(cr, col(hex(0xF5A3B8)), 4);
    circle(cr, cx + 68, cy + 55, 7);
    setColor(cr, kInk);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        roundRect(cr, cx - 70 + i * 38, cy - 75, 26, 40, 10);
        fillOutline(cr, col(hex(0x9FB7D8)), 4);
    }
    roundRect(cr, cx - 70, cy + 30, 100, 40, 12);
    fillOutline(cr, col(hex(0xE5484D)), 4);
    // Placed by the trunk's tip at (cx + 125, cy - 70), so it has to move whenever the trunk's end
    // does.
    lotus(cr, cx + 128, cy - 78, 24, col(hex(0xF0437A)), 2);
    if (v != 3) text(cr, "Orlu Kids", cx, 48, 44, col(kWhite), col(hex(0xB8430F)), 4);
}

// The loading screen's mandala, round at every screen shape (the sunburst behind it stretches).
void drawLoadingMandala(Canvas& c, int, const Args&) {
    // The point given here is also the mandala's centre below; change the two together.
    c.placeAt(512, 414);
    mandala(c.cr(), 512, 414, 300, hex(0xFFFFFF).mix(kMarigold, 0.3), hex(0xFFE9A8), 3, 4);
}

// The gradient follows the canvas size, but the rays, flowers and garlands use fixed positions for
// a 1024 by 768 layout centred on (512, 384).
void drawLoadingBg(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    fillGradient(cr, hex(0xFFD56B), c.h(), hex(0xF7931E), 0);
    for (int i = 0; i < 24; ++i) {
        // Each ray fills 7.5 degrees of a 15 degree step, so 24 of them go once round with equal
        // gaps. Their length of 900 exceeds the 640 from the centre to a corner, which keeps the
        // outer ends out of sight.
        double a0 = rad(i * 15), a1 = rad(i * 15 + 7.5);
        cairo_move_to(cr, 512, 384);
        cairo_line_to(cr, 512 + std::cos(a0) * 900, 384 + std::sin(a0) * 900);
        cairo_line_to(cr, 512 + std::cos(a1) * 900, 384 + std::sin(a1) * 900);
        cairo_close_path(cr);
        setColor(cr, kWhite, 0.13);
        cairo_fill(cr);
    }
    glow(cr, 512, 420, 420, hex(0xFFF6D0), 0.7);
    for (int i = 0; i < 22; ++i) {
        // The rows sit 24 from the top and bottom edges, and their colours alternate in opposite
        // order.
        marigold(cr, 24 + i * 47.0, 744, 22, i % 2 ? kMarigold : kHaldi, 2);
        marigold(cr, 24 + i * 47.0, 24, 22, i % 2 ? kHaldi : kMarigold, 2);
    }
    for (int i = 0; i < 7; ++i) {
        // Each garland begins where the last one ended. Seven spans of 150 reach 1050, just past
        // the right edge, so no gap is left there.
        garland(cr, i * 150.0, 744, i * 150.0 + 150, 744, 40, 10, hex(0xE8356F), kHaldi, 1.5);
    }
}

}  // namespace art

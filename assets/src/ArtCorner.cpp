// The grown-ups' corner: the home screen's gear button and the corner's four switches, each a
// picture over an on/off toggle (green, knob right, tick = on; grey, knob left, cross = off).
#include <cmath>

#include "ArtKit.h"

namespace art {

namespace {

// toggle() takes its track and its tick or cross from these two; the grey is also the music
// switch's disk when that switch is off.
constexpr Rgb kOnGreen = hex(0x4CBB4A);
constexpr Rgb kOffGrey = hex(0xA8A8A8);

void gear(cairo_t* cr, double cx, double cy, double r, Rgb fill, Rgb hole, double lw) {
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        // Saving and restoring keeps the turns from adding up: tooth i = 2 stands at exactly 90
        // degrees.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, 2 * M_PI * i / kTeeth);
        roundRect(cr, -r * 0.18, 0, r * 0.36, r, r * 0.08);
        fillOutline(cr, fill, lw);
        cairo_restore(cr);
    }
    circle(cr, cx, cy, r * 0.78);
    fillOutline(cr, fill, lw);
    circle(cr, cx, cy, r * 0.3);
    fillOutline(cr, hole, lw);
}

// A disk behind a switch's picture, in the switch's colour when on.
void disk(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    // The shadow goes down first. Its top meets the disk's top at cy + 0.95r and its bottom
    // reaches 0.1r lower, so it shows as a crescent beneath.
    circle(cr, cx, cy - r * 0.05, r);
    setColor(cr, base.darker(0.4), 0.6);
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.95);
    fillGradient(cr, base.lighter(0.25), cy + r, base.darker(0.12), cy - r, r * 0.05);
}

void note(cairo_t* cr, double cx, double cy, double s, double lw) {
    // Two eighth notes joined by a beam.
    for (int i = 0; i < 2; ++i) {
        const double x = cx - s * 0.28 + i * s * 0.5, y = cy - s * 0.32 + i * s * 0.08;
        ellipse(cr, x, y, s * 0.17, s * 0.12);
        fillOutline(cr, kWhite, lw);
        // The right head sits 0.08s higher and its stem is 0.08s shorter, so both stems end at cy
        // + 0.3s, where the slanted beam, drawn last, covers their tops.
        cairo_rectangle(cr, x + s * 0.11, y, s * 0.07, s * 0.62 - i * s * 0.08);
        fillOutline(cr, kWhite, lw * 0.6);
    }
    cairo_move_to(cr, cx - s * 0.17, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.24);
    cairo_line_to(cr, cx - s * 0.17, cy + s * 0.16);
    cairo_close_path(cr);
    fillOutline(cr, kWhite, lw * 0.6);
}

// A little screen playing a video, under a red "not allowed" ring with its slash.
void noAdSign(cairo_t* cr, double cx, double cy, double s, double lw) {
    roundRect(cr, cx - s * 0.4, cy - s * 0.26, s * 0.8, s * 0.52, s * 0.08);
    fillOutline(cr, kWhite, lw);
    cairo_move_to(cr, cx - s * 0.1, cy - s * 0.15);
    cairo_line_to(cr, cx + s * 0.17, cy);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.15);
    cairo_close_path(cr);
    setColor(cr, hex(0x3C7DD9));
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, s * 0.5, 0, 2 * M_PI);
    strokeLine(cr, kRed, s * 0.1);
    // 0.35s each way is about 0.495s along the diagonal, so the slash ends on the ring, whose
    // radius is 0.5s.
    cairo_move_to(cr, cx - s * 0.35, cy + s * 0.35);
    cairo_line_to(cr, cx + s * 0.35, cy - s * 0.35);
    strokeLine(cr, kRed, s * 0.1);
}

// The toggle under a switch's picture.
void toggle(cairo_t* cr, double cx, double cy, double w, double h, bool on) {
    const Rgb base = on ? kOnGreen : kOffGrey;
    roundRect(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    fillOutline(cr, base, 3);
    // The knob shares its centre with the track's round end, which leaves an even gap of 0.08h:
    // with w = 100 and h = 40 it sits 30 right or left of cx.
    const double knobX = on ? cx + w / 2 - h / 2 : cx - w / 2 + h / 2, r = h * 0.42;
    circle(cr, knobX, cy, r);
    fillOutline(cr, kWhite, 2);
    if (on) {
        cairo_move_to(cr, knobX - r * 0.5, cy);
        cairo_line_to(cr, knobX - r * 0.1, cy - r * 0.4);
        cairo_line_to(cr, knobX + r * 0.55, cy + r * 0.4);
        strokeLine(cr, kOnGreen.darker(0.2), r * 0.3);
    } else {
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, knobX - r * 0.4, cy - k * r * 0.4);
            cairo_line_to(cr, knobX + r * 0.4, cy + k * r * 0.4);
            strokeLine(cr, kOffGrey.darker(0.2), r * 0.28);
        }
    }
}

}  // namespace

void drawCornerButton(Canvas& c, int, const Args&) {
    roundButton(c, hex(0x8A56C9));
    const double r = std::min(c.w(), c.h()) * 0.26;
    // The hole colour repeats the button's own purple, so the two have to change together.
    gear(c.cr(), c.w() / 2, c.h() / 2, r, kWhite, hex(0x8A56C9), lineWidth(c) * 0.8);
}

void drawCornerSwitch(Canvas& c, int v, const Args& n) {
    cairo_t* cr = c.cr();
    // Only 1 counts as on; 0 or another value draws the grey look.
    const bool on = n.a == 1;
    roundRect(cr, 4, 4, c.w() - 8, c.h() - 8, 22);
    fillGradient(cr, on ? hex(0xFFFFFF) : hex(0xEDEDED), c.h(), on ? hex(0xFFF1C9) : hex(0xD9D9D9),
                 0, 0);
    // The fill used up the path, so the card's outline is built again for a border in its own
    // colour.
    roundRect(cr, 4, 4, c.w() - 8, c.h() - 8, 22);
    strokeLine(cr, on ? hex(0xC0561A) : hex(0x8A8A8A), 4);

    const double cx = c.w() / 2, cy = c.h() * 0.62, r = c.w() * 0.36, lw = 2.5;
    const double side = r * 2 + 4;
    switch (v) {
        case kCornerSounds:  // the very picture of the home screen's switch
            paintImage(c, on ? "uiSoundOn.png" : "uiSoundOff.png", {}, {}, cx - side / 2,
                       cy - side / 2, side, side);
            break;
        case kCornerMusic:
            disk(cr, cx, cy, r, on ? hex(0x8A56C9) : kOffGrey);
            note(cr, cx, cy, r * 1.1, lw);
            break;
        case kCornerNoAds:
            disk(cr, cx, cy, r, on ? hex(0xF7F0E0) : hex(0xE0E0E0));
            noAdSign(cr, cx, cy, r * 1.5, lw);
            break;
        case kCornerGate:  // the gate's own ring and hand print
            paintImage(c, on ? "GateRingFull.png" : "GateRing.png", {}, {}, cx - side / 2,
                       cy - side / 2, side, side);
            break;
        // An unknown v still gets its card and toggle, just without a picture.
        default:
            break;
    }
    toggle(cr, cx, c.h() * 0.16, c.w() * 0.66, c.h() * 0.2, on);
}

}  // namespace art

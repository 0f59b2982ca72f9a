// Mehndi art: the bride's hands and feet, ten designs that are clipped to their outlines (paste
// and stain), the tools, and the hand and foot ornaments. All limb pieces share design space.
#include <cmath>

#include "ArtKit.h"
#include "Figures.h"

namespace art {

namespace {

constexpr double kHandMirror = 1072;  // right hand = left hand mirrored about x 536
constexpr double kFootMirror = 1022;  // right foot = left foot mirrored about x 511

struct Finger {
    double x, baseY, tipY, w, tilt;
};
// Left hand, palm up: little finger inner (x 455), thumb out to the left at (272, 545).
constexpr Finger kFingers[5] = {
    {330, 430, 618, 40, 4}, {373, 440, 664, 40, 0}, {416, 440, 646, 38, -2},
    {457, 425, 592, 34, -6}, {300, 330, 548, 42, 28}};

struct Toe {
    double x, y, r;
};
constexpr Toe kToes[5] = {{452, 206, 25}, {417, 196, 18}, {390, 192, 16}, {364, 197, 15}, {341, 208, 13}};

double mirrorX(bool right, double x, double axis) { return right ? axis - x : x; }

void handPath(cairo_t* cr, bool right) {
    auto X = [right](double x) { return mirrorX(right, x, kHandMirror); };
    roundRect(cr, std::min(X(325), X(445)), 0, 120, 260, 50);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, X(300), 250);
    cairo_curve_to(cr, X(292), 330, X(292), 420, X(312), 460);
    cairo_line_to(cr, X(478), 460);
    cairo_curve_to(cr, X(492), 400, X(485), 300, X(460), 230);
    cairo_close_path(cr);
    for (const Finger& f : kFingers) {
        double a = rad(90 + (right ? -f.tilt : f.tilt));
        double len = f.tipY - f.baseY;
        double bx = X(f.x), by = f.baseY;
        double tx = bx + std::cos(a) * len, ty = by + std::sin(a) * len;
        double ang = std::atan2(ty - by, tx - bx);
        cairo_new_sub_path(cr);
        cairo_arc(cr, tx, ty, f.w / 2, ang - kPi / 2, ang + kPi / 2);
        cairo_arc(cr, bx, by - 30, f.w / 2, ang + kPi / 2, ang + 3 * kPi / 2);
        cairo_close_path(cr);
    }
}

Pt fingerTip(const Finger& f, bool right) {
    double a = rad(90 + (right ? -f.tilt : f.tilt));
    double len = f.tipY - f.baseY;
    return {mirrorX(right, f.x, kHandMirror) + std::cos(a) * len, f.baseY + std::sin(a) * len};
}

void footPath(cairo_t* cr, bool right) {
    auto X = [right](double x) { return mirrorX(right, x, kFootMirror); };
    roundRect(cr, std::min(X(331), X(461)), 480, 130, 360, 55);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, X(336), 520);
    cairo_curve_to(cr, X(318), 420, X(318), 300, X(330), 215);
    cairo_line_to(cr, X(470), 205);
    cairo_curve_to(cr, X(486), 300, X(470), 430, X(456), 520);
    cairo_close_path(cr);
    for (const Toe& t : kToes) circle(cr, X(t.x), t.y, t.r);
}

void limbPath(cairo_t* cr, bool hand) {
    for (int side = 0; side < 2; ++side) {
        if (hand) handPath(cr, side == 1);
        else footPath(cr, side == 1);
    }
}

void vine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb ink, double lw) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + 20, (y0 * 2 + y1) / 3, x1 - 20, (y0 + y1 * 2) / 3, x1, y1);
    strokeLine(cr, ink, lw);
    int n = static_cast<int>(std::fabs(y1 - y0) / 22);
    for (int i = 1; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        teardrop(cr, x + (i % 2 ? 8 : -8), y, 14, 7, i % 2 ? 30 : 150);
        strokeLine(cr, ink, lw * 0.7);
    }
}

// One design over one hand or foot; d picks the composition (1..10).
void designOn(cairo_t* cr, bool hand, bool right, int d, Rgb ink, Rgb fill, double lw) {
    auto X = [&](double x) { return mirrorX(right, x, hand ? kHandMirror : kFootMirror); };
    double cx = hand ? X(388) : X(396), cy = hand ? 350 : 360;
    double r = hand ? 78 : 70;
    switch (d % 5) {
        case 1: mandala(cr, cx, cy, r, ink, fill, lw, 3); break;
        case 2:
            paisley(cr, cx - 8, cy, r * 1.5, right ? 20 : -20, fill, ink, lw);
            break;
        case 3:
            lotus(cr, cx, cy - 20, r * 0.8, fill.mix(ink, 0.3), lw);
            mandala(cr, cx, cy + 50, r * 0.45, ink, fill, lw, 2);
            break;
        case 4:
            for (int i = 0; i < 3; ++i) heart(cr, cx, cy - 40 + i * 40, 30 - i * 4);
            strokeLine(cr, ink, lw * 1.2);
            mandala(cr, cx, cy - 40, r * 0.4, ink, fill, lw, 2);
            break;
        default:
            for (int i = 0; i < 4; ++i) {
                circle(cr, cx, cy, r * (0.3 + 0.22 * i));
                strokeLine(cr, ink, lw);
            }
            star(cr, cx, cy, r * 0.3, r * 0.14, 8, 0);
            strokeLine(cr, ink, lw);
            break;
    }
    // Lattice jaal on half the designs.
    if (d > 5) {
        for (int i = -6; i <= 6; ++i) {
            cairo_move_to(cr, cx + i * 26 - 120, cy - 200);
            cairo_line_to(cr, cx + i * 26 + 120, cy + 200);
            cairo_move_to(cr, cx + i * 26 + 120, cy - 200);
            cairo_line_to(cr, cx + i * 26 - 120, cy + 200);
        }
        strokeLine(cr, ink, lw * 0.45, 0.6);
    }
    if (hand) {
        for (const Finger& f : kFingers) {
            Pt tip = fingerTip(f, right);
            double bx = X(f.x);
            for (int k = 0; k < 3; ++k) {
                double t = 0.25 + 0.22 * k;
                double x = bx + (tip.x - bx) * t, y = f.baseY + (tip.y - f.baseY) * t;
                if ((d + k) % 3 == 0) {
                    cairo_move_to(cr, x - f.w * 0.45, y);
                    cairo_line_to(cr, x + f.w * 0.45, y);
                    strokeLine(cr, ink, lw * 1.1);
                } else {
                    circle(cr, x, y, 3 + (d % 3));
                    setColor(cr, ink);
                    cairo_fill(cr);
                }
            }
        }
        // Wrist bands.
        for (int k = 0; k < (d % 2 ? 3 : 2); ++k) {
            cairo_move_to(cr, X(320), 200 - k * 18);
            cairo_curve_to(cr, X(360), 190 - k * 18, X(410), 190 - k * 18, X(455), 200 - k * 18);
            strokeLine(cr, ink, lw * (k == 0 ? 1.6 : 0.9));
        }
        vine(cr, X(388), 40, X(388), 175, ink, lw);
    } else {
        for (const Toe& t : kToes) {
            circle(cr, X(t.x), t.y + t.r * 0.2, t.r * 0.45);
            strokeLine(cr, ink, lw);
        }
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, X(335), 250 + k * 14);
            cairo_curve_to(cr, X(380), 240 + k * 14, X(430), 240 + k * 14, X(465), 250 + k * 14);
            strokeLine(cr, ink, lw * (k == 1 ? 1.6 : 0.9));
        }
        vine(cr, X(396), 460, X(396), 680 + (d % 3) * 30, ink, lw);
        for (int i = 0; i < 4; ++i) {
            paisley(cr, X(i % 2 ? 360 : 432), 560 + i * 55.0, 30, right ? 200 : 160, fill, ink, lw * 0.7);
        }
    }
    // Dot trail along the outline for a finished look.
    for (int i = 0; i < 12; ++i) {
        double a = 2 * kPi * i / 12;
        circle(cr, cx + std::cos(a) * (r + 18), cy + std::sin(a) * (r + 18), 3.2);
        setColor(cr, ink);
        cairo_fill(cr);
    }
}

void ornament(cairo_t* cr, bool hand, int cat, int item) {
    const Rgb gems[10] = {kRed, hex(0x2E9E5B), hex(0x2F7BD8), hex(0xEC5A8E), hex(0x8A56C9),
                          kWhite, hex(0xF7931E), hex(0x16A3A0), hex(0xE53945), hex(0x3C7DD9)};
    Rgb gem = gems[(item - 1 + 10) % 10];
    Rgb metal = item % 4 == 0 ? hex(0xE6E6EE) : kGold;
    double lw = 1.8;
    for (int side = 0; side < 2; ++side) {
        bool right = side == 1;
        auto X = [&](double x) { return mirrorX(right, x, hand ? kHandMirror : kFootMirror); };
        if (hand && cat == 1) {
            double cx = X(388), cy = 360;
            beadString(cr, cx, cy + 20, X(380), 420, X(373), 468, 3.5, 9, metal, 0.8);
            beadString(cr, cx - 30, cy - 20, X(350), 280, X(330), 240, 3.5, 9, metal, 0.8);
            beadString(cr, cx + 30, cy - 20, X(420), 280, X(445), 240, 3.5, 9, metal, 0.8);
            ellipse(cr, X(373), 470, 22, 8);
            strokeLine(cr, metal.darker(0.2), 5);
            if (item % 3 == 0) heart(cr, cx, cy, 36);
            else if (item % 3 == 1) petalFlower(cr, cx, cy, 30, 8, metal, gem, lw);
            else star(cr, cx, cy, 32, 16, 6, 0);
            fillOutline(cr, metal, lw);
            circle(cr, cx, cy, 11);
            fillOutline(cr, gem, lw);
            cairo_move_to(cr, X(320), 240);
            cairo_curve_to(cr, X(360), 228, X(410), 228, X(455), 240);
            strokeLine(cr, metal, 7);
        } else if (hand && cat == 2) {
            const int fingers[2] = {item % 2 ? 0 : 1, item % 2 ? 2 : 3};
            for (int k : fingers) {
                const Finger& f = kFingers[k];
                double x = X(f.x) + (right ? -1 : 1) * 0, y = f.baseY + 70;
                ellipse(cr, x, y, f.w * 0.58, 9);
                strokeLine(cr, metal.darker(0.25), 8);
                ellipse(cr, x, y, f.w * 0.58, 9);
                strokeLine(cr, metal, 5);
                circle(cr, x, y + 6, 9);
                fillOutline(cr, gem, lw);
                sparkle(cr, x - 3, y + 9, 4, kWhite);
            }
        } else if (hand && cat == 3) {
            double cx = X(385);
            for (int k = 0; k < 5; ++k) {
                double y = 95 + k * 20;
                ellipse(cr, cx, y, 70, 15);
                Rgb col = (k + item) % 2 ? metal : gem;
                strokeLine(cr, col.darker(0.3), 11);
                ellipse(cr, cx, y, 70, 15);
                strokeLine(cr, col, 7);
                for (int j = 0; j < 5; ++j) sparkle(cr, cx - 50 + j * 25, y - 14, 3, kWhite, 0.9);
            }
        } else if (!hand && cat == 1) {
            double cx = X(396);
            beadString(cr, cx - 66, 510, cx, 470, cx + 66, 510, 4, 9, metal, 0.8);
            for (int j = 0; j < 7; ++j) {
                double t = (j + 0.5) / 7.0, x = cx - 60 + t * 120, y = 500 - std::sin(t * kPi) * 30;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y - 14);
                strokeLine(cr, metal.darker(0.2), 1.5);
                bell(cr, x, y - 20, 12, 1);
                if (j % 2) {
                    circle(cr, x, y + 2, 4);
                    fillOutline(cr, gem, 1);
                }
            }
        } else if (!hand && cat == 2) {
            const Toe& t = kToes[1];
            ellipse(cr, X(t.x), t.y + 16, t.r * 0.95, 6);
            strokeLine(cr, metal.darker(0.25), 7);
            ellipse(cr, X(t.x), t.y + 16, t.r * 0.95, 6);
            strokeLine(cr, metal, 4);
            circle(cr, X(t.x), t.y + 22, 7);
            fillOutline(cr, gem, lw);
            const Toe& b = kToes[0];
            ellipse(cr, X(b.x), b.y + 22, b.r * 0.9, 6);
            strokeLine(cr, metal, 4);
        } else {
            double cx = X(398), cy = 364;
            beadString(cr, cx, cy - 12, X(410), 290, X(417), 230, 3.5, 9, metal, 0.8);
            beadString(cr, cx - 40, cy + 10, X(370), 420, X(340), 470, 3.5, 9, metal, 0.8);
            beadString(cr, cx + 40, cy + 10, X(430), 420, X(452), 470, 3.5, 9, metal, 0.8);
            petalFlower(cr, cx, cy, 24 + item % 3 * 3, 6 + item % 3, metal, gem, lw);
        }
    }
}

Rgb inkOf(int stain) { return stain ? kMehndiStain : kMehndiPaste; }

}  // namespace

void drawLimb(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    bool hand = v == 1;
    if (hand) c.placeAt(534, 358);
    else c.placeAt(510, 455);
    limbPath(cr, hand);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, kSkin.darker(0.42), 0.9);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    fillGradient(cr, kSkin.lighter(0.12), 700, kSkin.darker(0.05), 0);
    if (hand) {
        for (int side = 0; side < 2; ++side) {
            auto X = [side](double x) { return mirrorX(side == 1, x, kHandMirror); };
            cairo_move_to(cr, X(320), 300);
            cairo_curve_to(cr, X(380), 330, X(420), 390, X(470), 410);
            strokeLine(cr, kSkin.darker(0.2), 2.5, 0.6);
            cairo_move_to(cr, X(330), 420);
            cairo_curve_to(cr, X(380), 400, X(430), 410, X(470), 430);
            strokeLine(cr, kSkin.darker(0.2), 2.5, 0.6);
        }
    }
}

void drawNails(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    bool hand = v >= 10, mehndi = v % 10 == 1;
    if (hand) c.placeAt(535, mehndi ? 591 : 597);
    else c.placeAt(mehndi ? 510 : 511, mehndi ? 193 : 190);
    for (int side = 0; side < 2; ++side) {
        bool right = side == 1;
        if (hand) {
            for (const Finger& f : kFingers) {
                Pt tip = fingerTip(f, right);
                if (mehndi) {
                    ellipse(cr, tip.x, tip.y - 14, f.w * 0.5, 26);
                    setColor(cr, kMehndiStain, 0.92);
                    cairo_fill(cr);
                } else {
                    ellipse(cr, tip.x, tip.y - 8, f.w * 0.3, 12);
                    fillOutline(cr, hex(0xFFD6D6), 2);
                    ellipse(cr, tip.x - 3, tip.y - 4, f.w * 0.1, 4);
                    setColor(cr, kWhite, 0.8);
                    cairo_fill(cr);
                }
            }
        } else {
            for (const Toe& t : kToes) {
                double x = mirrorX(right, t.x, kFootMirror);
                if (mehndi) {
                    circle(cr, x, t.y - t.r * 0.2, t.r * 0.95);
                    setColor(cr, kMehndiStain, 0.92);
                    cairo_fill(cr);
                } else {
                    ellipse(cr, x, t.y - t.r * 0.35, t.r * 0.55, t.r * 0.45);
                    fillOutline(cr, hex(0xFFD6D6), 2);
                }
            }
        }
    }
}

void drawMehndiDesign(Canvas& c, int v, const Args& n) {
    cairo_t* cr = c.cr();
    bool hand = v >= 10;
    int stain = v % 10;
    if (hand) c.placeAt(535, 352);
    else c.placeAt(510, 482);
    cairo_save(cr);
    limbPath(cr, hand);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    Rgb ink = inkOf(stain);
    Rgb fill = stain ? kMehndiStain.lighter(0.55) : kMehndiPaste.lighter(0.35);
    double lw = stain ? 3.2 : 4.2;
    for (int side = 0; side < 2; ++side) designOn(cr, hand, side == 1, n.a, ink, fill, lw);
    cairo_restore(cr);
}

void drawMehndiThumb(Canvas& c, int v, const Args& n) {
    bool hand = v == 1;
    card(c, hex(0x5DAA4A));
    DesignRect r = hand ? DesignRect{250, 20, 822, 690} : DesignRect{300, 150, 722, 780};
    double m = 10;
    Args none{};
    if (hand) {
        paintPlaced(c, "HMHand.png", none, 534, 358, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
        paintPlaced(c, "HMRmehndi%d.png", n, 535, 352, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
        paintPlaced(c, "HMNailMehndi.png", none, 535, 591, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
    } else {
        paintPlaced(c, "LMLeg.png", none, 510, 455, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
        paintPlaced(c, "LMRmehndi%d.png", n, 510, 482, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
        paintPlaced(c, "LMNailMehndi.png", none, 510, 193, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
    }
}

void drawMehndiPanel(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    Rgb base = v == 1 ? hex(0x7CC46A) : hex(0xF2A65A);
    roundRect(cr, 4, 4, c.w() - 8, c.h() - 8, 30);
    fillGradient(cr, base.lighter(0.35), c.h(), base, 0, 5);
    roundRect(cr, 16, 16, c.w() - 32, c.h() - 32, 22);
    strokeLine(cr, kGold.darker(0.2), 3);
    for (int i = 0; i < 2; ++i) paisley(cr, c.w() / 2, i ? c.h() - 40 : 40, 34, i ? 180 : 0, base.lighter(0.5), kMehndiStain, 1.5);
}

namespace {

void cone(cairo_t* cr, double tipX, double tipY, double len, double lw) {
    // Cone pointing up-left from (tipX, tipY).
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, rad(-105));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len, -len * 0.22);
    cairo_line_to(cr, len, len * 0.22);
    cairo_close_path(cr);
    fillGradient(cr, hex(0x6B8E3A), len * 0.22, hex(0x3F5E22), -len * 0.22, lw);
    roundRect(cr, len * 0.9, -len * 0.24, len * 0.18, len * 0.48, 6);
    fillOutline(cr, hex(0xF7931E), lw);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, len * 0.2 * i, -len * 0.05 * i);
        cairo_line_to(cr, len * 0.2 * i, len * 0.05 * i);
        strokeLine(cr, hex(0xC9E39A), lw * 0.7, 0.7);
    }
    cairo_restore(cr);
}

void drier(cairo_t* cr, double nozzleX, double nozzleY, double s, double lw) {
    // Nozzle at the lower left, body upper right, handle down.
    cairo_save(cr);
    cairo_translate(cr, nozzleX, nozzleY);
    cairo_rotate(cr, rad(30));
    roundRect(cr, 0, -s * 0.14, s * 0.4, s * 0.28, s * 0.06);
    fillOutline(cr, hex(0xEC5A8E).darker(0.1), lw);
    circle(cr, s * 0.55, 0, s * 0.28);
    fillGradient(cr, hex(0xFF8FB8), s * 0.28, hex(0xEC5A8E), -s * 0.28, lw);
    circle(cr, s * 0.55, 0, s * 0.14);
    fillOutline(cr, kWhite, lw * 0.7);
    roundRect(cr, s * 0.5, -s * 0.75, s * 0.16, s * 0.5, s * 0.06);
    fillOutline(cr, hex(0xEC5A8E).darker(0.1), lw);
    cairo_restore(cr);
}

void lemonPad(cairo_t* cr, double cx, double cy, double s, double lw) {
    circle(cr, cx + s * 0.15, cy - s * 0.05, s * 0.3);
    fillOutline(cr, hex(0xFFF8E8), lw);
    for (int i = 0; i < 3; ++i) circle(cr, cx + s * (0.05 + i * 0.1), cy + s * (0.05 - 0.04 * i), s * 0.12);
    fillOutline(cr, kWhite, lw * 0.6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - s * 0.18, cy + s * 0.05, s * 0.3, rad(90), rad(270));
    cairo_close_path(cr);
    fillOutline(cr, hex(0xFFE24A), lw);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - s * 0.16, cy + s * 0.05, s * 0.22, rad(90), rad(270));
    cairo_close_path(cr);
    setColor(cr, hex(0xFFF6B0));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - s * 0.16, cy + s * 0.05);
        cairo_line_to(cr, cx - s * 0.16 - std::cos(rad(60 * i + 30)) * s * 0.2,
                      cy + s * 0.05 + std::sin(rad(60 * i + 30) - kPi / 2) * s * 0.2);
        strokeLine(cr, hex(0xFFE24A), lw * 0.6);
    }
}

void showerHead(cairo_t* cr, double headX, double headY, double s, double lw) {
    cairo_move_to(cr, headX + s * 0.12, headY - s * 0.05);
    cairo_curve_to(cr, headX + s * 0.4, headY - s * 0.1, headX + s * 0.5, headY - s * 0.3,
                   headX + s * 0.75, headY - s * 0.45);
    strokeLine(cr, hex(0x9AA5B1).darker(0.4), s * 0.13);
    cairo_move_to(cr, headX + s * 0.12, headY - s * 0.05);
    cairo_curve_to(cr, headX + s * 0.4, headY - s * 0.1, headX + s * 0.5, headY - s * 0.3,
                   headX + s * 0.75, headY - s * 0.45);
    strokeLine(cr, hex(0xC9D3DD), s * 0.09);
    ellipse(cr, headX, headY, s * 0.2, s * 0.13);
    fillOutline(cr, hex(0xC9D3DD), lw);
    ellipse(cr, headX, headY - s * 0.05, s * 0.16, s * 0.07);
    fillOutline(cr, hex(0x8FD3F4), lw * 0.6);
    for (int i = 0; i < 5; ++i) {
        circle(cr, headX - s * 0.1 + i * s * 0.05, headY - s * 0.05, s * 0.012);
        setColor(cr, kWhite);
        cairo_fill(cr);
    }
}

}  // namespace

void drawMehndiPanelTool(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    roundButton(c, n.a == 1 ? hex(0x5DAA4A) : n.a == 2 ? hex(0xEC5A8E) : n.a == 3 ? hex(0xF2B705) : hex(0x2FA8D8));
    switch (n.a) {
        case 1: cone(cr, 34, 78, 62, 2); break;
        case 2: drier(cr, 22, 38, 80, 2); break;
        case 3: lemonPad(cr, 55, 55, 80, 2); break;
        default: showerHead(cr, 36, 70, 90, 2); break;
    }
}

void drawMehndiTool(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    switch (v) {
        case 1: cone(cr, c.w() / 2 - 20, c.h() / 2 + 65, 150, 3); break;
        case 2: drier(cr, 10, 40, 190, 3); break;
        case 3: lemonPad(cr, c.w() / 2, c.h() / 2, 120, 3); break;
        default: showerHead(cr, 0.18 * c.w(), 0.62 * c.h(), 230, 3); break;
    }
}

void drawOrnament(Canvas& c, int v, const Args& n) {
    bool hand = v == 1;
    static constexpr Pt kHand[3] = {{532, 366}, {545, 548}, {534, 139}};
    static constexpr Pt kFoot[3] = {{510, 490}, {510, 213}, {509, 364}};
    Pt p = hand ? kHand[n.a - 1] : kFoot[n.a - 1];
    c.placeAt(p.x, p.y);
    ornament(c.cr(), hand, n.a, n.b);
}

void drawOrnamentThumb(Canvas& c, int v, const Args& n) {
    bool hand = v == 1;
    static constexpr DesignRect kHandViews[3] = {{270, 190, 510, 500}, {290, 430, 500, 640}, {295, 40, 480, 230}};
    static constexpr DesignRect kFootViews[3] = {{310, 400, 480, 600}, {320, 160, 480, 280}, {300, 260, 490, 460}};
    static constexpr Pt kHand[3] = {{532, 366}, {545, 548}, {534, 139}};
    static constexpr Pt kFoot[3] = {{510, 490}, {510, 213}, {509, 364}};
    card(c, hex(0xF6C344));
    DesignRect r = hand ? kHandViews[n.a - 1] : kFootViews[n.a - 1];
    double m = 10;
    if (hand) paintPlaced(c, "HMHand.png", {}, 534, 358, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
    else paintPlaced(c, "LMLeg.png", {}, 510, 455, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
    Pt p = hand ? kHand[n.a - 1] : kFoot[n.a - 1];
    paintPlaced(c, hand ? "HOuse%d%d.png" : "LOuse%d%d.png", n, p.x, p.y, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
}

void drawOrnamentMain(Canvas& c, int v, const Args& n) {
    roundButton(c, n.a == 1 ? hex(0xEC5A8E) : n.a == 2 ? hex(0x8A56C9) : hex(0x16A3A0));
    bool hand = v == 1;
    static constexpr DesignRect kHandViews[3] = {{300, 260, 480, 460}, {300, 470, 470, 600}, {300, 70, 470, 200}};
    static constexpr DesignRect kFootViews[3] = {{320, 440, 470, 560}, {330, 170, 470, 260}, {320, 300, 470, 420}};
    static constexpr Pt kHand[3] = {{532, 366}, {545, 548}, {534, 139}};
    static constexpr Pt kFoot[3] = {{510, 490}, {510, 213}, {509, 364}};
    DesignRect r = hand ? kHandViews[n.a - 1] : kFootViews[n.a - 1];
    Pt p = hand ? kHand[n.a - 1] : kFoot[n.a - 1];
    paintPlaced(c, hand ? "HOuse%d%d.png" : "LOuse%d%d.png", {n.a, 1, 0}, p.x, p.y, r, 14, 14,
                c.w() - 28, c.h() - 28);
}

}  // namespace art

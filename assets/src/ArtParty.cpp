// Ring game, reception and photo-shoot art.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "Figures.h"

namespace art {

namespace {

constexpr Rgb kBrass = hex(0xE0A93B);
constexpr Rgb kMilk = hex(0xFFFDF4);
constexpr Rgb kColours[10] = {hex(0xF7931E), hex(0xEC5A8E), hex(0x16A3A0), hex(0x8A56C9),
                              hex(0xE53945), hex(0xF2B705), hex(0x2F7BD8), hex(0x2E9E5B),
                              hex(0xC2185B), hex(0xFFB3C7)};
Rgb colour(int i) { return kColours[(i - 1 + 10) % 10]; }

void bowl(cairo_t* cr, double cx, double cy, double w, double h, double lw) {
    ellipse(cr, cx, cy + h * 0.3, w * 0.5, h * 0.18);
    fillOutline(cr, kBrass.darker(0.3), lw);
    cairo_move_to(cr, cx - w * 0.5, cy + h * 0.3);
    cairo_curve_to(cr, cx - w * 0.48, cy - h * 0.45, cx + w * 0.48, cy - h * 0.45, cx + w * 0.5, cy + h * 0.3);
    cairo_curve_to(cr, cx + w * 0.3, cy + h * 0.16, cx - w * 0.3, cy + h * 0.16, cx - w * 0.5, cy + h * 0.3);
    cairo_close_path(cr);
    fillGradient(cr, kBrass.lighter(0.25), cy + h * 0.3, kBrass.darker(0.15), cy - h * 0.4, lw);
    for (int i = 0; i < 5; ++i) petalFlower(cr, cx - w * 0.3 + i * w * 0.15, cy - h * 0.05, h * 0.08, 6, kRed, kGold, 1);
}

void jug(cairo_t* cr, double cx, double cy, double s, double lw) {
    cairo_move_to(cr, cx - s * 0.22, cy + s * 0.4);
    cairo_line_to(cr, cx - s * 0.44, cy + s * 0.52);
    cairo_line_to(cr, cx - s * 0.16, cy + s * 0.46);
    cairo_close_path(cr);
    fillOutline(cr, kBrass, lw);
    cairo_move_to(cr, cx - s * 0.2, cy + s * 0.46);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.46);
    cairo_curve_to(cr, cx + s * 0.4, cy + s * 0.1, cx + s * 0.38, cy - s * 0.45, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx - s * 0.38, cy - s * 0.45, cx - s * 0.4, cy + s * 0.1, cx - s * 0.2, cy + s * 0.46);
    cairo_close_path(cr);
    fillGradient(cr, kBrass.lighter(0.25), cy + s * 0.46, kBrass.darker(0.15), cy - s * 0.45, lw);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * 0.3, cy + s * 0.05, s * 0.16, rad(-80), rad(80));
    strokeLine(cr, kBrass.darker(0.3), lw * 3);
}

void ring(cairo_t* cr, double cx, double cy, double r, double lw) {
    circle(cr, cx, cy, r);
    strokeLine(cr, kGold.darker(0.3), r * 0.36);
    circle(cr, cx, cy, r);
    strokeLine(cr, kGold, r * 0.24);
    star(cr, cx, cy + r * 1.05, r * 0.42, r * 0.2, 4, 45);
    fillOutline(cr, hex(0xCFF3FF), lw);
    sparkle(cr, cx + r * 0.6, cy + r * 0.9, r * 0.3, kWhite);
}

void arm(cairo_t* cr, bool groomArm, double cx, double topY, double len, double lw) {
    Rgb sleeve = groomArm ? hex(0xFFF1D6) : kSkin;
    roundRect(cr, cx - 34, topY - len, 68, len, 30);
    fillOutline(cr, sleeve, lw);
    ellipse(cr, cx, topY - 10, 46, 40);
    fillOutline(cr, kSkin, lw);
    for (int i = 0; i < 4; ++i) {
        roundRect(cr, cx - 36 + i * 19.0, topY + 4, 16, 40 - std::abs(i - 1.5) * 6, 8);
        fillOutline(cr, kSkin, lw * 0.8);
    }
    if (!groomArm) {
        for (int k = 0; k < 4; ++k) {
            ellipse(cr, cx, topY - 70 - k * 14, 38, 8);
            strokeLine(cr, k % 2 ? kRed : kGold, 6);
        }
        mandala(cr, cx, topY - 12, 18, kMehndiStain, kSkin, 1.2, 2);
    } else {
        roundRect(cr, cx - 38, topY - 80, 76, 20, 6);
        fillOutline(cr, kGold, lw);
    }
}

void receptionLayer(cairo_t* cr, int cat, int item) {
    Rgb c = colour(item), c2 = colour(item + 4);
    if (cat == 1) {  // backdrop wall 311..771
        cairo_rectangle(cr, 0, 311, 1024, 460);
        fillGradient(cr, c.lighter(0.55), 771, c.lighter(0.25), 311);
        cairo_move_to(cr, 262, 320);
        cairo_line_to(cr, 262, 560);
        cairo_curve_to(cr, 262, 700, 512, 740, 512, 760);
        cairo_curve_to(cr, 512, 740, 762, 700, 762, 560);
        cairo_line_to(cr, 762, 320);
        cairo_close_path(cr);
        fillGradient(cr, c2.lighter(0.4), 760, c2.lighter(0.1), 320, 4);
        if (item % 2) mandala(cr, 512, 560, 140, kGold, c2.lighter(0.5), 2.5, 3);
        else heart(cr, 512, 560, 110);
        if (item % 2 == 0) fillOutline(cr, hex(0xF0437A), 3);
        for (int i = 0; i < 14; ++i) petalFlower(cr, 40 + i * 73.0, 740 - (i % 2) * 20, 14, 6, c2, kGold, 1.5);
    } else if (cat == 2) {  // hanging lights and garlands
        for (int i = 0; i < 12; ++i) {
            double x = 40 + i * 86.0, len = 180 + (i % 3) * 70 + item * 6;
            cairo_move_to(cr, x, 768);
            cairo_line_to(cr, x, 768 - len);
            strokeLine(cr, hex(0x5A4030), 1.5, 0.6);
            for (int k = 0; k < 5; ++k) {
                double y = 768 - len * (k + 1) / 5.0;
                if (item % 2) {
                    glow(cr, x, y, 14, hex(0xFFE9A0), 0.9);
                    circle(cr, x, y, 4);
                    setColor(cr, kWhite);
                    cairo_fill(cr);
                } else {
                    marigold(cr, x, y, 10, k % 2 ? c : kHaldi, 1.2);
                }
            }
            if (i % 2) bell(cr, x, 768 - len - 14, 22, 1.5);
        }
    } else {  // sofa and flower stands
        roundRect(cr, 320, 160, 470, 260, 80);
        fillGradient(cr, c.lighter(0.2), 420, c.darker(0.1), 160, 4);
        roundRect(cr, 300, 130, 510, 90, 30);
        fillOutline(cr, c.darker(0.05), 4);
        for (int side = -1; side <= 1; side += 2) {
            roundRect(cr, 555 + side * 260 - 40, 130, 80, 190, 36);
            fillOutline(cr, kGold, 4);
            double x = 512 + side * 420;
            roundRect(cr, x - 14, 170, 28, 200, 6);
            fillOutline(cr, kGold, 3);
            for (int k = 0; k < 9; ++k) {
                double a = rad(k * 40);
                rose(cr, x + std::cos(a) * 44, 410 + std::sin(a) * 36, 18, c2, 1.5);
            }
        }
        mandala(cr, 555, 330, 60, kGold, c.lighter(0.4), 2, 2);
    }
}

}  // namespace

void drawRingArt(Canvas& c, int v, const Args& n) {
    cairo_t* cr = c.cr();
    int id = v == 10 ? 10 + n.a : v;
    double cx = c.w() / 2, cy = c.h() / 2, lw = 3;
    const Theme& t = theme(1);
    switch (id) {
        case 1:
            ellipse(cr, cx, cy, cx - 6, cy - 6);
            fillOutline(cr, hex(0xC2185B), lw);
            ellipse(cr, cx, cy, cx - 36, cy - 26);
            fillOutline(cr, hex(0xF7931E), lw);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, 1, 0.3);
            mandala(cr, 0, 0, cx * 0.7, kGold, hex(0xFFD23F), 3, 3);
            cairo_restore(cr);
            break;
        case 11: roundButton(c, hex(0xF7931E)); bowl(cr, cx, cy, 86, 70, 2); break;
        case 12: roundButton(c, hex(0x2FA8D8)); jug(cr, cx, cy, 80, 2); break;
        case 13: {
            roundButton(c, hex(0xEC5A8E));
            for (int i = 0; i < 9; ++i) {
                teardrop(cr, cx - 24 + (i % 3) * 24, cy - 16 + (i / 3) * 16, 22, 12, i * 40.0);
                fillOutline(cr, hex(0xF0437A), 1.5);
            }
            break;
        }
        case 21: bowl(cr, cx, cy + 10, 240, 150, lw); break;
        case 22:
            ellipse(cr, cx, cy, 100, 24);
            fillOutline(cr, kMilk, 2);
            break;
        case 23:
            cairo_move_to(cr, 120, 90);
            cairo_curve_to(cr, 80, 80, 40, 50, 20, 6);
            strokeLine(cr, kMilk.darker(0.12), 18);
            cairo_move_to(cr, 120, 90);
            cairo_curve_to(cr, 80, 80, 40, 50, 20, 6);
            strokeLine(cr, kMilk, 13);
            break;
        case 24:
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, rad(95));
            jug(cr, 0, 0, 170, lw);
            cairo_restore(cr);
            break;
        case 25:
            ellipse(cr, cx, cy, 100, 26);
            fillOutline(cr, kMilk, 2);
            for (int i = 0; i < 9; ++i) {
                teardrop(cr, cx - 70 + i * 17.0, cy + (i % 2) * 8 - 4, 20, 11, i * 35.0);
                fillOutline(cr, hex(0xF0437A), 1.5);
            }
            break;
        case 31: bowl(cr, cx, cy + 20, 520, 290, lw); break;
        case 32:
            for (int i = 0; i < 3; ++i) {
                ellipse(cr, cx, cy, 60 + i * 60, 16 + i * 16);
                strokeLine(cr, kWhite, 6 - i, 0.9);
            }
            for (int i = 0; i < 10; ++i) {
                circle(cr, cx - 150 + i * 33, cy + 30 + (i % 3) * 14, 7);
                setColor(cr, kWhite);
                cairo_fill(cr);
            }
            break;
        case 33:
            roundRect(cr, 20, 20, 180, 30, 8);
            fillOutline(cr, hex(0xA9683C), lw);
            for (int i = 0; i < 5; ++i) rose(cr, 50 + i * 30.0, 70 + (i % 2) * 12, 18, colour(i + 1), 2);
            break;
        case 34: jug(cr, cx, cy, 170, lw); break;
        case 35:
            roundRect(cr, 10, 10, 150, 60, 12);
            fillOutline(cr, hex(0xC2185B), lw);
            cairo_move_to(cr, 10, 70);
            cairo_line_to(cr, 30, 124);
            cairo_line_to(cr, 140, 124);
            cairo_line_to(cr, 160, 70);
            cairo_close_path(cr);
            fillOutline(cr, hex(0xE8356F), lw);
            ellipse(cr, 85, 62, 40, 12);
            fillOutline(cr, hex(0xFFF1D6), 2);
            break;
        case 36: ring(cr, cx, cy - 8, 28, 2); break;
        case 37:
            roundRect(cr, 8, 8, c.w() - 16, c.h() - 16, 40);
            fillGradient(cr, hex(0xFFF6DD), c.h(), hex(0xFFD98A), 0, 6);
            roundRect(cr, 26, 26, c.w() - 52, c.h() - 52, 28);
            strokeLine(cr, kGold.darker(0.1), 3);
            garland(cr, 50, c.h() - 10, c.w() - 50, c.h() - 10, 30, 11, kMarigold, hex(0xE8356F), 1.6);
            break;
        case 38:
        case 39: {
            circle(cr, cx, cy, std::min(cx, cy) - 6);
            fillOutline(cr, id == 38 ? hex(0x2F7BD8) : hex(0xEC5A8E), 4);
            if (id == 38) drawHead(cr, groom(t.deep, t.primary), cx, cy - 20, 72, 3);
            else drawHead(cr, bride(t.primary, t.secondary), cx, cy - 20, 68, 3);
            break;
        }
        case 40:
            glow(cr, cx, cy, 80, hex(0xFFE9A0), 0.8);
            ring(cr, cx, cy - 14, 40, 2);
            for (int i = 0; i < 6; ++i) sparkle(cr, cx + std::cos(i * 1.05) * 66, cy + std::sin(i * 1.05) * 56, 10, kGold);
            break;
        case 41:
            banner(cr, cx, cy, 300, 70, hex(0x4CBB4A), 3);
            text(cr, "You win!", cx, cy + 2, 44, kWhite, hex(0x2E7D32), 4);
            break;
        default:
            banner(cr, cx, cy, 300, 70, hex(0xF7931E), 3);
            text(cr, "Try again!", cx, cy + 2, 40, kWhite, hex(0x9C3A12), 4);
            break;
    }
}

void drawRingHand(Canvas& c, int v, const Args& n) {
    arm(c.cr(), v == 1, c.w() / 2, c.h() - 50, n.a == 1 ? c.h() : c.h() - 60, 3);
}

void drawMilkFrame(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    double cx = c.w() / 2, cy = c.h() / 2;
    ellipse(cr, cx, cy, 190, 48);
    fillOutline(cr, kMilk, 2);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, cx, cy, 30 + (i + n.a * 0.7) * 40, 8 + (i + n.a * 0.7) * 10);
        strokeLine(cr, hex(0xE9E2CF), 3, 0.8);
    }
    for (int i = 0; i < 5; ++i) {
        circle(cr, cx - 120 + i * 60, cy + std::sin(n.a + i) * 14, 5);
        setColor(cr, kWhite);
        cairo_fill(cr);
    }
}

void drawReceptionFloor(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    const Theme& t = theme(n.a);
    cairo_rectangle(cr, 0, 0, c.w(), 300);
    fillGradient(cr, t.floor.lighter(0.3), 300, t.floor, 0);
    roundRect(cr, 160, 180, 704, 150, 30);
    fillGradient(cr, t.deep.lighter(0.25), 330, t.deep, 180, 4);
    roundRect(cr, 160, 300, 704, 30, 14);
    fillOutline(cr, kGold, 3);
    for (int i = 0; i < 12; ++i) petalFlower(cr, 190 + i * 58.0, 200, 12, 6, t.flower, kGold, 1.2);
}

void drawReceptionLayer(Canvas& c, int, const Args& n) {
    c.placeAt(512, n.a == 1 ? 541 : 384);
    receptionLayer(c.cr(), n.a, n.b);
}

void drawReceptionThumb(Canvas& c, int, const Args& n) {
    thumbnail(c, "RV%d%d.png", n, {}, colour(n.b));
}

void drawPartyTool(Canvas& c, int v, const Args& n) {
    cairo_t* cr = c.cr();
    int id = v + n.a;
    roundButton(c, colour(id));
    double cx = c.w() / 2, cy = c.h() / 2;
    if (id == 1) {
        paintImage(c, "RV%d%d.png", {1, 2, 0}, {}, 16, 16, c.w() - 32, c.h() - 32);
    } else if (id == 2) {
        paintImage(c, "RV%d%d.png", {2, 1, 0}, {}, 14, 14, c.w() - 28, c.h() - 28);
    } else if (id == 3) {
        paintImage(c, "RV%d%d.png", {3, 2, 0}, {}, 10, 10, c.w() - 20, c.h() - 20);
    } else if (id == 11) {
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
    } else {
        heart(cr, cx, cy, 50);
        fillOutline(cr, kRed, 2);
    }
}

void drawPhotoBackdrop(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    const Theme& t = theme(n.a);
    int item = n.c;
    Rgb a = colour(item + n.a), b = t.secondary;
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    fillGradient(cr, a.lighter(0.6), c.h(), b.lighter(0.2), 0);
    switch (item % 5) {
        case 0:
            for (int i = 0; i < 30; ++i) {
                heart(cr, std::fmod(i * 151.0, c.w()), std::fmod(i * 83.0, c.h()), 24 + (i % 3) * 10);
                fillOutline(cr, i % 2 ? a : t.flower, 2, 0.6);
            }
            break;
        case 1:
            for (int i = 0; i < 10; ++i) {
                cairo_move_to(cr, 512, 0);
                cairo_line_to(cr, i * 114.0, c.h());
                cairo_line_to(cr, i * 114.0 + 57, c.h());
                cairo_close_path(cr);
                setColor(cr, kWhite, 0.2);
                cairo_fill(cr);
            }
            mandala(cr, 512, 420, 300, kGold, a.lighter(0.5), 3, 4);
            break;
        case 2:
            for (int i = 0; i < 5; ++i) garland(cr, i * 205.0, 760, i * 205.0 + 205, 760, 60, 14, a, kHaldi, 2);
            for (int i = 0; i < 8; ++i)
                for (int k = 0; k < 8; ++k) marigold(cr, 64 + i * 128.0, 700 - k * 60, 12, k % 2 ? a : kHaldi, 1.4);
            break;
        case 3:
            for (int i = 0; i < 5; ++i) {
                cairo_move_to(cr, 110 + i * 200.0, 200);
                cairo_line_to(cr, 110 + i * 200.0, 600);
                cairo_curve_to(cr, 110 + i * 200.0, 700, 210 + i * 200.0, 720, 210 + i * 200.0, 740);
                strokeLine(cr, kGold, 6);
            }
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 0, 700 - i * 60);
                cairo_curve_to(cr, 300, 600 - i * 60, 700, 600 - i * 60, 1024, 700 - i * 60);
                strokeLine(cr, hex(0x5A4030), 1.5, 0.5);
                for (int k = 0; k < 20; ++k) {
                    double x = k * 54.0 + 20, y = 700 - i * 60 - std::sin(x / 1024 * kPi) * 76;
                    glow(cr, x, y, 14, hex(0xFFE9A0), 0.9);
                }
            }
            break;
        default:
            circle(cr, 512, 520, 220);
            fillGradient(cr, hex(0xFFE27A), 740, hex(0xF7931E), 300, 0);
            for (int i = 0; i < 6; ++i) {
                cairo_rectangle(cr, 0, 200 + i * 30.0, c.w(), 14);
                setColor(cr, t.deep, 0.15 + i * 0.05);
                cairo_fill(cr);
            }
            break;
    }
    cairo_rectangle(cr, 0, 0, c.w(), 200);
    fillGradient(cr, t.floor.lighter(0.2), 200, t.floor.darker(0.1), 0);
    roundRect(cr, 10, 10, c.w() - 20, c.h() - 20, 24);
    strokeLine(cr, kGold, 8);
}

void drawPhotoThumb(Canvas& c, int v, const Args& n) {
    if (v == 0) {
        std::string pattern = n.a == 1 ? "%dPS%d%d.png" : "%dPS%d%d.jpg";
        thumbnail(c, pattern, n, {262, 60, 500, 700}, theme(n.a).primary);
        return;
    }
    card(c, colour(n.b));
    cairo_t* cr = c.cr();
    const Theme& t = theme(1 + n.b % 4);
    double lw = 1.5;
    double armL = -20 - n.b * 8, armR = 20 + n.b * 9;
    drawFigure(cr, groom(t.deep.lighter(0.15), t.primary), chibi(62, 18, 100, 0, armR, true), lw);
    drawFigure(cr, bride(t.primary, t.secondary), chibi(38, 18, 94, armL, 0), lw);
    text(cr, std::to_string(n.b), 82, 122, 18, kWhite, t.deep, 2);
}

void drawPhotoFloor(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), 260);
    fillGradient(cr, hex(0xF3DCC8), 260, hex(0xD9B89A), 0);
    ellipse(cr, 512, 140, 420, 90);
    fillOutline(cr, hex(0xEC5A8E), 4);
    for (int i = 0; i < 24; ++i) {
        teardrop(cr, 120 + std::fmod(i * 97.0, 780), 70 + std::fmod(i * 53.0, 140), 24, 13, i * 37.0);
        fillOutline(cr, i % 2 ? hex(0xF0437A) : kMarigold, 1.5);
    }
}

}  // namespace art

// Mehndi art: the hand and foot images, nails, designs, tools and ornaments. All limb pieces are
// drawn over the same limb geometry (Limbs.h) in the scenes' design space.
#include <cmath>

#include "ArtKit.h"
#include "Limbs.h"
#include "MehndiDesigns.h"

namespace art {

namespace {

// Draws ornament `item` of category `cat` once per limb, in the scenes' design space. On a hand,
// categories 1 to 3 have a branch each. The last branch takes whatever is left, so a hand given
// another category would get the foot chain. The gem and the metal follow from `item` alone, so
// the category does not change them.
void ornament(cairo_t* cr, bool hand, int cat, int item) {
    const Rgb gems[10] = {kRed,   hex(0x2E9E5B), hex(0x2F7BD8), hex(0xEC5A8E), hex(0x8A56C9),
                          kWhite, hex(0xF7931E), hex(0x16A3A0), hex(0xE53945), hex(0x3C7DD9)};
    // The added 10 keeps the index from going negative: item 1 takes gems[0], item 11 comes round
    // to gems[0] again, and item 0 gives gems[9].
    Rgb gem = gems[(item - 1 + 10) % 10];
    Rgb metal = item % 4 == 0 ? hex(0xE6E6EE) : kGold;
    double lw = 1.8;
    // Puts a ring round a digit at parameter `t`. Turning by the digit's angle less 90 degrees
    // lays local x across the digit and local y along it, so the band and its gem can be drawn
    // upright at the origin. A digit at 90 degrees needs no turn.
    auto ringOn = [&](const Digit& d, double t, double thick) {
        Pt p = d.at(t);
        double half = d.widthAt(t) * 0.56;
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, rad(d.angle() - 90));
        ellipse(cr, 0, 0, half, thick);
        // The rim is a wider, darker stroke under the metal: with thick 5 the strokes are 8 and 5,
        // which leaves 1.5 dark on either side. The ellipse has to be laid down again for the
        // second stroke.
        strokeLine(cr, metal.darker(0.25), thick + 3);
        ellipse(cr, 0, 0, half, thick);
        strokeLine(cr, metal, thick);
        circle(cr, 0, -thick * 0.6, thick * 1.3);
        fillOutline(cr, gem, lw);
        sparkle(cr, -thick * 0.4, -thick * 0.2, thick * 0.6, kWhite);
        cairo_restore(cr);
    };
    // The side flag is ignored, so the left and right limb carry the same ornament.
    bothSides(cr, hand, [&](bool) {
        if (hand && cat == 1) {
            // Haath phool: a jewel on the palm chained to a ring and a bracelet.
            double cx = 394, cy = 330;
            // The same finger and 0.45 as in the ringOn call below. Change both together or the
            // chain no longer ends at the ring.
            Pt ring = kFingers[1].at(0.45);
            beadString(cr, cx, cy + 24, ring.x + 4, (cy + ring.y) / 2, ring.x, ring.y - 8, 3.5, 9,
                       metal, 0.8);
            beadString(cr, cx - 26, cy - 18, 348, 260, 330, 200, 3.5, 9, metal, 0.8);
            beadString(cr, cx + 26, cy - 18, 440, 260, 448, 200, 3.5, 9, metal, 0.8);
            ringOn(kFingers[1], 0.45, 5);
            // Items 3, 6, 9 get a heart, 1, 4, 7 a flower and 2, 5, 8 a star.
            if (item % 3 == 0)
                heart(cr, cx, cy, 36);
            else if (item % 3 == 1)
                petalFlower(cr, cx, cy, 30, 8, metal, gem, lw);
            else
                star(cr, cx, cy, 32, 16, 6, 0);
            // heart and star leave a path for this call to fill, whereas petalFlower is handed its
            // colours directly.
            fillOutline(cr, metal, lw);
            circle(cr, cx, cy, 11);
            fillOutline(cr, gem, lw);
            // The bracelet comes after the two side chains because they end at y 200, right at its
            // own ends at y 198, and its band has to cover those ends. The 10 wide dark stroke
            // shows 2 on either side of the 6 wide metal.
            cairo_move_to(cr, 316, 198);
            cairo_curve_to(cr, 360, 186, 410, 186, 454, 198);
            strokeLine(cr, metal.darker(0.3), 10);
            cairo_move_to(cr, 316, 198);
            cairo_curve_to(cr, 360, 186, 410, 186, 454, 198);
            strokeLine(cr, metal, 6);
        } else if (hand && cat == 2) {
            // Odd items put the rings on fingers 0 and 2, even items on 1 and 3.
            const int fingers[2] = {item % 2 ? 0 : 1, item % 2 ? 2 : 3};
            for (int k : fingers) ringOn(kFingers[k], 0.5, 6);
        } else if (hand && cat == 3) {
            // Five bangles, 20 apart, from y 95 up to 175. Metal and gem colour alternate, and the
            // parity of `item` picks the first: item 1 starts with metal and has three metal
            // bangles, item 2 starts with the gem colour.
            for (int k = 0; k < 5; ++k) {
                double y = 95 + k * 20;
                ellipse(cr, 385, y, 72, 15);
                Rgb col = (k + item) % 2 ? metal : gem;
                strokeLine(cr, col.darker(0.3), 11);
                ellipse(cr, 385, y, 72, 15);
                strokeLine(cr, col, 7);
                for (int j = 0; j < 5; ++j) sparkle(cr, 335 + j * 25.0, y - 14, 3, kWhite, 0.9);
            }
        } else if (!hand && cat == 1) {
            // Payal: a bead chain round the ankle with little bells.
            double cx = 396, y0 = kAnkleY + 18;
            beadString(cr, cx - 68, y0 + 8, cx, y0 - 30, cx + 68, y0 + 8, 4, 9, metal, 0.8);
            for (int j = 0; j < 7; ++j) {
                // The half step centres the seven bells on the chain, with none at its ends. Bell
                // 0 sits at x 342.9, about 6 below y0; bell 3 has t = 0.5 and hangs at x 396, 28
                // below y0, which follows the sag of the chain.
                double t = (j + 0.5) / 7.0, x = cx - 62 + t * 124, y = y0 - std::sin(t * kPi) * 28;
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
            ringOn(kToes[1], 0.45, 5);
            ringOn(kToes[0], 0.5, 4);
        } else {
            // Foot chain: a flower on the instep chained to the toe ring and the anklet.
            double cx = 398, cy = 372;
            Pt toe = kToes[1].at(0.12);
            beadString(cr, cx, cy - 14, toe.x + 4, (cy + toe.y) / 2, toe.x, toe.y, 3.5, 9, metal,
                       0.8);
            beadString(cr, cx - 36, cy + 10, 360, 420, 338, 456, 3.5, 9, metal, 0.8);
            beadString(cr, cx + 36, cy + 10, 440, 420, 458, 456, 3.5, 9, metal, 0.8);
            // The remainder of item by 3 sets both size and petal count: item 3 gives 24 with 6
            // petals, item 1 gives 27 with 7, item 2 gives 30 with 8. Drawn after the chains, the
            // flower covers their inner ends.
            petalFlower(cr, cx, cy, 24 + item % 3 * 3, 6 + item % 3, metal, gem, lw);
        }
    });
}

}  // namespace

// v 1 is the hand, other values the foot. The two centres are repeated where the thumbnails place
// HMHand.png and LMLeg.png with paintPlaced; if they differ, the limb slips out from under its
// design.
void drawLimb(Canvas& c, int v, const Args&) {
    bool hand = v == 1;
    if (hand)
        c.placeAt(534, 358);
    else
        c.placeAt(510, 455);
    drawLimbs(c.cr(), hand);
}

void drawNails(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    // v packs two choices: 10 or more means hand, and a last digit of 1 means the mehndi tips
    // instead of the nails. So 11 is the hand's tips, 10 the hand's nails, 1 the foot's tips and 0
    // the foot's nails.
    bool hand = v >= 10, mehndi = v % 10 == 1;
    if (hand)
        c.placeAt(535, mehndi ? 591 : 597);
    else
        c.placeAt(mehndi ? 510 : 511, mehndi ? 193 : 190);
    if (mehndi) {
        drawMehndiTips(cr, hand);
        return;
    }
    bothSides(cr, hand, [&](bool) {
        // Places a nail `along` units past the digit's tip, in the direction the digit points; a
        // negative value pulls it back onto the digit. The frame is turned by the full angle, so
        // here local x runs along the digit, unlike in ringOn.
        auto nail = [&](const Digit& d, double along, double across, double lengthwise) {
            double a = rad(d.angle());
            Pt p{d.tip.x + std::cos(a) * along, d.tip.y + std::sin(a) * along};
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_rotate(cr, a);
            ellipse(cr, 0, 0, lengthwise, across);
            fillOutline(cr, hex(0xFF8FA8), 2);
            ellipse(cr, lengthwise * 0.2, -across * 0.35, lengthwise * 0.35, across * 0.22);
            setColor(cr, kWhite, 0.75);
            cairo_fill(cr);
            cairo_restore(cr);
        };
        // Palms up: only the tips of the nails show past the fingertips.
        if (hand) {
            // With a tip width of 20 the nail's centre lies 8.4 past the tip and its half length
            // is 4, so it spans 4.4 to 12.4 beyond the tip point.
            for (const Digit& f : kFingers) nail(f, f.wTip * 0.42, f.wTip * 0.3, f.wTip * 0.2);
            nail(kThumb, kThumb.wTip * 0.42, kThumb.wTip * 0.3, kThumb.wTip * 0.2);
        } else {
            // The toes show the whole nail: at a tip width of 20 it is centred 0.4 behind the tip,
            // with a half length of 7.2.
            for (const Digit& t : kToes) nail(t, -t.wTip * 0.02, t.wTip * 0.33, t.wTip * 0.36);
        }
    });
}

void drawMehndiDesign(Canvas& c, int v, const Args& n) {
    bool hand = v >= 10;
    if (hand)
        c.placeAt(535, 352);
    else
        c.placeAt(510, 482);
    // This is the overload taking a cairo context, not a recursive call. The canvas must have been
    // placed first, since the design is drawn in design coordinates.
    drawMehndiDesign(c.cr(), hand, n.a, v % 10 == 1);
}

void drawMehndiThumb(Canvas& c, int v, const Args& n) {
    bool hand = v == 1;
    card(c, hex(0x5DAA4A));
    // Limb, design and fingertip layers share this rectangle and the same target, which is what
    // keeps them in register. They are painted bottom layer first. `n` goes only to the design,
    // whose name holds a number.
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
    // The tool panel's icons reach its ends: only the list panel has room for the paisleys.
    if (v == 2) return;
    // The second paisley is turned by 180 degrees, so the pair mirrors from end to end, 40 in from
    // the bottom and the top.
    for (int i = 0; i < 2; ++i)
        paisley(cr, c.w() / 2, i ? c.h() - 40 : 40, 34, i ? 180 : 0, base.lighter(0.5),
                kMehndiStain, 1.5);
}

namespace {

// Mehndi cone with its tip at (tipX, tipY), the body running down and to the right.
void cone(cairo_t* cr, double tipX, double tipY, double len, double lw) {
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY);
    // The cone is modelled along local x with its tip at the origin, so scaling by `len` leaves
    // the tip in place. At -75 degrees a cone of length 150 ends about 39 right of and 145 below
    // its tip.
    cairo_rotate(cr, rad(-75));
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.4, -len * 0.1, len * 0.7, -len * 0.2, len * 0.86, -len * 0.2);
    cairo_line_to(cr, len * 0.86, len * 0.2);
    cairo_curve_to(cr, len * 0.7, len * 0.2, len * 0.4, len * 0.1, 0, 0);
    cairo_close_path(cr);
    fillGradient(cr, hex(0x7FA646), len * 0.2, hex(0x3F5E22), -len * 0.2, lw);
    // The rolled wrapper and the twisted, taped end.
    for (int i = 1; i < 4; ++i) {
        // The fold lines grow with the cone: at 0.2, 0.4 and 0.6 of the length they reach 0.05,
        // 0.10 and 0.15 to either side, bowing towards the wide end.
        cairo_move_to(cr, len * 0.2 * i, -len * 0.05 * i);
        cairo_curve_to(cr, len * 0.2 * i + len * 0.04, 0, len * 0.2 * i + len * 0.04, 0,
                       len * 0.2 * i, len * 0.05 * i);
        strokeLine(cr, hex(0xC9E39A), lw * 0.7, 0.7);
    }
    cairo_move_to(cr, len * 0.86, -len * 0.2);
    cairo_line_to(cr, len, -len * 0.08);
    cairo_line_to(cr, len, len * 0.08);
    cairo_line_to(cr, len * 0.86, len * 0.2);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xF7931E), lw);
    circle(cr, len * 0.02, 0, len * 0.025);
    setColor(cr, kMehndiPaste);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Hair drier: nozzle at (nozzleX, nozzleY) pointing down-left, round body up-right, handle down;
// about s wide.
void drier(cairo_t* cr, double nozzleX, double nozzleY, double s, double lw) {
    Rgb pink = hex(0xEC5A8E);
    // The body is placed from the nozzle so that callers can aim the nozzle itself. With the
    // nozzle at (10, 40) and s = 200 the body's centre is (110, 92) and its radius 54.
    double bx = nozzleX + s * 0.5, by = nozzleY + s * 0.26, br = s * 0.27;
    // Painted back to front: handle, nozzle, then body, so that the round body hides where the
    // other two join it.
    cairo_move_to(cr, bx + s * 0.04, by - s * 0.1);
    cairo_line_to(cr, bx + s * 0.15, by - s * 0.36);
    strokeLine(cr, pink.darker(0.45), s * 0.15);
    cairo_move_to(cr, bx + s * 0.04, by - s * 0.1);
    cairo_line_to(cr, bx + s * 0.15, by - s * 0.36);
    strokeLine(cr, pink.darker(0.1), s * 0.11);
    circle(cr, bx + s * 0.12, by - s * 0.3, s * 0.02);
    fillOutline(cr, kWhite, lw * 0.5);
    cairo_move_to(cr, nozzleX, nozzleY - s * 0.06);
    cairo_line_to(cr, bx - br * 0.5, by - s * 0.12);
    cairo_line_to(cr, bx - br * 0.4, by + s * 0.12);
    cairo_line_to(cr, nozzleX, nozzleY + s * 0.06);
    cairo_close_path(cr);
    fillGradient(cr, pink.lighter(0.3), by + s * 0.12, pink.darker(0.1), nozzleY - s * 0.06, lw);
    circle(cr, bx, by, br);
    fillGradient(cr, hex(0xFF9EC2), by + br, pink, by - br, lw);
    circle(cr, bx, by, br * 0.55);
    fillOutline(cr, kWhite, lw * 0.7);
    for (int i = 0; i < 3; ++i) {
        circle(cr, bx, by, br * (0.15 + 0.13 * i));
        strokeLine(cr, hex(0xB0BEC5), lw * 0.6);
    }
    ellipse(cr, bx - br * 0.35, by + br * 0.5, br * 0.3, br * 0.14);
    setColor(cr, kWhite, 0.5);
    cairo_fill(cr);
}

// Cotton pad soaked in lemon and sugar beside half a lemon; about s wide.
void lemonPad(cairo_t* cr, double cx, double cy, double s, double lw) {
    circle(cr, cx + s * 0.16, cy - s * 0.05, s * 0.3);
    fillOutline(cr, hex(0xFFF8E8), lw);
    for (int i = 0; i < 3; ++i) {
        circle(cr, cx + s * (0.06 + i * 0.1), cy + s * (0.05 - 0.04 * i), s * 0.11);
        fillOutline(cr, kWhite, lw * 0.6);
    }
    // Starts a fresh sub-path so that no line is drawn to the arc from an earlier point. The arc
    // from 90 to 270 degrees is the left half of the circle, and closing it makes the flat cut
    // side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - s * 0.14, cy + s * 0.05, s * 0.3, rad(90), rad(270));
    cairo_close_path(cr);
    fillOutline(cr, hex(0xFFE24A), lw);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - s * 0.15, cy + s * 0.05, s * 0.23, rad(90), rad(270));
    cairo_close_path(cr);
    setColor(cr, hex(0xFFF6B0));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        // The spokes stand at 110, 157, 204 and 251 degrees, inside the half circle, and their
        // length of 0.21 s ends just short of the pulp's 0.23 s.
        double a = rad(110 + i * 47.0);
        cairo_move_to(cr, cx - s * 0.15, cy + s * 0.05);
        cairo_line_to(cr, cx - s * 0.15 + std::cos(a) * s * 0.21,
                      cy + s * 0.05 + std::sin(a) * s * 0.21);
        strokeLine(cr, hex(0xF2C200), lw * 0.6);
    }
}

// Hand shower: the head at (headX, headY) facing down-left, the handle running off to the right;
// about s wide.
void showerHead(cairo_t* cr, double headX, double headY, double s, double lw) {
    // The first pass lays the wide dark outline, the second the narrower light tube. The head is
    // painted afterwards and covers the tube's near end.
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, headX + s * 0.12, headY - s * 0.05);
        cairo_curve_to(cr, headX + s * 0.4, headY - s * 0.1, headX + s * 0.5, headY - s * 0.3,
                       headX + s * 0.72, headY - s * 0.4);
        strokeLine(cr, k ? hex(0xC9D3DD) : hex(0x9AA5B1).darker(0.4), s * (k ? 0.07 : 0.11));
    }
    ellipse(cr, headX, headY, s * 0.2, s * 0.13);
    fillOutline(cr, hex(0xC9D3DD), lw);
    ellipse(cr, headX - s * 0.01, headY - s * 0.04, s * 0.15, s * 0.07);
    fillOutline(cr, hex(0x8FD3F4), lw * 0.6);
    for (int i = 0; i < 5; ++i) {
        circle(cr, headX - s * 0.1 + i * s * 0.05, headY - s * 0.04, s * 0.012);
        setColor(cr, kWhite);
        cairo_fill(cr);
    }
}

}  // namespace

void drawMehndiPanelTool(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    // Deep buttons on the light panel, so that a dimmed one plainly shows the panel through.
    roundButton(c, n.a == 1   ? hex(0x2E7D32)
                   : n.a == 2 ? hex(0xAD1457)
                   : n.a == 3 ? hex(0x1565C0)
                              : hex(0x4527A0));
    // These cases must stay matched with the colour choice above. There, as here, a value other
    // than 1, 2 or 3 means the shower.
    switch (n.a) {
        case 1:
            cone(cr, 40, 82, 66, 2);
            break;
        case 2:
            drier(cr, 18, 36, 80, 2);
            break;
        case 3:
            lemonPad(cr, 55, 55, 86, 2);
            break;
        default:
            showerHead(cr, 34, 66, 90, 2);
            break;
    }
}

// The cone's tip is where the stamps go: 20 left of and 65 above the image centre.
void drawMehndiCone(Canvas& c, int, const Args&) {
    cone(c.cr(), c.w() / 2 - 20, c.h() / 2 + 65, 150, 3);
}

// The drier stream comes out of the nozzle at (10, 40).
void drawMehndiDrier(Canvas& c, int, const Args&) {
    drier(c.cr(), 10, 40, 200, 3);
}

void drawMehndiLemonPad(Canvas& c, int, const Args&) {
    lemonPad(c.cr(), c.w() / 2, c.h() / 2, 104, 3);
}

// The spray comes out of the head at (0.18 w, 0.62 h).
void drawMehndiShower(Canvas& c, int, const Args&) {
    // The head moves with the canvas size but the length 172 is fixed, so the handle needs about
    // 124 to the right of the head and 69 below it.
    showerHead(c.cr(), 0.18 * c.w(), 0.62 * c.h(), 172, 3);
}

void drawOrnament(Canvas& c, int v, const Args& n) {
    bool hand = v == 1;
    // Image centres by category; n.a must be 1 to 3, as it indexes them without a check. The same
    // tables stand in drawOrnamentThumb and drawOrnamentMain, and a centre changed here must
    // change there too.
    static constexpr Pt kHand[3] = {{532, 366}, {545, 548}, {534, 139}};
    static constexpr Pt kFoot[3] = {{510, 490}, {510, 213}, {509, 364}};
    Pt p = hand ? kHand[n.a - 1] : kFoot[n.a - 1];
    c.placeAt(p.x, p.y);
    ornament(c.cr(), hand, n.a, n.b);
}

void drawOrnamentThumb(Canvas& c, int v, const Args& n) {
    bool hand = v == 1;
    // Close-ups by category, in design coordinates. They end at x 510 or less, so they frame the
    // limb on the left of the pair.
    static constexpr DesignRect kHandViews[3] = {
        {270, 190, 510, 500}, {290, 430, 500, 640}, {295, 40, 480, 230}};
    static constexpr DesignRect kFootViews[3] = {
        {310, 400, 480, 600}, {320, 160, 480, 280}, {300, 260, 490, 460}};
    static constexpr Pt kHand[3] = {{532, 366}, {545, 548}, {534, 139}};
    static constexpr Pt kFoot[3] = {{510, 490}, {510, 213}, {509, 364}};
    card(c, hex(0xF6C344));
    DesignRect r = hand ? kHandViews[n.a - 1] : kFootViews[n.a - 1];
    double m = 10;
    if (hand)
        paintPlaced(c, "HMHand.png", {}, 534, 358, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
    else
        paintPlaced(c, "LMLeg.png", {}, 510, 455, r, m, m, c.w() - 2 * m, c.h() - 2 * m);
    Pt p = hand ? kHand[n.a - 1] : kFoot[n.a - 1];
    // The ornament uses the same rectangle and target as the limb painted just before it, so it
    // sits on the limb as in the scene. n.a and n.b fill the two numbers of the name.
    paintPlaced(c, hand ? "HOuse%d%d.png" : "LOuse%d%d.png", n, p.x, p.y, r, m, m, c.w() - 2 * m,
                c.h() - 2 * m);
}

void drawOrnamentMain(Canvas& c, int v, const Args& n) {
    roundButton(c, n.a == 1 ? hex(0xEC5A8E) : n.a == 2 ? hex(0x8A56C9) : hex(0x16A3A0));
    bool hand = v == 1;
    static constexpr DesignRect kHandViews[3] = {
        {300, 260, 480, 460}, {300, 470, 470, 600}, {300, 70, 470, 200}};
    static constexpr DesignRect kFootViews[3] = {
        {320, 440, 470, 560}, {330, 170, 470, 260}, {320, 300, 470, 420}};
    static constexpr Pt kHand[3] = {{532, 366}, {545, 548}, {534, 139}};
    static constexpr Pt kFoot[3] = {{510, 490}, {510, 213}, {509, 364}};
    DesignRect r = hand ? kHandViews[n.a - 1] : kFootViews[n.a - 1];
    Pt p = hand ? kHand[n.a - 1] : kFoot[n.a - 1];
    // The category button shows item 1 whatever n.b is, with no limb beneath it. The margin of 14
    // keeps the picture in from the edge of the button.
    paintPlaced(c, hand ? "HOuse%d%d.png" : "LOuse%d%d.png", {n.a, 1, 0}, p.x, p.y, r, 14, 14,
                c.w() - 28, c.h() - 28);
}

}  // namespace art

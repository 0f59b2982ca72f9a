// People of the art (see Figures.h).
#include "Figures.h"

#include "core/OutfitColours.h"

#include <cmath>

namespace art {

namespace {

// Adds a closed round-ended bar of full width w from a to b to the current path. Nothing is
// painted here, so the caller can join several bars in one fill.
void capsule(cairo_t* cr, Pt a, Pt b, double w) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Points this close give no usable direction, so the bar shrinks to its round cap, a circle of
    // diameter w.
    if (len < 1e-6) {
        circle(cr, a.x, a.y, w / 2);
        return;
    }
    double ang = std::atan2(dy, dx);
    // Without a new sub-path cairo would draw a line from the current point to the first arc,
    // which shows when two capsules share a path.
    cairo_new_sub_path(cr);
    // The caps are two half circles, and cairo joins them with the straight sides. For a = (0, 0),
    // b = (10, 0), w = 4: arc from (10, -2) to (10, 2), side to (0, 2), arc to (0, -2), then the
    // closing side.
    cairo_arc(cr, b.x, b.y, w / 2, ang - kPi / 2, ang + kPi / 2);
    cairo_arc(cr, a.x, a.y, w / 2, ang + kPi / 2, ang + 3 * kPi / 2);
    cairo_close_path(cr);
}

// Draws a limb bent at m with its outline on the outside only. A wider dark shape is filled first
// and the coloured one over it, so no line crosses the joint as it would if each bar were stroked.
void outlinedLimb(cairo_t* cr, Pt a, Pt m, Pt b, double w, Rgb c, double lw) {
    // The extra 1.6 lw is split over both sides, which leaves a rim 0.8 lw wide around the limb.
    capsule(cr, a, m, w + lw * 1.6);
    capsule(cr, m, b, w * 0.92 + lw * 1.6);
    // Both bars are filled as one path, so the see-through dark colour is not laid twice where
    // they overlap at the joint.
    setColor(cr, c.darker(0.42), 0.9);
    cairo_fill(cr);
    capsule(cr, a, m, w);
    capsule(cr, m, b, w * 0.92);
    setColor(cr, c);
    cairo_fill(cr);
}

}  // namespace

// Lays out the figure from measures for a height of 300, scaled by u. At h = 300 the head's centre
// is 236 above the feet with radius 50, so the face ends at 286 and a turban's cloth near 299.
// shoulderW, waistW and hemW are half widths, measured from cx.
Build chibi(double cx, double footY, double h, double armL, double armR, bool coat) {
    double u = h / 300.0;
    Build b;
    b.cx = cx;
    b.footY = footY;
    b.headR = 50 * u;
    b.headY = footY + 236 * u;
    b.neckY = footY + 186 * u;
    b.shoulderY = footY + 178 * u;
    b.shoulderW = 30 * u;
    b.waistY = footY + 118 * u;
    b.waistW = 22 * u;
    // With a coat the hem stops 62 u above the feet and is narrow enough to show the legs. Without
    // it hemY and hemW describe a skirt that flares almost to the ground.
    b.hemY = footY + (coat ? 62 : 8) * u;
    b.hemW = (coat ? 36 : 62) * u;
    b.legW = 15 * u;
    b.legGap = 10 * u;
    b.armW = 15 * u;
    // The arm joints sit 4 u inside the shoulder edge, so the round top of each arm overlaps the
    // torso. L is the side with the smaller x.
    b.shoulderL = {cx - b.shoulderW + 4 * u, b.shoulderY};
    b.shoulderR = {cx + b.shoulderW - 4 * u, b.shoulderY};
    b.elbowL = {b.shoulderL.x - 3 * u, b.shoulderY - 36 * u};
    b.handL = {b.shoulderL.x - 4 * u, b.shoulderY - 70 * u};
    b.elbowR = {b.shoulderR.x + 3 * u, b.shoulderY - 36 * u};
    b.handR = {b.shoulderR.x + 4 * u, b.shoulderY - 70 * u};
    // Zero keeps the resting pose set above, with hands slightly away from the body; it is not the
    // same as aiming at 0, which points the arm straight down. These calls come last because
    // aimArm reads the shoulders and headR.
    if (armL != 0) aimArm(b, true, armL);
    if (armR != 0) aimArm(b, false, armR);
    return b;
}

// Keeps the shoulder and replaces the elbow and hand. A positive angle turns either arm towards
// +x, so it lifts the right arm outwards but swings the left one across the body; lift the left
// one outwards with a negative angle.
void aimArm(Build& b, bool left, double angle, double bend) {
    Pt s = left ? b.shoulderL : b.shoulderR;
    // Lengths come from the head radius, so they scale with the figure: at headR = 50 they are 36
    // and 35, close to the resting arm.
    double len1 = b.headR * 0.72, len2 = b.headR * 0.7;
    double a = rad(-90 + angle);
    Pt e{s.x + std::cos(a) * len1, s.y + std::sin(a) * len1};
    // The bend changes sign with the side so that it mirrors. On a hanging arm a bend of 90 turns
    // the forearm outwards on both sides: to -180 degrees on the left, to 0 on the right.
    double a2 = a + rad(left ? -bend : bend);
    Pt h{e.x + std::cos(a2) * len2, e.y + std::sin(a2) * len2};
    (left ? b.elbowL : b.elbowR) = e;
    (left ? b.handL : b.handR) = h;
}

// Here r is the head's radius, not the eye's, and (cx, cy) is the head's centre. Each eye is built
// up from dark to light: dark ellipse, brown glow low in it, then two glints.
void drawEyes(cairo_t* cr, double cx, double cy, double r, bool female, double lw) {
    for (int side = -1; side <= 1; side += 2) {
        double ex = cx + side * kEyeDx * r, ey = cy + kEyeDy * r;
        ellipse(cr, ex, ey, kEyeRx * r, kEyeRy * r);
        fillOutline(cr, hex(0x3B2216), lw * 0.6);
        ellipse(cr, ex, ey - kEyeRy * r * 0.25, kEyeRx * r * 0.62, kEyeRy * r * 0.55);
        setColor(cr, hex(0x6B3A22));
        cairo_fill(cr);
        // The large glint sits high and towards the nose, the small one low and towards the
        // temple; side mirrors them between the eyes.
        circle(cr, ex - side * kEyeRx * r * 0.3, ey + kEyeRy * r * 0.35, kEyeRx * r * 0.38);
        setColor(cr, kWhite);
        cairo_fill(cr);
        // Still white: cairo_fill clears the path but keeps the source colour.
        circle(cr, ex + side * kEyeRx * r * 0.35, ey - kEyeRy * r * 0.4, kEyeRx * r * 0.17);
        cairo_fill(cr);
        if (female) {
            for (int k = 0; k < 2; ++k) {
                // Two lashes at the outer upper corner: 20 and 45 degrees on the +x eye, mirrored
                // to 160 and 135 on the other.
                double a = rad(side > 0 ? 20 + 25 * k : 160 - 25 * k);
                // Scaling cosine and sine by the two eye radii puts the start on the ellipse's
                // rim, so the lash grows out of the eye.
                double x0 = ex + std::cos(a) * kEyeRx * r, y0 = ey + std::sin(a) * kEyeRy * r;
                cairo_move_to(cr, x0, y0);
                cairo_line_to(cr, x0 + std::cos(a) * r * 0.08, y0 + std::sin(a) * r * 0.08);
                strokeLine(cr, hex(0x3B2216), lw * 0.7);
            }
        }
        // Brow.
        cairo_move_to(cr, ex - kEyeRx * r * 1.1, ey + kEyeRy * r * 1.7);
        cairo_curve_to(cr, ex - kEyeRx * r * 0.3, ey + kEyeRy * r * 2.2, ex + kEyeRx * r * 0.4,
                       ey + kEyeRy * r * 2.1, ex + kEyeRx * r * 1.1, ey + kEyeRy * r * 1.75);
        strokeLine(cr, hex(0x3B2216), lw * 0.8, 0.8);
    }
}

// Hides each eye under a patch of skin and draws the lid as a line sagging across it. The skin
// must match the face below, or the patch shows.
void drawClosedEyes(cairo_t* cr, double cx, double cy, double r, Rgb skin, double lw) {
    for (int side = -1; side <= 1; side += 2) {
        double ex = cx + side * kEyeDx * r, ey = cy + kEyeDy * r;
        // The patch is larger than the eye so that it also covers the eye's outline. Its top is
        // 0.21 r above the eye's centre and the brow starts at 0.32 r, so a brow already drawn
        // stays visible.
        ellipse(cr, ex, ey, kEyeRx * r * 1.18, kEyeRy * r * 1.12);
        setColor(cr, skin);
        cairo_fill(cr);
        cairo_move_to(cr, ex - kEyeRx * r, ey);
        cairo_curve_to(cr, ex - kEyeRx * r * 0.5, ey - kEyeRy * r * 0.6, ex + kEyeRx * r * 0.5,
                       ey - kEyeRy * r * 0.6, ex + kEyeRx * r, ey);
        strokeLine(cr, hex(0x3B2216), lw * 0.9);
    }
}

// Draws the mouth half a head radius below the centre: open as a filled shape with a straight
// upper edge, closed as a single smiling line.
void drawMouth(cairo_t* cr, double cx, double cy, double r, bool open, double lw) {
    double my = cy - 0.5 * r;
    if (open) {
        cairo_move_to(cr, cx - 0.17 * r, my + 0.04 * r);
        cairo_curve_to(cr, cx - 0.1 * r, my - 0.2 * r, cx + 0.1 * r, my - 0.2 * r, cx + 0.17 * r,
                       my + 0.04 * r);
        cairo_close_path(cr);
        fillOutline(cr, hex(0xC2414B), lw * 0.6);
        // The tongue's lowest point is 0.13 r under my and the mouth's is 0.14 r, so the tongue
        // stays inside.
        ellipse(cr, cx, my - 0.09 * r, 0.07 * r, 0.04 * r);
        setColor(cr, hex(0xF28B9B));
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - 0.15 * r, my);
        cairo_curve_to(cr, cx - 0.05 * r, my - 0.1 * r, cx + 0.05 * r, my - 0.1 * r, cx + 0.15 * r,
                       my);
        strokeLine(cr, hex(0xA8404A), lw);
    }
}

// Paints from back to front, and the order carries the shape: back hair and ears are whole
// ellipses that the face then covers, leaving only their rims. Fringe, features and jewels follow,
// and the turban goes over the hair. All offsets are fractions of r in a y-up frame.
void drawHead(cairo_t* cr, const Person& p, double cx, double cy, double r, double lw,
              bool eyesClosed, bool smileOpen) {
    // Back hair (or the veil behind the head).
    if (p.female) {
        // The veil goes behind the hair. It hangs 1.5 r below the head's centre, past the chin at
        // 1 r.
        if (p.headwear == 2) {
            cairo_move_to(cr, cx - 1.25 * r, cy - 1.5 * r);
            cairo_curve_to(cr, cx - 1.45 * r, cy + 0.6 * r, cx - 0.9 * r, cy + 1.35 * r, cx,
                           cy + 1.35 * r);
            cairo_curve_to(cr, cx + 0.9 * r, cy + 1.35 * r, cx + 1.45 * r, cy + 0.6 * r,
                           cx + 1.25 * r, cy - 1.5 * r);
            cairo_close_path(cr);
            fillOutline(cr, p.drape, lw, 0.95);
        }
        // Reaches 1.1 r sideways and 1.17 r upwards, while the face reaches 0.94 r and 1 r, so a
        // rim of hair stays visible around it.
        ellipse(cr, cx, cy + 0.05 * r, 1.1 * r, 1.12 * r);
        fillOutline(cr, p.hair, lw);
        // Bun at the back of the head.
        circle(cr, cx + 0.0 * r, cy + 1.05 * r, 0.42 * r);
        fillOutline(cr, p.hair, lw);
        // Jewels bring the flowers too, whatever the headwear. The five sit in a shallow arch: the
        // middle one at 1.28 r, the outer ones at 1.18 r.
        if (p.headwear == 3 || p.jewels) {
            for (int i = -2; i <= 2; ++i)
                petalFlower(cr, cx + i * 0.2 * r, cy + 1.28 * r - std::fabs(i) * 0.05 * r, 0.11 * r,
                            5, kWhite, kGold, lw * 0.4);
        }
    } else {
        ellipse(cr, cx, cy + 0.1 * r, 1.04 * r, 1.06 * r);
        fillOutline(cr, p.hair, lw);
    }
    // Ears and earrings.
    for (int side = -1; side <= 1; side += 2) {
        // Each ear spans 0.77 r to 1.09 r from the centre; the face, painted later, hides the part
        // inside 0.94 r.
        ellipse(cr, cx + side * 0.93 * r, cy - 0.02 * r, 0.16 * r, 0.22 * r);
        fillOutline(cr, p.skin, lw * 0.8);
        if (p.female && p.jewels) {
            bell(cr, cx + side * 0.95 * r, cy - 0.35 * r, 0.2 * r, lw * 0.5);
        }
    }
    // Face.
    ellipse(cr, cx, cy, 0.94 * r, r);
    fillOutline(cr, p.skin, lw);
    // A faint light patch on the forehead, painted before the front hair so that the hair can
    // cover its upper part.
    ellipse(cr, cx - 0.28 * r, cy + 0.45 * r, 0.3 * r, 0.2 * r);
    setColor(cr, kWhite, 0.12);
    cairo_fill(cr);
    // Front hair: a parted fringe (bride) or a neat sweep (groom).
    if (p.female) {
        // Two mirrored locks meet at the parting, where the hair runs from 0.8 r to 1.02 r. The
        // upper edge must stay above 1 r, or the top of the face would show over it.
        cairo_move_to(cr, cx, cy + 1.02 * r);
        cairo_curve_to(cr, cx - 0.45 * r, cy + 1.0 * r, cx - 0.85 * r, cy + 0.75 * r, cx - 0.95 * r,
                       cy + 0.1 * r);
        cairo_curve_to(cr, cx - 0.7 * r, cy + 0.55 * r, cx - 0.35 * r, cy + 0.72 * r, cx,
                       cy + 0.8 * r);
        cairo_curve_to(cr, cx + 0.35 * r, cy + 0.72 * r, cx + 0.7 * r, cy + 0.55 * r, cx + 0.95 * r,
                       cy + 0.1 * r);
        cairo_curve_to(cr, cx + 0.85 * r, cy + 0.75 * r, cx + 0.45 * r, cy + 1.0 * r, cx,
                       cy + 1.02 * r);
        cairo_close_path(cr);
        fillOutline(cr, p.hair, lw);
    } else {
        // The lower edge is uneven on purpose of the sweep: it rises to the right and dips at -0.4
        // r, so this shape cannot be mirrored like the bride's.
        cairo_move_to(cr, cx - 0.98 * r, cy + 0.2 * r);
        cairo_curve_to(cr, cx - 0.9 * r, cy + 1.05 * r, cx + 0.9 * r, cy + 1.1 * r, cx + 0.98 * r,
                       cy + 0.25 * r);
        cairo_curve_to(cr, cx + 0.5 * r, cy + 0.55 * r, cx - 0.1 * r, cy + 0.75 * r, cx - 0.4 * r,
                       cy + 0.55 * r);
        cairo_curve_to(cr, cx - 0.6 * r, cy + 0.6 * r, cx - 0.85 * r, cy + 0.45 * r, cx - 0.98 * r,
                       cy + 0.2 * r);
        cairo_close_path(cr);
        fillOutline(cr, p.hair, lw);
    }
    // Lashes and brows belong to drawEyes, so a head drawn with closed eyes has only the lids.
    if (eyesClosed)
        drawClosedEyes(cr, cx, cy, r, p.skin, lw);
    else
        drawEyes(cr, cx, cy, r, p.female, lw);
    // Blush, nose, mouth.
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, cx + side * 0.62 * r, cy - 0.22 * r, 0.17 * r, 0.1 * r);
        setColor(cr, hex(0xFF7F8F), 0.35);
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx - 0.04 * r, cy - 0.12 * r);
    cairo_curve_to(cr, cx, cy - 0.2 * r, cx + 0.06 * r, cy - 0.2 * r, cx + 0.07 * r, cy - 0.15 * r);
    strokeLine(cr, p.skin.darker(0.35), lw * 0.7);
    drawMouth(cr, cx, cy, r, smileOpen, lw);
    // The forehead dot and the tikka come after the front hair, since the tikka's chain lies over
    // the parting.
    if (p.female && p.jewels) {
        circle(cr, cx, cy + 0.58 * r, 0.06 * r);
        fillOutline(cr, kRed, lw * 0.4);
        // Maang tikka hanging from the parting.
        cairo_move_to(cr, cx, cy + 1.0 * r);
        cairo_line_to(cr, cx, cy + 0.82 * r);
        strokeLine(cr, kGold.darker(0.2), lw * 0.6);
        teardrop(cr, cx, cy + 0.75 * r, 0.14 * r, 0.1 * r, -90);
        fillOutline(cr, kGold, lw * 0.5);
        circle(cr, cx, cy + 0.77 * r, 0.03 * r);
        setColor(cr, kRed);
        cairo_fill(cr);
    }
    // Last, so that it covers the crown of the hair. The cloth takes the drape colour, which
    // drawTorso also uses for the stole.
    if (!p.female && p.headwear == 1) drawTurban(cr, cx, cy, r, p.drape, lw);
}

// The lower edge rises from 0.4 r at the sides to 0.565 r in the middle. It passes above the eyes,
// whose tops are at 0.49 r, so raise it if the eyes grow.
void drawTurban(cairo_t* cr, double cx, double cy, double r, Rgb cloth, double lw) {
    // Safa: a wrapped turban with a jewel and a kalgi plume.
    cairo_move_to(cr, cx - 1.02 * r, cy + 0.4 * r);
    cairo_curve_to(cr, cx - 1.15 * r, cy + 1.5 * r, cx + 1.15 * r, cy + 1.6 * r, cx + 1.02 * r,
                   cy + 0.4 * r);
    cairo_curve_to(cr, cx + 0.5 * r, cy + 0.62 * r, cx - 0.5 * r, cy + 0.62 * r, cx - 1.02 * r,
                   cy + 0.4 * r);
    cairo_close_path(cr);
    fillOutline(cr, cloth, lw);
    // The folds are 0.2 r apart on the left and 0.18 r on the right, so they draw together
    // slightly as they cross the cloth.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 0.95 * r, cy + (0.62 + 0.2 * i) * r);
        cairo_curve_to(cr, cx - 0.3 * r, cy + (0.95 + 0.2 * i) * r, cx + 0.3 * r,
                       cy + (0.8 + 0.2 * i) * r, cx + 0.95 * r, cy + (0.75 + 0.18 * i) * r);
        strokeLine(cr, cloth.darker(0.25), lw * 0.7, 0.8);
    }
    teardrop(cr, cx + 0.15 * r, cy + 1.45 * r, 0.6 * r, 0.2 * r, 70);
    fillOutline(cr, kWhite, lw * 0.6);
    // The jewel is painted after the plume, so it stays on top where the two meet.
    circle(cr, cx, cy + 0.98 * r, 0.12 * r);
    fillOutline(cr, kRed, lw * 0.5);
    circle(cr, cx, cy + 0.98 * r, 0.05 * r);
    setColor(cr, kWhite, 0.8);
    cairo_fill(cr);
}

void drawHand(cairo_t* cr, Rgb skin, double x, double y, double r, double lw) {
    circle(cr, x, y, r);
    fillOutline(cr, skin, lw);
}

// Draws either two legs with feet or a skirt, never both. A man always gets legs; a woman gets
// them only with p.legs, and under a skirt no feet are drawn.
void drawLegs(cairo_t* cr, const Person& p, const Build& b, double lw) {
    Rgb legColour = p.bottom;
    if (!p.female || p.legs) {
        for (int side = -1; side <= 1; side += 2) {
            // The legs start at the waist, well above a coat's hem; the torso painted afterwards
            // hides their tops.
            Pt hip{b.cx + side * b.legGap, b.waistY};
            Pt knee{b.cx + side * (b.legGap + b.legW * 0.2), (b.waistY + b.footY) / 2};
            Pt ankle{b.cx + side * (b.legGap + b.legW * 0.35), b.footY + b.legW * 0.6};
            outlinedLimb(cr, hip, knee, ankle, b.legW * 1.5, legColour, lw);
            // The foot reaches 0.25 legW below footY, which is 3.75 for a figure 300 high, so
            // leave room under the feet.
            ellipse(cr, ankle.x + side * b.legW * 0.3, b.footY + b.legW * 0.3, b.legW * 1.0,
                    b.legW * 0.55);
            fillOutline(cr, p.female ? p.skin : p.trim.darker(0.1), lw);
        }
    }
    if (p.female && !p.legs) {
        // Lehenga: a flared skirt with a gold hem and a scatter of motifs.
        cairo_move_to(cr, b.cx - b.waistW, b.waistY);
        cairo_curve_to(cr, b.cx - b.waistW - (b.hemW - b.waistW) * 0.3,
                       b.waistY - (b.waistY - b.hemY) * 0.5, b.cx - b.hemW,
                       b.hemY + (b.waistY - b.hemY) * 0.2, b.cx - b.hemW, b.hemY);
        // The hem sags in the middle by 0.06 hemW, three quarters of the control points' 0.08.
        cairo_curve_to(cr, b.cx - b.hemW * 0.5, b.hemY - b.hemW * 0.08, b.cx + b.hemW * 0.5,
                       b.hemY - b.hemW * 0.08, b.cx + b.hemW, b.hemY);
        cairo_curve_to(cr, b.cx + b.hemW, b.hemY + (b.waistY - b.hemY) * 0.2,
                       b.cx + b.waistW + (b.hemW - b.waistW) * 0.3,
                       b.waistY - (b.waistY - b.hemY) * 0.5, b.cx + b.waistW, b.waistY);
        cairo_close_path(cr);
        fillGradient(cr, p.bottom.lighter(0.12), b.waistY, p.bottom.darker(0.08), b.hemY, lw);
        // Pleats.
        for (int i = -2; i <= 2; ++i) {
            // Pleats fan out from 0.8 waistW to 0.84 hemW at the sides. Their lower ends lie under
            // the hem border, which is painted after them.
            cairo_move_to(cr, b.cx + i * b.waistW * 0.4, b.waistY - lw);
            cairo_line_to(cr, b.cx + i * b.hemW * 0.42, b.hemY + b.hemW * 0.12);
            strokeLine(cr, p.bottom.darker(0.2), lw * 0.6, 0.45);
        }
        // Hem border.
        double bh = (b.waistY - b.hemY) * 0.13;
        cairo_move_to(cr, b.cx - b.hemW * 0.98, b.hemY + bh);
        cairo_curve_to(cr, b.cx - b.hemW * 0.5, b.hemY + bh - b.hemW * 0.08, b.cx + b.hemW * 0.5,
                       b.hemY + bh - b.hemW * 0.08, b.cx + b.hemW * 0.98, b.hemY + bh);
        cairo_line_to(cr, b.cx + b.hemW, b.hemY);
        // The same curve as the skirt's hem, run backwards, so that the border's lower edge falls
        // exactly on it. Change both together.
        cairo_curve_to(cr, b.cx + b.hemW * 0.5, b.hemY - b.hemW * 0.08, b.cx - b.hemW * 0.5,
                       b.hemY - b.hemW * 0.08, b.cx - b.hemW, b.hemY);
        cairo_close_path(cr);
        fillOutline(cr, p.trim, lw * 0.6);
        for (int i = 0; i < 9; ++i) {
            double t = (i + 0.5) / 9.0;
            double x = b.cx - b.hemW * 0.85 + t * b.hemW * 1.7;
            // The sine lowers the dots by up to 0.06 hemW in the middle, matching the sag of the
            // hem.
            circle(cr, x, b.hemY + bh * 0.45 - std::sin(t * kPi) * b.hemW * 0.06, bh * 0.22);
            setColor(cr, p.trim.darker(0.3));
            cairo_fill(cr);
        }
        for (int i = 0; i < 7; ++i) {
            // Integer division splits the motifs into a row of four and a row of three. The first
            // row has t = 0.125, 0.375, 0.625, 0.875 and the second 0.25, 0.5, 0.75, so the rows
            // are staggered.
            double t = (i % 4 + 0.5 + (i / 4) * 0.5) / 4.0;
            double y = b.hemY + (b.waistY - b.hemY) * (0.3 + 0.3 * (i / 4));
            // Estimates the skirt's half width at this height by a straight line from hem to
            // waist. At h = 300 the lower row, 0.3 of the way up, gets 22 + 40 * 0.7 = 50.
            double w = b.waistW + (b.hemW - b.waistW) * (1 - (y - b.hemY) / (b.waistY - b.hemY));
            sparkle(cr, b.cx - w * 0.8 + t * w * 1.6, y, bh * 0.35, p.trim, 0.9);
        }
    }
}

// Paints neck, top, trim, necklace and drape in that order. The same test as in drawLegs chooses a
// long top down to the hem or a blouse that ends at the waist over the skirt.
void drawTorso(cairo_t* cr, const Person& p, const Build& b, double lw) {
    // The neck runs from just below the shoulder line to inside the head, so the top and the face
    // cover both its ends.
    double neckW = b.headR * 0.22;
    // Neck.
    cairo_rectangle(cr, b.cx - neckW, b.shoulderY - b.headR * 0.1, neckW * 2,
                    b.headY - b.shoulderY);
    fillOutline(cr, p.skin, lw);
    // The blouse goes 0.05 headR below the waist to overlap the skirt, so that no gap opens
    // between them.
    double bottomY = (!p.female || p.legs) ? b.hemY : b.waistY - b.headR * 0.05;
    double bottomW = (!p.female || p.legs) ? b.hemW : b.waistW * 1.05;
    cairo_move_to(cr, b.cx - b.shoulderW, b.shoulderY);
    cairo_curve_to(cr, b.cx - b.shoulderW * 0.4, b.shoulderY + b.headR * 0.12,
                   b.cx + b.shoulderW * 0.4, b.shoulderY + b.headR * 0.12, b.cx + b.shoulderW,
                   b.shoulderY);
    cairo_curve_to(cr, b.cx + b.shoulderW * 1.05, b.shoulderY - b.headR * 0.6, b.cx + b.waistW,
                   b.waistY + b.headR * 0.3, b.cx + b.waistW, b.waistY);
    cairo_line_to(cr, b.cx + bottomW, bottomY);
    cairo_curve_to(cr, b.cx + bottomW * 0.4, bottomY - b.headR * 0.05, b.cx - bottomW * 0.4,
                   bottomY - b.headR * 0.05, b.cx - bottomW, bottomY);
    cairo_line_to(cr, b.cx - b.waistW, b.waistY);
    cairo_curve_to(cr, b.cx - b.waistW, b.waistY + b.headR * 0.3, b.cx - b.shoulderW * 1.05,
                   b.shoulderY - b.headR * 0.6, b.cx - b.shoulderW, b.shoulderY);
    cairo_close_path(cr);
    fillGradient(cr, p.top.lighter(0.1), b.shoulderY, p.top.darker(0.06), bottomY, lw);
    // Neckline, placket and hem trim.
    cairo_move_to(cr, b.cx - neckW * 1.6, b.shoulderY + b.headR * 0.06);
    cairo_curve_to(cr, b.cx - neckW, b.shoulderY - b.headR * 0.3, b.cx + neckW,
                   b.shoulderY - b.headR * 0.3, b.cx + neckW * 1.6, b.shoulderY + b.headR * 0.06);
    strokeLine(cr, p.trim, lw * 1.4);
    if (!p.female || p.legs) {
        cairo_move_to(cr, b.cx, b.shoulderY - b.headR * 0.22);
        cairo_line_to(cr, b.cx, bottomY + b.headR * 0.1);
        strokeLine(cr, p.trim, lw * 1.2);
        // The buttons sit beside the placket, from 0.35 to 1.25 headR below the shoulders; at h =
        // 300 the last is just under the waist.
        for (int i = 0; i < 4; ++i) {
            circle(cr, b.cx + b.headR * 0.07, b.shoulderY - b.headR * (0.35 + 0.3 * i),
                   b.headR * 0.045);
            fillOutline(cr, p.trim, lw * 0.4);
        }
        // Follows the hem curve 0.08 headR higher at each point, so the trim runs parallel to the
        // edge.
        cairo_move_to(cr, b.cx - bottomW, bottomY + b.headR * 0.08);
        cairo_curve_to(cr, b.cx - bottomW * 0.4, bottomY + b.headR * 0.03, b.cx + bottomW * 0.4,
                       bottomY + b.headR * 0.03, b.cx + bottomW, bottomY + b.headR * 0.08);
        strokeLine(cr, p.trim, lw * 1.6);
    } else {
        cairo_move_to(cr, b.cx - b.waistW, b.waistY + b.headR * 0.04);
        cairo_line_to(cr, b.cx + b.waistW, b.waistY + b.headR * 0.04);
        strokeLine(cr, p.trim, lw * 1.6);
    }
    if (p.female && p.jewels) {
        beadString(cr, b.cx - neckW * 1.8, b.shoulderY - b.headR * 0.02, b.cx,
                   b.shoulderY - b.headR * 0.7, b.cx + neckW * 1.8, b.shoulderY - b.headR * 0.02,
                   b.headR * 0.05, b.headR * 0.09, kGold, lw * 0.3);
        teardrop(cr, b.cx, b.shoulderY - b.headR * 0.48, b.headR * 0.2, b.headR * 0.14, -90);
        fillOutline(cr, kRed, lw * 0.5);
    }
    // Dupatta or stole over one shoulder.
    if (p.female || p.headwear == 1) {
        // The band crosses from the -x shoulder to the +x hip and lies over the necklace; the arms
        // are painted over it later.
        cairo_move_to(cr, b.cx - b.shoulderW * 0.9, b.shoulderY + b.headR * 0.02);
        cairo_curve_to(cr, b.cx - b.shoulderW * 0.1, b.shoulderY - b.headR * 0.5,
                       b.cx + b.waistW * 0.6, b.waistY + b.headR * 0.3, b.cx + b.waistW * 1.05,
                       b.waistY - b.headR * 0.1);
        cairo_line_to(cr, b.cx + b.waistW * 1.05 + b.headR * 0.22, b.waistY + b.headR * 0.05);
        cairo_curve_to(cr, b.cx + b.waistW * 0.4, b.waistY + b.headR * 0.6,
                       b.cx - b.shoulderW * 0.3, b.shoulderY - b.headR * 0.2,
                       b.cx - b.shoulderW * 0.55, b.shoulderY + b.headR * 0.06);
        cairo_close_path(cr);
        fillOutline(cr, p.drape, lw * 0.8, 0.92);
    }
}

// Draws one arm from the joints in the build, so any aimArm call must come before it. A woman in a
// skirt has short sleeves and bangles; the others have long sleeves with a cuff.
void drawArm(cairo_t* cr, const Person& p, const Build& b, bool left, double lw) {
    Pt s = left ? b.shoulderL : b.shoulderR;
    Pt e = left ? b.elbowL : b.elbowR;
    Pt h = left ? b.handL : b.handR;
    Rgb sleeve = p.top;
    bool shortSleeve = p.female && !p.legs;
    if (shortSleeve) {
        outlinedLimb(cr, s, e, h, b.armW, p.skin, lw);
        // The arm is already painted whole in skin colour; the sleeve is a wider bar over the
        // first 45% of the upper arm.
        capsule(cr, s, {s.x + (e.x - s.x) * 0.45, s.y + (e.y - s.y) * 0.45}, b.armW * 1.25);
        fillOutline(cr, sleeve, lw);
        // Bangles.
        for (int i = 0; i < 3; ++i) {
            // Bangles at 72%, 79% and 86% of the forearm, the middle one red. Their ellipses stay
            // level in the frame whatever the arm's direction.
            double t = 0.72 + 0.07 * i;
            Pt q{e.x + (h.x - e.x) * t, e.y + (h.y - e.y) * t};
            ellipse(cr, q.x, q.y, b.armW * 0.55, b.armW * 0.2);
            fillOutline(cr, i == 1 ? kRed : kGold, lw * 0.4);
        }
    } else {
        outlinedLimb(cr, s, e, h, b.armW * 1.1, sleeve, lw);
        Pt cuff{e.x + (h.x - e.x) * 0.85, e.y + (h.y - e.y) * 0.85};
        capsule(cr, cuff, {e.x + (h.x - e.x) * 0.92, e.y + (h.y - e.y) * 0.92}, b.armW * 1.15);
        fillOutline(cr, p.trim, lw * 0.6);
    }
    // The hand comes last to cover the end of the arm, and its radius of 0.62 armW is more than
    // the long sleeve's half width of 0.55.
    drawHand(cr, p.skin, h.x, h.y, b.armW * 0.62, lw);
}

// Each part relies on the next to hide its ends: the torso covers the hips, the arms lie over the
// drape, and the head covers the top of the neck. A hand raised to the face therefore ends up
// behind the head.
void drawFigure(cairo_t* cr, const Person& p, const Build& b, double lw, bool eyesClosed) {
    drawLegs(cr, p, b, lw);
    drawTorso(cr, p, b, lw);
    drawArm(cr, p, b, true, lw);
    drawArm(cr, p, b, false, lw);
    drawHead(cr, p, b.cx, b.headY, b.headR, lw, eyesClosed);
}

// Leaves legs false, which selects the skirt, blouse and short sleeves. Use a build without coat:
// a coat's hem would end the skirt 62 u above the ground with no feet below.
Person bride(Rgb dress, Rgb drape) {
    Person p;
    p.female = true;
    p.top = dress.darker(0.05);
    p.bottom = dress;
    p.drape = drape;
    p.trim = kGold;
    p.jewels = true;
    p.headwear = 2;
    return p;
}

// Use a build with coat = true. A man's top runs down to hemY, which is otherwise only 8 u above
// the feet and as wide as a skirt.
Person groom(Rgb coat, Rgb turban) {
    Person p;
    p.female = false;
    p.top = coat;
    p.bottom = hex(0xFFF4DC);
    p.trim = kGold;
    p.drape = turban;
    p.headwear = 1;
    p.legs = true;
    return p;
}

namespace {
// Sub-levels 1 to 4 map to entries 0 to 3, and any other number gives the first wedding: 3 reads
// entry 2, while 0 and 7 read entry 0.
const outfit::Couple& weddingOf(int subLevel) {
    return outfit::kWeddings[subLevel >= 1 && subLevel <= 4 ? subLevel - 1 : 0];
}
}  // namespace

Person weddingBride(int subLevel) {
    const outfit::Pair o = weddingOf(subLevel).bride;
    return bride(hex(o.dress), hex(o.drape));
}

Person weddingGroom(int subLevel) {
    // For the groom, dress is the coat's colour and drape that of turban and stole.
    const outfit::Pair o = weddingOf(subLevel).groom;
    return groom(hex(o.dress), hex(o.drape));
}

}  // namespace art

// The bride's hands and feet (see Limbs.h).
#include "Limbs.h"

#include <cmath>

namespace art {

// atan2 keeps the sign of both differences, so fingers come out near 90 and toes near -90. The
// middle finger runs from (379, 405) to (374, 660), which gives about 91 degrees.
double Digit::angle() const {
    return std::atan2(tip.y - base.y, tip.x - base.x) * 180.0 / kPi;
}

namespace {

// A digit narrowing from its root to its round tip.
void digitPath(cairo_t* cr, const Digit& d) {
    // Two half circles make the digit: the first bulges along the axis at the tip, the second away
    // from it at the root. cairo_arc joins them with a straight side and close_path adds the
    // other, so differing widths give the taper.
    double a = rad(d.angle());
    cairo_new_sub_path(cr);
    cairo_arc(cr, d.tip.x, d.tip.y, d.wTip / 2, a - kPi / 2, a + kPi / 2);
    cairo_arc(cr, d.base.x, d.base.y, d.wBase / 2, a + kPi / 2, a + 3 * kPi / 2);
    cairo_close_path(cr);
}

// Forearm and palm of the left hand; the thumb joins the outer edge, the fingers the top.
void palmPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 322, kSleeveY - 4);
    cairo_line_to(cr, 318, kWristY);
    cairo_curve_to(cr, 316, 220, 300, 255, 302, 300);
    cairo_curve_to(cr, 304, 360, 308, 410, 318, 440);
    cairo_curve_to(cr, 370, 468, 440, 458, 478, 420);
    cairo_curve_to(cr, 490, 380, 492, 340, 484, 300);
    cairo_curve_to(cr, 476, 250, 456, 210, 452, kWristY);
    cairo_line_to(cr, 450, kSleeveY - 4);
    cairo_close_path(cr);
}

// Leg, ankle and the top of the left foot down to the roots of the toes.
void footPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 344, 830);
    cairo_curve_to(cr, 342, 700, 338, 600, 340, 540);
    cairo_curve_to(cr, 340, 505, 324, 485, 324, 455);
    cairo_curve_to(cr, 324, 380, 312, 320, 318, 262);
    cairo_curve_to(cr, 380, 238, 440, 240, 484, 262);
    cairo_curve_to(cr, 494, 330, 482, 400, 472, 448);
    cairo_curve_to(cr, 466, 480, 452, 500, 452, 540);
    cairo_curve_to(cr, 452, 600, 452, 700, 450, 830);
    cairo_close_path(cr);
}

// The line crosses the axis direction angleDeg at right angles and reaches half to each side of c.
// bow shifts both control points along the axis, so the middle moves by three quarters of it: -3
// bends a finger crease 2.25 units towards the palm.
void crease(cairo_t* cr, Pt c, double angleDeg, double half, double bow, Rgb colour, double lw) {
    double a = rad(angleDeg + 90), dx = std::cos(a) * half, dy = std::sin(a) * half;
    double na = rad(angleDeg), bx = std::cos(na) * bow, by = std::sin(na) * bow;
    cairo_move_to(cr, c.x - dx, c.y - dy);
    cairo_curve_to(cr, c.x - dx * 0.4 + bx, c.y - dy * 0.4 + by, c.x + dx * 0.4 + bx,
                   c.y + dy * 0.4 + by, c.x + dx, c.y + dy);
    strokeLine(cr, colour, lw, 0.55);
}

void handCreases(cairo_t* cr) {
    Rgb line = kSkin.darker(0.22);
    for (const Digit& f : kFingers) {
        for (double t : {0.47, 0.74})
            crease(cr, f.at(t), f.angle(), f.widthAt(t) * 0.3, -3, line, 2.2);
        // t = 1 is the centre of the round tip, not its end, so the faint highlight sits on the
        // finger pad.
        Pt pad = f.at(1.0);
        ellipse(cr, pad.x - 4, pad.y - 2, f.wTip * 0.22, f.wTip * 0.28);
        setColor(cr, kWhite, 0.18);
        cairo_fill(cr);
    }
    crease(cr, kThumb.at(0.62), kThumb.angle(), kThumb.widthAt(0.62) * 0.3, -3, line, 2.2);
    // Heart, head and life lines; the wrist crease.
    cairo_move_to(cr, 480, 382);
    cairo_curve_to(cr, 440, 400, 390, 400, 350, 425);
    strokeLine(cr, line, 2.4, 0.5);
    cairo_move_to(cr, 322, 372);
    cairo_curve_to(cr, 370, 360, 420, 340, 462, 318);
    strokeLine(cr, line, 2.4, 0.5);
    cairo_move_to(cr, 328, 384);
    cairo_curve_to(cr, 350, 320, 370, 250, 372, 205);
    strokeLine(cr, line, 2.4, 0.5);
    cairo_move_to(cr, 332, kWristY + 8);
    cairo_curve_to(cr, 370, kWristY, 410, kWristY, 440, kWristY + 8);
    strokeLine(cr, line, 2.2, 0.45);
}

void footCreases(cairo_t* cr) {
    Rgb line = kSkin.darker(0.22);
    // Toes point down the page and the bow is positive here, so these creases bend towards the toe
    // tips.
    for (const Digit& t : kToes)
        crease(cr, t.at(0.55), t.angle(), t.widthAt(0.55) * 0.28, 3, line, 2);
    // Ankle bones and the tendon of the big toe.
    cairo_new_sub_path(cr);
    // This arc and the next bulge inwards from the left and right edges of the ankle.
    cairo_arc(cr, 334, 474, 16, rad(-70), rad(70));
    strokeLine(cr, line, 2.2, 0.45);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 460, 486, 14, rad(110), rad(250));
    strokeLine(cr, line, 2.2, 0.45);
    cairo_move_to(cr, 452, 300);
    cairo_curve_to(cr, 445, 360, 430, 420, 420, 470);
    strokeLine(cr, line, 2, 0.3);
}

// The cuff of the bride's sleeve where the forearm leaves the picture.
void sleeve(cairo_t* cr) {
    Rgb cloth = hex(0xD7263D);
    // The cuff is wider than the forearm, 304 to 468 against 322 to 450, and its edge lies above y
    // 70 where palmPath ends, so it hides the cut end of the arm.
    cairo_move_to(cr, 300, 20);
    cairo_line_to(cr, 304, kSleeveY + 6);
    cairo_curve_to(cr, 350, kSleeveY + 14, 420, kSleeveY + 14, 468, kSleeveY + 6);
    cairo_line_to(cr, 472, 20);
    cairo_close_path(cr);
    fillGradient(cr, cloth.lighter(0.1), kSleeveY, cloth.darker(0.1), 20, 4);
    cairo_move_to(cr, 304, kSleeveY - 6);
    cairo_curve_to(cr, 350, kSleeveY + 2, 420, kSleeveY + 2, 468, kSleeveY - 6);
    strokeLine(cr, kGold, 9);
    for (int i = 0; i < 7; ++i) {
        double x = 318 + i * 22.0;
        petalFlower(cr, x, 40, 7, 5, kGold, cloth, 1);
    }
}

}  // namespace

// Only adds to the path; the caller strokes or fills it. i must lie in 0 to kLimbShapes - 1
// because it indexes the digit arrays unchecked. For a hand, 1 to 4 are the fingers and 5 the
// thumb.
void limbShape(cairo_t* cr, bool hand, int i) {
    if (i == 0) {
        if (hand)
            palmPath(cr);
        else
            footPath(cr);
    } else if (hand) {
        digitPath(cr, i == 5 ? kThumb : kFingers[i - 1]);
    } else {
        digitPath(cr, kToes[i - 1]);
    }
}

// The left pass runs without a save, so state that draw changes carries over into the right pass
// and beyond. A path added by draw also survives the restore, since cairo does not keep paths in
// the saved state.
void bothSides(cairo_t* cr, bool hand, const std::function<void(bool right)>& draw) {
    draw(false);
    cairo_save(cr);
    // Translating before the flip maps x to mirror - x: the palm centre at 394 lands at 1072 - 394
    // = 678.
    cairo_translate(cr, hand ? kHandMirror : kFootMirror, 0);
    cairo_scale(cr, -1, 1);
    draw(true);
    cairo_restore(cr);
}

void drawLimbs(cairo_t* cr, bool hand) {
    bothSides(cr, hand, [&](bool) {
        // All six shapes go into one path and one stroke, so the nearly opaque outline does not
        // darken where they overlap. The fills that follow cover the inner half of the 8 wide line
        // and the seams between digits and palm.
        for (int i = 0; i < kLimbShapes; ++i) limbShape(cr, hand, i);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, kSkin.darker(0.42), 0.95);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    });
    bothSides(cr, hand, [&](bool) {
        // One fill per shape: overlapping shapes must not cancel each other out.
        for (int i = 0; i < kLimbShapes; ++i) {
            limbShape(cr, hand, i);
            // Every shape of a limb uses the same gradient ends, so a digit matches the palm or
            // foot where they overlap.
            fillGradient(cr, kSkin.lighter(0.14), hand ? 700 : 820, kSkin.darker(0.04),
                         hand ? 0 : 150);
        }
        if (hand) {
            handCreases(cr);
            sleeve(cr);
        } else {
            footCreases(cr);
        }
    });
}

// The art is painted into its own transparent group, so an erase inside draw removes only art and
// leaves the picture below alone. The second group collects the limb shapes as opacity and serves
// as the mask.
void insideLimbs(cairo_t* cr, bool hand, const std::function<void()>& draw) {
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* art = cairo_pop_group(cr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    bothSides(cr, hand, [&](bool) {
        for (int i = 0; i < kLimbShapes; ++i) {
            limbShape(cr, hand, i);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill(cr);
        }
    });
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source(cr, art);
    cairo_mask(cr, mask);
    // cairo_pop_group hands over ownership of both patterns, so they are released here once the
    // mask has been painted.
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(art);
}

}  // namespace art

// Drawing vocabulary of the art (see Paint.h).
#include "Paint.h"

#include <cmath>
#include <string>

namespace art {

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Paints the current path and uses it up, so the caller builds a new path for each call. The fill
// has to preserve the path when an outline follows, since the stroke traces the same one. A width
// of zero or less means no outline.
void fillOutline(cairo_t* cr, Rgb fill, double lw, double alpha) {
    setColor(cr, fill, alpha);
    if (lw <= 0) {
        cairo_fill(cr);
        return;
    }
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, fill.darker(0.42), 0.9 * alpha);
    cairo_stroke(cr);
}

// Colour a sits at y0 and b at y1, in either order along the axis; banner() passes the higher y
// first. The outline takes a darkened midpoint of the two colours. The context holds its own
// reference to the pattern, so the one created here must be dropped at the end.
void fillGradient(cairo_t* cr, Rgb a, double y0, Rgb b, double y1, double lw) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    if (lw > 0) {
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, lw);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, a.mix(b, 0.5).darker(0.42), 0.9);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(p);
}

void strokeLine(cairo_t* cr, Rgb c, double lw, double alpha) {
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, c, alpha);
    cairo_stroke(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius over half the shorter side would make the corner arcs overlap: for a 10 by 4 box, 5
    // becomes 2.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    // Only the corners are drawn, because cairo joins each arc to the end of the one before with a
    // straight line. Their order therefore matters.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A scale of zero would put the context into an error state that stops later drawing, so a
    // flat ellipse adds nothing to the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Restoring brings back the transform but keeps the path, so a later stroke has an even width
    // instead of one stretched by rx and ry.
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// Outer and inner corners alternate, giving twice as many vertices as points; with 5 points they
// lie 36 degrees apart. The added 90 degrees puts the first outer corner on the positive y axis
// when rotDeg is 0.
void star(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double rotDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? rOut : rIn;
        double a = rad(rotDeg + 90) + kPi * i / points;
        double x = cx + r * std::cos(a);
        double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The point is at the low y end and the notch at the high one, so the heart stands upright where y
// grows upwards.
void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - 0.55 * s);
    cairo_curve_to(cr, cx - 0.9 * s, cy + 0.0 * s, cx - 0.55 * s, cy + 0.75 * s, cx, cy + 0.3 * s);
    cairo_curve_to(cr, cx + 0.55 * s, cy + 0.75 * s, cx + 0.9 * s, cy + 0.0 * s, cx, cy - 0.55 * s);
    cairo_close_path(cr);
}

// The centre is the middle of the length. The sharp tip lies len / 2 ahead along angleDeg and the
// round end as far behind. The curves reach only three quarters of the way to their control
// points, so a width of 10 draws 7.5 across.
void teardrop(cairo_t* cr, double cx, double cy, double len, double width, double angleDeg) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angleDeg));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, len / 2, 0);
    cairo_curve_to(cr, 0, width / 2, -len / 2, width / 2, -len / 2, 0);
    cairo_curve_to(cr, -len / 2, -width / 2, 0, -width / 2, len / 2, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The colour fades to zero alpha exactly at the radius of the filled circle, which leaves no
// visible rim. The fill takes in whatever path is pending, so call this with an empty one.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squashes the round glow into an ellipse: rx 40 and ry 10 scale y by 0.25. Both radii must be
    // above zero.
    cairo_scale(cr, 1, ry / rx);
    glow(cr, 0, 0, rx, hex(0x5A3A2A), alpha);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + r);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_close_path(cr);
    setColor(cr, c, alpha);
    cairo_fill(cr);
}

void petalFlower(cairo_t* cr, double cx, double cy, double r, int petals, Rgb petal, Rgb centre,
                 double lw) {
    for (int i = 0; i < petals; ++i) {
        double a = 360.0 * i / petals + 90;
        double px = cx + std::cos(rad(a)) * r * 0.52;
        double py = cy + std::sin(rad(a)) * r * 0.52;
        // Turning by 180 degrees aims each sharp tip at the centre and the round end outwards.
        // With centres at 0.52 r and length r, petals run from 0.02 r to 1.02 r, and the disc
        // drawn afterwards hides where they meet.
        teardrop(cr, px, py, r * 1.0, r * 0.62, a + 180);
        fillOutline(cr, petal, lw);
    }
    circle(cr, cx, cy, r * 0.3);
    fillOutline(cr, centre, lw);
    circle(cr, cx - r * 0.09, cy + r * 0.09, r * 0.1);
    setColor(cr, kWhite, 0.6);
    cairo_fill(cr);
}

void marigold(cairo_t* cr, double cx, double cy, double r, Rgb c, double lw) {
    const double rings[3] = {1.0, 0.74, 0.46};
    // Rings go from the outside in, with 12, 9 and 6 circles, so each smaller and lighter ring
    // covers the middle of the last. A ring's circles share one path and are painted by a single
    // fillOutline call.
    for (int ring = 0; ring < 3; ++ring) {
        double rr = r * rings[ring];
        int n = 12 - ring * 3;
        Rgb col = c.darker(0.08 * (2 - ring)).lighter(0.1 * ring);
        for (int i = 0; i < n; ++i) {
            double a = 2 * kPi * (i + 0.5 * ring) / n;
            circle(cr, cx + std::cos(a) * rr * 0.62, cy + std::sin(a) * rr * 0.62, rr * 0.42);
        }
        fillOutline(cr, col, ring == 0 ? lw : lw * 0.6);
    }
    circle(cr, cx, cy, r * 0.2);
    fillOutline(cr, c.darker(0.25), 0);
}

void rose(cairo_t* cr, double cx, double cy, double r, Rgb c, double lw) {
    circle(cr, cx, cy, r);
    fillOutline(cr, c, lw);
    cairo_set_line_width(cr, lw * 0.8);
    // Each arc spans 320 degrees, leaving a 40 degree gap that turns by 40 degrees from one arc to
    // the next. The radii shrink from 0.78 r through 0.56 r to 0.34 r.
    for (int i = 0; i < 3; ++i) {
        double rr = r * (0.78 - 0.22 * i);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.06 * i, cy - r * 0.04 * i, rr, rad(200 + 40 * i),
                  rad(520 + 40 * i));
        setColor(cr, c.darker(0.35), 0.85);
        cairo_stroke(cr);
    }
    glow(cr, cx - r * 0.3, cy + r * 0.35, r * 0.5, kWhite, 0.35);
}

void lotus(cairo_t* cr, double cx, double cy, double r, Rgb c, double lw) {
    const double angles[5] = {150, 120, 90, 60, 30};
    // Petals are painted from left to right, each over the one before. The comparison with 90 is
    // exact because the angles are literals copied unchanged.
    for (double a : angles) {
        double len = (a == 90) ? r * 1.1 : r * 0.95;
        teardrop(cr, cx + std::cos(rad(a)) * len * 0.45, cy + std::sin(rad(a)) * len * 0.45, len,
                 r * 0.5, a);
        fillOutline(cr, a == 90 ? c.lighter(0.2) : c, lw);
    }
    ellipse(cr, cx, cy, r * 0.7, r * 0.18);
    fillOutline(cr, kLeaf, lw);
}

// Here x and y mark the stem end, not the middle: the teardrop is centred half a length further
// on, so its sharp tip lands at len. The vein stops at 0.8 len, short of the tip.
void leaf(cairo_t* cr, double x, double y, double len, double angleDeg, Rgb c, double lw) {
    double cx = x + std::cos(rad(angleDeg)) * len / 2;
    double cy = y + std::sin(rad(angleDeg)) * len / 2;
    teardrop(cr, cx, cy, len, len * 0.45, angleDeg);
    fillOutline(cr, c, lw);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(rad(angleDeg)) * len * 0.8,
                  y + std::sin(rad(angleDeg)) * len * 0.8);
    strokeLine(cr, c.darker(0.35), lw * 0.6, 0.7);
}

void paisley(cairo_t* cr, double cx, double cy, double s, double angleDeg, Rgb fill, Rgb line,
             double lw) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angleDeg));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -0.5 * s);
    cairo_curve_to(cr, 0.55 * s, -0.5 * s, 0.6 * s, 0.2 * s, 0.2 * s, 0.45 * s);
    cairo_curve_to(cr, 0.05 * s, 0.55 * s, -0.1 * s, 0.75 * s, -0.05 * s, 0.9 * s);
    cairo_curve_to(cr, -0.45 * s, 0.55 * s, -0.6 * s, -0.5 * s, 0, -0.5 * s);
    cairo_close_path(cr);
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    strokeLine(cr, line, lw);
    circle(cr, 0, -0.05 * s, 0.22 * s);
    strokeLine(cr, line, lw * 0.8);
    circle(cr, 0, -0.05 * s, 0.07 * s);
    setColor(cr, line);
    cairo_fill(cr);
    // Seven dots 40 degrees apart run from -90 to 150 degrees around the inner circle, leaving the
    // remaining 120 degrees open.
    for (int i = 0; i < 7; ++i) {
        double a = rad(-90 + 40 * i);
        circle(cr, std::cos(a) * 0.38 * s, -0.05 * s + std::sin(a) * 0.38 * s, 0.035 * s);
    }
    setColor(cr, line);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {
// Point at t on a quadratic curve: t = 0 gives the start, t = 1 the end, and the control point
// only pulls the curve towards itself.
void quadPoint(double t, double x0, double y0, double cx, double cy, double x1, double y1,
               double& x, double& y) {
    double u = 1 - t;
    x = u * u * x0 + 2 * u * t * cx + t * t * x1;
    y = u * u * y0 + 2 * u * t * cy + t * t * y1;
}
}  // namespace

void garland(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double fr, Rgb a,
             Rgb b, double lw) {
    double cx = (x0 + x1) / 2;
    // The curve's middle goes only halfway to the control point, hence twice the sag: with both
    // ends at y 100 and a sag of 20, the control is at 60 and the middle at 80.
    double cy = (y0 + y1) / 2 - 2 * sag;
    double len = std::hypot(x1 - x0, y1 - y0) + sag;
    // The added 1 keeps n above zero for the division below. A length of 220 with fr 10 gives n =
    // 16, so 17 flowers including both ends.
    int n = static_cast<int>(len / (fr * 1.45)) + 1;
    cairo_move_to(cr, x0, y0);
    // Cairo draws cubic curves only; controls two thirds of the way to the quadratic's control
    // give the identical curve, so the string passes through the flower centres.
    cairo_curve_to(cr, x0 + (cx - x0) * 2 / 3, y0 + (cy - y0) * 2 / 3, x1 + (cx - x1) * 2 / 3,
                   y1 + (cy - y1) * 2 / 3, x1, y1);
    strokeLine(cr, kLeaf.darker(0.2), lw);
    for (int i = 0; i <= n; ++i) {
        double x = 0, y = 0;
        quadPoint(static_cast<double>(i) / n, x0, y0, cx, cy, x1, y1, x, y);
        // The leaf comes before its marigold so that the flower covers the stem end. Flowers 2, 6
        // and 10 get leaves at 0, -60 and -30 degrees.
        if (i % 4 == 2) leaf(cr, x, y, fr * 1.6, -60 + 30 * (i % 3), kLeaf, lw * 0.7);
        marigold(cr, x, y, fr, (i % 2 == 0) ? a : b, lw * 0.7);
    }
}

void beadString(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1,
                double beadR, double step, Rgb c, double lw) {
    // The two legs through the control point are never shorter than the curve, so the average gap
    // stays below step. Beads are even in t rather than in distance, and a length of 100 with step
    // 10 gives 12 of them.
    double len = std::hypot(cx - x0, cy - y0) + std::hypot(x1 - cx, y1 - cy);
    int n = static_cast<int>(len / step) + 1;
    for (int i = 0; i <= n; ++i) {
        double x = 0, y = 0;
        quadPoint(static_cast<double>(i) / n, x0, y0, cx, cy, x1, y1, x, y);
        circle(cr, x, y, beadR);
        fillOutline(cr, c, lw);
        circle(cr, x - beadR * 0.3, y + beadR * 0.3, beadR * 0.35);
        setColor(cr, kWhite, 0.7);
        cairo_fill(cr);
    }
}

void mandala(cairo_t* cr, double cx, double cy, double r, Rgb line, Rgb fill, double lw,
             int rings) {
    circle(cr, cx, cy, r * 0.18);
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    strokeLine(cr, line, lw);
    for (int ring = 1; ring <= rings; ++ring) {
        // The rings share the space from 0.18 r to r equally. With three rings the outer edges are
        // near 0.45 r, 0.73 r and r, with 10, 14 and 18 petals.
        double rr = r * (0.18 + 0.82 * ring / rings);
        int petals = 6 + 4 * ring;
        for (int i = 0; i < petals; ++i) {
            // Odd rings are turned by half a petal, so that petals of neighbouring rings do not
            // all start on the same line.
            double a = 360.0 * (i + 0.5 * (ring % 2)) / petals;
            double pr = rr - r * 0.41 / rings;
            teardrop(cr, cx + std::cos(rad(a)) * pr, cy + std::sin(rad(a)) * pr, r * 0.8 / rings,
                     r * 0.55 / rings * (ring == rings ? 0.9 : 1.0), a);
            strokeLine(cr, line, lw);
        }
        // This circle is the ring's inner edge, which is the outer edge of the ring before it, or
        // the central disc's rim for the first.
        circle(cr, cx, cy, rr - r * 0.82 / rings);
        strokeLine(cr, line, lw * 0.7);
    }
    circle(cr, cx, cy, r * 0.07);
    setColor(cr, line);
    cairo_fill(cr);
}

void diya(cairo_t* cr, double cx, double cy, double s, Rgb body, double lw) {
    // Painted from back to front: the glow reaches below the rim, so the bowl must come last to
    // cover it.
    glow(cr, cx, cy + s * 0.55, s * 0.9, kGold, 0.45);
    teardrop(cr, cx, cy + s * 0.42, s * 0.55, s * 0.3, 90);
    fillOutline(cr, hex(0xFFB020), lw * 0.6);
    teardrop(cr, cx, cy + s * 0.38, s * 0.3, s * 0.14, 90);
    setColor(cr, hex(0xFFF3B0));
    cairo_fill(cr);
    cairo_move_to(cr, cx - s * 0.55, cy + s * 0.12);
    cairo_curve_to(cr, cx - s * 0.45, cy - s * 0.32, cx + s * 0.45, cy - s * 0.32, cx + s * 0.55,
                   cy + s * 0.12);
    cairo_close_path(cr);
    fillOutline(cr, body, lw);
}

void bell(cairo_t* cr, double cx, double cy, double s, double lw) {
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.35);
    cairo_curve_to(cr, cx - s * 0.45, cy + s * 0.1, cx - s * 0.35, cy + s * 0.5, cx, cy + s * 0.5);
    cairo_curve_to(cr, cx + s * 0.35, cy + s * 0.5, cx + s * 0.45, cy + s * 0.1, cx + s * 0.5,
                   cy - s * 0.35);
    cairo_close_path(cr);
    fillOutline(cr, kGold, lw);
    // The small ball hangs at the open, low y end and is drawn after the body so that it overlaps
    // the rim.
    circle(cr, cx, cy - s * 0.45, s * 0.12);
    fillOutline(cr, kGold.darker(0.15), lw);
}

void banner(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, double lw) {
    double x0 = cx - w / 2, x1 = cx + w / 2;
    // The sign of side mirrors one tail shape to both ends. Each tail starts 0.2 h inside the
    // banner, and the body painted later hides that part.
    for (int side = -1; side <= 1; side += 2) {
        double ex = side < 0 ? x0 : x1;
        cairo_move_to(cr, ex - side * h * 0.2, cy + h * 0.3);
        cairo_line_to(cr, ex + side * h * 0.55, cy + h * 0.3);
        cairo_line_to(cr, ex + side * h * 0.3, cy - h * 0.05);
        cairo_line_to(cr, ex + side * h * 0.55, cy - h * 0.4);
        cairo_line_to(cr, ex - side * h * 0.2, cy - h * 0.4);
        cairo_close_path(cr);
        fillOutline(cr, c.darker(0.2), lw);
    }
    cairo_move_to(cr, x0, cy + h / 2);
    // Both long edges bow towards higher y by the same amount, so the height stays even across the
    // width. For h = 100 the lift in the middle is 9.
    cairo_curve_to(cr, cx - w * 0.2, cy + h * 0.62, cx + w * 0.2, cy + h * 0.62, x1, cy + h / 2);
    cairo_line_to(cr, x1, cy - h / 2);
    cairo_curve_to(cr, cx + w * 0.2, cy - h * 0.38, cx - w * 0.2, cy - h * 0.38, x0, cy - h / 2);
    cairo_close_path(cr);
    fillGradient(cr, c.lighter(0.15), cy + h / 2, c.darker(0.08), cy - h / 2, lw);
}

void text(cairo_t* cr, std::string_view s, double cx, double cy, double size, Rgb fill, Rgb outline,
          double outlineW) {
    // A string_view need not end in a null character, which cairo's text calls require.
    std::string str(s);
    cairo_save(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_translate(cr, cx, cy);
    // Glyphs are laid out with y growing downwards, so where the y axis has been flipped they
    // would come out upside down without this second flip.
    if (m.yy < 0) cairo_scale(cr, 1, -1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, str.c_str(), &ext);
    // Centres the inked box rather than the pen position. With a width of 40 and an x bearing of 2
    // the pen starts at -22, and the ink spans -20 to 20.
    cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, -ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, str.c_str());
    if (outlineW > 0) {
        // The stroke straddles the glyph edge and the fill afterwards covers its inner half, so
        // doubling the width leaves outlineW visible outside.
        cairo_set_line_width(cr, outlineW * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, outline);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art

// The ten mehndi designs (see MehndiDesigns.h): line-art motifs in one ink, drawn for the left
// limb and mirrored for the right one, as a mehndi artist does for a bride's pair of hands.
#include "MehndiDesigns.h"

#include <cmath>
#include <vector>

#include "Limbs.h"

namespace art {

namespace {

// lw is the base width that the motifs scale. With lw 3.2, a detail stroked at 0.6 is 1.92 wide,
// so changing lw alone makes a whole design bolder or finer.
struct Ink {
    Rgb c;
    double lw;
};

void stroke(cairo_t* cr, const Ink& k, double scale = 1) {
    strokeLine(cr, k.c, k.lw * scale);
}

// cairo_fill also drops the path, so the next motif starts with an empty one.
void fill(cairo_t* cr, const Ink& k) {
    setColor(cr, k.c);
    cairo_fill(cr);
}

void dot(cairo_t* cr, double x, double y, double r, const Ink& k) {
    circle(cr, x, y, r);
    fill(cr, k);
}

// Strokes the current path as a row of dots.
void dotted(cairo_t* cr, const Ink& k, double size, double gap) {
    // Under a round line cap a dash of almost no length shows as a dot as wide as the line. The
    // dots repeat every gap + 0.01 units, so gap has to exceed size to keep them apart.
    const double dash[2] = {0.01, gap};
    cairo_set_dash(cr, dash, 2, 0);
    strokeLine(cr, k.c, size);
    // Without this reset the next plain stroke would be broken into dots too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The half step turns the ring so that its dots fall between petals or rays placed at i / n of the
// circle: with n = 8 the first dot is at 22.5 degrees, between petals at 0 and 45.
void dotRing(cairo_t* cr, double cx, double cy, double r, int n, double dr, const Ink& k) {
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * (i + 0.5) / n;
        dot(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, dr, k);
    }
}

// Leaves a bare patch of skin inside the design (the motif drawn next sits in it).
void clearCircle(cairo_t* cr, double cx, double cy, double r) {
    // CLEAR wipes the ink to transparent, which works because insideLimbs collects the ink in a
    // group; drawn straight onto the picture it would erase the skin as well. The restore brings
    // back the normal operator for later motifs.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Round flower medallion: solid eye, a ring of petals, scallops and a dot border.
void rosette(cairo_t* cr, double cx, double cy, double r, int petals, const Ink& k) {
    // All distances are fractions of r, so the flower keeps its layout at any size, while line
    // widths stay those of the ink. petals must be positive because the scallop radius divides by
    // it.
    dot(cr, cx, cy, r * 0.12, k);
    circle(cr, cx, cy, r * 0.21);
    stroke(cr, k);
    dotRing(cr, cx, cy, r * 0.28, petals, r * 0.025, k);
    for (int i = 0; i < petals; ++i) {
        double a = 360.0 * i / petals;
        double x = cx + std::cos(rad(a)) * r * 0.47, y = cy + std::sin(rad(a)) * r * 0.47;
        teardrop(cr, x, y, r * 0.34, r * 0.19, a);
        stroke(cr, k);
        cairo_move_to(cr, cx + std::cos(rad(a)) * r * 0.36, cy + std::sin(rad(a)) * r * 0.36);
        cairo_line_to(cr, cx + std::cos(rad(a)) * r * 0.56, cy + std::sin(rad(a)) * r * 0.56);
        stroke(cr, k, 0.6);
    }
    circle(cr, cx, cy, r * 0.66);
    stroke(cr, k);
    int m = petals * 2;
    // Half of one scallop's share of the circle at 0.66 r, so that neighbours meet. For r = 84 and
    // 12 petals, m is 24 and sr is 55.44 * pi / 24, about 7.26; the scallops then end near 62.7,
    // inside the dot border at 78.
    double sr = r * 0.66 * kPi / m;
    for (int i = 0; i < m; ++i) {
        double a = 2 * kPi * (i + 0.5) / m;
        cairo_new_sub_path(cr);
        // The half turn centred on a leaves the outward half of each circle.
        cairo_arc(cr, cx + std::cos(a) * r * 0.66, cy + std::sin(a) * r * 0.66, sr, a - kPi / 2,
                  a + kPi / 2);
        stroke(cr, k, 0.9);
        dot(cr, cx + std::cos(a) * (r * 0.66 + sr * 0.45),
            cy + std::sin(a) * (r * 0.66 + sr * 0.45), r * 0.022, k);
    }
    circle(cr, cx, cy, r * 0.93);
    dotted(cr, k, k.lw * 1.5, r * 0.09);
}

// The keri (paisley) outline at size s: round belly at the origin, tip curling towards +y.
void keriPath(cairo_t* cr, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -0.5 * s);
    cairo_curve_to(cr, 0.55 * s, -0.5 * s, 0.6 * s, 0.2 * s, 0.2 * s, 0.45 * s);
    cairo_curve_to(cr, 0.05 * s, 0.55 * s, -0.1 * s, 0.75 * s, -0.05 * s, 0.9 * s);
    // The last curve returns to the starting point with a level tangent, so the belly is smooth
    // there and the sharp corner is at the tip.
    cairo_curve_to(cr, -0.45 * s, 0.55 * s, -0.6 * s, -0.5 * s, 0, -0.5 * s);
    cairo_close_path(cr);
}

// At angle 0 the tip points up, and positive angles turn it counter-clockwise. s is not the full
// length: the outline runs from -0.5 s to 0.9 s, so s = 118 gives a motif about 165 long.
void keri(cairo_t* cr, double cx, double cy, double s, double angleDeg, const Ink& k) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angleDeg));
    keriPath(cr, s);
    stroke(cr, k, 1.3);
    cairo_save(cr);
    cairo_translate(cr, 0, -0.05 * s);
    // The path is scaled but the restore comes before the stroke, so the inner line keeps its
    // normal width; cairo keeps the path across the restore. The inset then spans -0.41 s to about
    // 0.6 s, inside the outer line.
    cairo_scale(cr, 0.72, 0.72);
    keriPath(cr, s);
    cairo_restore(cr);
    stroke(cr, k);
    cairo_save(cr);
    // The echo outside the outline uses the same trick, so its dots stay round and evenly sized
    // despite the uneven scale.
    cairo_scale(cr, 1.16, 1.12);
    keriPath(cr, s);
    cairo_restore(cr);
    dotted(cr, k, k.lw * 1.4, s * 0.07);
    rosette(cr, 0, -0.1 * s, s * 0.3, 8, k);
    // Four bars climb towards the tip from 0.26 s to 0.56 s and shrink with the narrowing shape:
    // 0.28 s, 0.21 s, 0.14 s and 0.07 s long.
    for (int i = 0; i < 4; ++i) {
        double y = 0.26 * s + i * 0.1 * s;
        cairo_move_to(cr, -0.16 * s + i * 0.03 * s, y);
        cairo_line_to(cr, 0.12 * s - i * 0.04 * s, y);
        stroke(cr, k, 0.7);
    }
    cairo_restore(cr);
}

// A band across a finger, the wrist or the ankle: two lines and a pattern between them. The
// band is centred on c, runs across the direction angleDeg, and is thick deep.
enum Band { kDots, kZigzag, kScallop, kSolid, kLeaves, kCross };
// After the rotation x runs along the digit or limb and y across it, so the two edge lines are
// drawn at x = -t and x = t. half is measured across the limb and is given larger than half its
// width, leaving insideLimbs to trim the ends.
void band(cairo_t* cr, Pt c, double angleDeg, double half, double thick, Band style, const Ink& k) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, rad(angleDeg));
    double t = thick / 2;
    for (double x : {-t, t}) {
        cairo_move_to(cr, x, -half);
        cairo_line_to(cr, x, half);
    }
    stroke(cr, k);
    // The minimum of 6 keeps the pattern from crowding in thin bands: thick 12 steps by 9, while
    // thick 4 steps by 6 instead of 3.
    double step = std::max(thick * 0.75, 6.0);
    // Rounding down can end the pattern short of the far edge. A wrist band with half 80 and thick
    // 16 steps by 12, so n is 13 and the last mark sits at 76 instead of 80, which is already off
    // the skin.
    int n = static_cast<int>(2 * half / step);
    switch (style) {
        case kDots:
            // Dots and leaves sit on the step marks, so they need n + 1 items; scallops and
            // crosses fill the n spaces between marks.
            for (int i = 0; i <= n; ++i) dot(cr, 0, -half + i * step, thick * 0.17, k);
            break;
        case kZigzag:
            // The factor 0.7 keeps the corners of the zigzag off the two edge lines.
            cairo_move_to(cr, -t * 0.7, -half);
            for (int i = 1; i <= n; ++i)
                cairo_line_to(cr, (i % 2 ? t : -t) * 0.7, -half + i * step);
            stroke(cr, k, 0.8);
            break;
        case kScallop:
            for (int i = 0; i < n; ++i) {
                cairo_new_sub_path(cr);
                // Each half circle stands on the lower edge line and bulges in the direction of
                // the axis, with a diameter of one step so that neighbours touch.
                cairo_arc(cr, -t, -half + (i + 0.5) * step, step / 2, -kPi / 2, kPi / 2);
                stroke(cr, k, 0.8);
            }
            break;
        case kSolid:
            // The bar takes the middle half of the thickness. At thick 4 it runs from -1 to 1 and
            // merges with the edge lines at -2 and 2, so the band reads as one solid ring.
            cairo_rectangle(cr, -t * 0.5, -half, t, 2 * half);
            fill(cr, k);
            break;
        case kLeaves:
            for (int i = 0; i <= n; ++i) {
                teardrop(cr, 0, -half + i * step, thick * 0.8, thick * 0.42, i % 2 ? 60 : 120);
                stroke(cr, k, 0.7);
            }
            break;
        case kCross:
            for (int i = 0; i < n; ++i) {
                double y = -half + i * step;
                cairo_move_to(cr, -t, y);
                cairo_line_to(cr, t, y + step);
                cairo_move_to(cr, t, y);
                cairo_line_to(cr, -t, y + step);
            }
            stroke(cr, k, 0.6);
            break;
    }
    cairo_restore(cr);
}

// 0.62 of the width on each side reaches past the skin edge at 0.5, so no gap shows at the sides
// of the digit once insideLimbs has trimmed the band.
void digitBand(cairo_t* cr, const Digit& d, double t, double thick, Band style, const Ink& k) {
    band(cr, d.at(t), d.angle(), d.widthAt(t) * 0.62, thick, style, k);
}

// Solid colour over a digit's tip from t on, with a scalloped edge.
void cap(cairo_t* cr, const Digit& d, double from, const Ink& k) {
    double len = std::hypot(d.tip.x - d.base.x, d.tip.y - d.base.y);
    double w = d.widthAt(from);
    cairo_save(cr);
    Pt p = d.at(from);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, rad(d.angle()));
    // from is a fraction of the axis, which ends at the centre of the round tip. The skin goes on
    // for half of wTip beyond that, so running on by a full wTip covers the end of the digit.
    cairo_rectangle(cr, 0, -w, len * (1 - from) + d.wTip, 2 * w);
    fill(cr, k);
    for (int i = 0; i < 3; ++i) {
        // Three touching circles centred on the straight edge span about the width of the digit,
        // and their lower halves form the scallops. The thin line below them lies at 0.32 w, clear
        // of their reach of 0.17 w.
        circle(cr, 0, -w * 0.34 + i * w * 0.34, w * 0.17);
        fill(cr, k);
    }
    cairo_move_to(cr, -w * 0.32, -w);
    cairo_line_to(cr, -w * 0.32, w);
    stroke(cr, k, 0.8);
    cairo_restore(cr);
}

// A curving stem from a to b with leaves on alternate sides and a curl at the end.
void vine(cairo_t* cr, Pt a, Pt b, double bend, int leaves, double leafLen, const Ink& k) {
    // a and b must differ, since the normal divides by the distance between them.
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    double nx = -dy / len, ny = dx / len;
    // The control points move to opposite sides of the straight line, which gives an S shape; a
    // negative bend swaps the sides. From (385, 130) to (385, 80) with bend 10 they lie at x 395
    // and x 375.
    Pt c1{a.x + dx / 3 + nx * bend, a.y + dy / 3 + ny * bend};
    Pt c2{a.x + dx * 2 / 3 - nx * bend, a.y + dy * 2 / 3 - ny * bend};
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
    stroke(cr, k, 1.1);
    // Evaluates the same cubic that cairo has just stroked, with its derivative for the direction
    // of travel, so leaves and curl sit on the stem. A change to the control points must reach
    // both.
    auto point = [&](double t, Pt& p, double& ang) {
        double u = 1 - t;
        p = {u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * b.x,
             u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * b.y};
        double tx = 3 * u * u * (c1.x - a.x) + 6 * u * t * (c2.x - c1.x) + 3 * t * t * (b.x - c2.x);
        double ty = 3 * u * u * (c1.y - a.y) + 6 * u * t * (c2.y - c1.y) + 3 * t * t * (b.y - c2.y);
        ang = std::atan2(ty, tx) * 180 / kPi;
    };
    for (int i = 0; i < leaves; ++i) {
        // The offsets keep leaves off both ends of the stem: two leaves fall at t 0.29 and 0.71,
        // leaving room for the curl at t = 1.
        double t = (i + 0.7) / (leaves + 0.4);
        Pt p;
        double ang = 0;
        point(t, p, ang);
        // Leaves alternate right and left of the direction of travel, starting on the right, each
        // 50 degrees off the stem.
        double side = i % 2 ? 1 : -1, la = ang + side * 50;
        teardrop(cr, p.x + std::cos(rad(la)) * leafLen * 0.5,
                 p.y + std::sin(rad(la)) * leafLen * 0.5, leafLen, leafLen * 0.45, la);
        stroke(cr, k, 0.8);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x + std::cos(rad(la)) * leafLen * 0.75,
                      p.y + std::sin(rad(la)) * leafLen * 0.75);
        stroke(cr, k, 0.5);
    }
    Pt e;
    double ang = 0;
    point(1, e, ang);
    cairo_new_sub_path(cr);
    // The centre lies 0.3 leaf lengths to the left of the stem's end, so the arc begins exactly at
    // that end and in the stem's direction, then winds 290 degrees counter-clockwise.
    cairo_arc(cr, e.x + std::cos(rad(ang + 90)) * leafLen * 0.3,
              e.y + std::sin(rad(ang + 90)) * leafLen * 0.3, leafLen * 0.3, rad(ang - 90),
              rad(ang + 200));
    stroke(cr, k, 0.9);
}

// A diamond lattice with a dot in every cell, inside an ellipse with a scalloped rim.
void jaal(cairo_t* cr, double cx, double cy, double rx, double ry, double cell, const Ink& k) {
    // The clip trims the lattice to the ellipse. It must be undone before the rim is stroked, or
    // the outer half of the line and the dotted border 9 units further out would be cut away.
    cairo_save(cr);
    ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    // With lines at 45 degrees, offsets up to rx + ry either way are enough to cover the ellipse's
    // whole bounding box. cell must be above zero or these loops would not end.
    double reach = rx + ry;
    for (double o = -reach; o <= reach; o += cell) {
        cairo_move_to(cr, cx + o - reach, cy - reach);
        cairo_line_to(cr, cx + o + reach, cy + reach);
        cairo_move_to(cr, cx + o + reach, cy - reach);
        cairo_line_to(cr, cx + o - reach, cy + reach);
    }
    stroke(cr, k, 0.7);
    for (double x = cx - reach; x <= cx + reach; x += cell)
        for (double y = cy - reach; y <= cy + reach; y += cell)
            dot(cr, x + cell / 2, y, k.lw * 0.9, k);
    cairo_restore(cr);
    ellipse(cr, cx, cy, rx, ry);
    stroke(cr, k, 1.2);
    ellipse(cr, cx, cy, rx + 9, ry + 9);
    dotted(cr, k, k.lw * 1.5, 9);
}

// (x, y) is the root and angleDeg the way the feather points. The teardrop is placed at 0.88 of
// the length and the solid eye at 0.92, so the lower shaft stays a bare line.
void feather(cairo_t* cr, double x, double y, double len, double angleDeg, const Ink& k) {
    double a = rad(angleDeg);
    Pt e{x + std::cos(a) * len, y + std::sin(a) * len};
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, e.x, e.y);
    stroke(cr, k, 0.7);
    teardrop(cr, e.x - std::cos(a) * len * 0.12, e.y - std::sin(a) * len * 0.12, len * 0.5,
             len * 0.32, angleDeg);
    stroke(cr, k);
    circle(cr, e.x - std::cos(a) * len * 0.08, e.y - std::sin(a) * len * 0.08, len * 0.07);
    fill(cr, k);
}

// Peacock facing left: keri body, curved neck, crested head and a fan of tail feathers.
void peacock(cairo_t* cr, double cx, double cy, double s, const Ink& k) {
    // The tail is drawn before the translate and so uses full coordinates. Its five feathers share
    // one root and fan out to the right at 40, 18, -4, -26 and -48 degrees.
    for (int i = 0; i < 5; ++i) feather(cr, cx + s * 0.15, cy - s * 0.2, s * 0.5, 40 - i * 22.0, k);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // From here on points are relative to the body centre in multiples of s, with the head at the
    // top near 0.72 s. The body is only stroked, so lines drawn beneath it still show.
    cairo_move_to(cr, s * 0.25, -s * 0.3);
    cairo_curve_to(cr, s * 0.4, s * 0.1, s * 0.1, s * 0.3, -s * 0.05, s * 0.45);
    cairo_curve_to(cr, -s * 0.12, s * 0.55, -s * 0.1, s * 0.68, -s * 0.02, s * 0.72);
    cairo_curve_to(cr, -s * 0.18, s * 0.78, -s * 0.26, s * 0.6, -s * 0.2, s * 0.45);
    cairo_curve_to(cr, -s * 0.1, s * 0.25, -s * 0.35, s * 0.0, -s * 0.2, -s * 0.25);
    cairo_curve_to(cr, -s * 0.1, -s * 0.4, s * 0.15, -s * 0.42, s * 0.25, -s * 0.3);
    cairo_close_path(cr);
    stroke(cr, k, 1.3);
    // Wing scales and a dotted inner line.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= row; ++i) {
            // Rows of one, two and three arcs widen downwards. Their spacing of 0.13 s is twice
            // the radius, and 200 to 340 degrees keeps just the underside of each scale.
            cairo_new_sub_path(cr);
            cairo_arc(cr, (i - row * 0.5) * s * 0.13, s * 0.12 - row * s * 0.12, s * 0.065,
                      rad(200), rad(340));
            stroke(cr, k, 0.8);
        }
    cairo_move_to(cr, s * 0.18, -s * 0.24);
    cairo_curve_to(cr, s * 0.3, s * 0.08, s * 0.05, s * 0.24, -s * 0.08, s * 0.42);
    dotted(cr, k, k.lw * 1.4, s * 0.05);
    dot(cr, -s * 0.1, s * 0.64, s * 0.025, k);
    cairo_move_to(cr, -s * 0.2, s * 0.66);
    cairo_line_to(cr, -s * 0.3, s * 0.63);
    cairo_line_to(cr, -s * 0.2, s * 0.61);
    stroke(cr, k, 0.9);
    for (int i = -1; i <= 1; ++i) {
        // The three crest lines start from one point on the head and spread by 0.07 s, each ending
        // just below its dot.
        cairo_move_to(cr, -s * 0.06, s * 0.74);
        cairo_line_to(cr, -s * 0.06 + i * s * 0.07, s * 0.88);
        stroke(cr, k, 0.6);
        dot(cr, -s * 0.06 + i * s * 0.07, s * 0.9, s * 0.025, k);
    }
    cairo_restore(cr);
}

void lotusFlower(cairo_t* cr, double cx, double cy, double r, const Ink& k) {
    // Petals come as mirrored pairs around 90 degrees, with the longer upright one last. Comparing
    // a double with 90 is exact here because the values are literals from this list.
    for (double a : {30.0, 150.0, 55.0, 125.0, 90.0}) {
        double len = a == 90 ? r * 1.05 : r * 0.9;
        double x = cx + std::cos(rad(a)) * len * 0.46, y = cy + std::sin(rad(a)) * len * 0.46;
        teardrop(cr, x, y, len, r * 0.42, a);
        stroke(cr, k, 1.1);
        teardrop(cr, x, y, len * 0.6, r * 0.2, a);
        stroke(cr, k, 0.6);
    }
    cairo_move_to(cr, cx - r * 0.95, cy + r * 0.05);
    cairo_curve_to(cr, cx - r * 0.6, cy - r * 0.35, cx + r * 0.6, cy - r * 0.35, cx + r * 0.95,
                   cy + r * 0.05);
    stroke(cr, k, 1.2);
    cairo_move_to(cr, cx - r * 0.8, cy - r * 0.2);
    cairo_curve_to(cr, cx - r * 0.4, cy - r * 0.45, cx + r * 0.4, cy - r * 0.45, cx + r * 0.8,
                   cy - r * 0.2);
    dotted(cr, k, k.lw * 1.5, r * 0.1);
    // The dots form an arch over the middle petal: the centre one is at 1.25 r, and each step
    // outwards drops by 0.1 r, to 1.05 r at the ends.
    for (int i = 0; i < 5; ++i)
        dot(cr, cx - r * 0.4 + i * r * 0.2, cy + r * 1.25 - std::abs(i - 2) * r * 0.1, r * 0.04, k);
}

void sunMotif(cairo_t* cr, double cx, double cy, double r, const Ink& k) {
    rosette(cr, cx, cy, r * 0.5, 8, k);
    int rays = 16;
    for (int i = 0; i < rays; ++i) {
        // w is half of a ray's share, 11.25 degrees for 16 rays, so the foot of one ray ends where
        // the next begins. The feet at 0.52 r stand just outside the rosette of radius 0.5 r.
        double a = 2 * kPi * i / rays, w = kPi / rays;
        cairo_move_to(cr, cx + std::cos(a - w) * r * 0.52, cy + std::sin(a - w) * r * 0.52);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.95);
        cairo_line_to(cr, cx + std::cos(a + w) * r * 0.52, cy + std::sin(a + w) * r * 0.52);
        stroke(cr, k);
        dot(cr, cx + std::cos(a) * r * 0.68, cy + std::sin(a) * r * 0.68, r * 0.035, k);
    }
    // This ring lies outside the nominal radius: a sun of r = 86 has its dots at about 90. They
    // fall between the ray points.
    dotRing(cr, cx, cy, r * 1.05, rays, r * 0.03, k);
}

void heartMotif(cairo_t* cr, double cx, double cy, double s, const Ink& k) {
    heart(cr, cx, cy, s);
    stroke(cr, k, 1.3);
    heart(cr, cx, cy + s * 0.03, s * 0.7);
    stroke(cr, k);
    cairo_save(cr);
    // Scaling works about the origin, so the heart is moved there first and the echo stays centred
    // on it. Restoring before the stroke keeps the dots round.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.18, 1.15);
    heart(cr, 0, 0, s);
    cairo_restore(cr);
    dotted(cr, k, k.lw * 1.5, s * 0.08);
    rosette(cr, cx, cy + s * 0.05, s * 0.34, 6, k);
}

void flower(cairo_t* cr, double cx, double cy, double r, int petals, const Ink& k) {
    for (int i = 0; i < petals; ++i) {
        // The extra 90 degrees puts the first petal straight up, so flowers with an odd number of
        // petals are symmetrical about the vertical.
        double a = 360.0 * i / petals + 90;
        teardrop(cr, cx + std::cos(rad(a)) * r * 0.5, cy + std::sin(rad(a)) * r * 0.5, r, r * 0.55,
                 a);
        stroke(cr, k);
    }
    circle(cr, cx, cy, r * 0.22);
    fill(cr, k);
    dotRing(cr, cx, cy, r * 0.36, petals, r * 0.05, k);
}

void scatter(cairo_t* cr, const std::vector<Pt>& at, double r, const Ink& k) {
    for (Pt p : at) dot(cr, p.x, p.y, r, k);
}

// --- Hand (left hand coordinates: palm centre near (394, 320), wrist at y 178)

constexpr Pt kPalm{394, 318};

// The thumb gets a single band and its cap starts 0.04 later. capFrom should stay well above 0.7,
// where the second finger band lies, or the cap would cover it.
void fingers(cairo_t* cr, double capFrom, Band a, Band b, const Ink& k) {
    for (const Digit& f : kFingers) {
        cap(cr, f, capFrom, k);
        digitBand(cr, f, 0.5, 12, a, k);
        digitBand(cr, f, 0.7, 8, b, k);
    }
    cap(cr, kThumb, capFrom + 0.04, k);
    digitBand(cr, kThumb, 0.58, 12, a, k);
}

// The bands lie at y 174 and 148 on a forearm centred near x 385. A half width of 80 overshoots
// the skin on both sides.
void wrist(cairo_t* cr, Band a, Band b, const Ink& k) {
    band(cr, {385, kWristY - 4}, 90, 80, 16, a, k);
    band(cr, {385, kWristY - 30}, 90, 80, 9, b, k);
}

// Works purely in left hand coordinates; the caller mirrors it. Motifs may run over the edge of
// the hand, since the mask cuts them. Any number outside 1 to 9 ends in the default, which serves
// as design 10.
void handDesign(cairo_t* cr, int d, const Ink& k) {
    switch (d) {
        case 1:
            rosette(cr, kPalm.x, kPalm.y, 84, 12, k);
            fingers(cr, 0.85, kDots, kZigzag, k);
            wrist(cr, kScallop, kDots, k);
            vine(cr, {385, 130}, {385, 80}, 10, 2, 16, k);
            break;
        case 2:
            keri(cr, kPalm.x + 6, kPalm.y - 10, 118, -28, k);
            scatter(cr, {{330, 250}, {460, 420}, {470, 250}, {325, 420}}, 4, k);
            for (const Digit& f : kFingers) {
                cap(cr, f, 0.84, k);
                // A keri points up at angle 0, so taking 90 from the finger's angle aims its tip
                // at the fingertip: the index finger at about 94 degrees turns it by 4.
                keri(cr, f.at(0.56).x, f.at(0.56).y, 22, f.angle() - 90, k);
            }
            cap(cr, kThumb, 0.8, k);
            digitBand(cr, kThumb, 0.55, 12, kLeaves, k);
            wrist(cr, kZigzag, kDots, k);
            break;
        case 3:
            lotusFlower(cr, kPalm.x, kPalm.y + 20, 78, k);
            rosette(cr, 385, kWristY + 6, 74, 10, k);
            for (const Digit& f : kFingers) {
                cap(cr, f, 0.88, k);
                vine(cr, f.at(0.3), f.at(0.8), 4, 3, 13, k);
            }
            cap(cr, kThumb, 0.86, k);
            vine(cr, kThumb.at(0.35), kThumb.at(0.8), 4, 2, 14, k);
            band(cr, {385, 100}, 90, 80, 10, kCross, k);
            break;
        case 4:
            jaal(cr, kPalm.x, kPalm.y + 4, 86, 118, 26, k);
            // The order matters: the lattice first, then the hole, then the flower inside it. The
            // hole of 44 is slightly wider than the rosette of 42, so the lattice never touches
            // the flower.
            clearCircle(cr, kPalm.x, kPalm.y + 4, 44);
            rosette(cr, kPalm.x, kPalm.y + 4, 42, 8, k);
            for (const Digit& f : kFingers) {
                cap(cr, f, 0.88, k);
                // Three thin solid bands, a tenth of the finger apart, read as stacked rings.
                for (double t : {0.45, 0.55, 0.65}) digitBand(cr, f, t, 4, kSolid, k);
            }
            cap(cr, kThumb, 0.84, k);
            digitBand(cr, kThumb, 0.6, 10, kCross, k);
            wrist(cr, kSolid, kScallop, k);
            break;
        case 5:
            peacock(cr, kPalm.x - 14, kPalm.y - 30, 140, k);
            for (const Digit& f : kFingers) {
                cap(cr, f, 0.85, k);
                // On the index finger, about 216 long, the feather starts 82 from the root and its
                // shaft ends at 130, or 0.6 of the length, well short of the cap at 0.85.
                feather(cr, f.at(0.38).x, f.at(0.38).y, 48, f.angle(), k);
            }
            cap(cr, kThumb, 0.84, k);
            digitBand(cr, kThumb, 0.55, 10, kDots, k);
            wrist(cr, kLeaves, kDots, k);
            break;
        case 6:
            // One long vine climbs from the wrist through the palm into the index finger, and the
            // next ends near the thumb tip. Stretches that cross the open space between digits
            // vanish in the mask.
            vine(cr, {470, 150}, {322, 600}, 40, 9, 26, k);
            vine(cr, {420, 260}, {282, 520}, -20, 5, 20, k);
            flower(cr, 440, 240, 34, 6, k);
            flower(cr, 365, 380, 30, 6, k);
            flower(cr, 328, 520, 18, 5, k);
            for (const Digit& f : kFingers) cap(cr, f, 0.88, k);
            cap(cr, kThumb, 0.84, k);
            // The index finger already carries the vine, so the dotted bands go on the middle and
            // ring fingers.
            digitBand(cr, kFingers[1], 0.55, 10, kDots, k);
            digitBand(cr, kFingers[2], 0.55, 10, kDots, k);
            break;
        case 7:
            heartMotif(cr, kPalm.x, kPalm.y - 10, 100, k);
            for (const Digit& f : kFingers) {
                cap(cr, f, 0.85, k);
                Pt p = f.at(0.56);
                // heart only lays down the path here, so each one is stroked before the next shape
                // is started.
                heart(cr, p.x, p.y, 16);
                stroke(cr, k);
            }
            cap(cr, kThumb, 0.84, k);
            heart(cr, kThumb.at(0.55).x, kThumb.at(0.55).y, 18);
            stroke(cr, k);
            band(cr, {385, kWristY - 6}, 90, 80, 12, kDots, k);
            break;
        case 8:
            sunMotif(cr, kPalm.x, kPalm.y, 86, k);
            fingers(cr, 0.87, kZigzag, kZigzag, k);
            wrist(cr, kZigzag, kZigzag, k);
            break;
        case 9:
            flower(cr, 372, 352, 40, 7, k);
            flower(cr, 440, 280, 32, 6, k);
            flower(cr, 350, 250, 26, 6, k);
            vine(cr, {400, 200}, {372, 352}, 12, 3, 18, k);
            vine(cr, {440, 280}, {470, 420}, -8, 2, 16, k);
            scatter(cr, {{440, 380}, {450, 360}, {330, 300}, {410, 240}}, 3.5, k);
            for (const Digit& f : kFingers) {
                // Small flowers at 0.9 of each digit take the place of the solid caps in this
                // design.
                flower(cr, f.at(0.9).x, f.at(0.9).y, 14, 5, k);
                digitBand(cr, f, 0.55, 8, kLeaves, k);
            }
            flower(cr, kThumb.at(0.9).x, kThumb.at(0.9).y, 15, 5, k);
            band(cr, {385, kWristY - 8}, 90, 80, 14, kLeaves, k);
            break;
        default:
            jaal(cr, kPalm.x, kPalm.y + 8, 88, 124, 22, k);
            // A hole of 60 in a lattice of 88 by 124 leaves 28 units of mesh at the sides and 64
            // above and below the flower.
            clearCircle(cr, kPalm.x, kPalm.y + 8, 60);
            rosette(cr, kPalm.x, kPalm.y + 8, 58, 10, k);
            keri(cr, 318, 250, 34, 20, k);
            keri(cr, 470, 260, 34, -20, k);
            for (const Digit& f : kFingers) {
                cap(cr, f, 0.85, k);
                digitBand(cr, f, 0.44, 10, kDots, k);
                digitBand(cr, f, 0.58, 6, kSolid, k);
                digitBand(cr, f, 0.7, 10, kZigzag, k);
            }
            cap(cr, kThumb, 0.82, k);
            digitBand(cr, kThumb, 0.5, 12, kDots, k);
            digitBand(cr, kThumb, 0.66, 8, kZigzag, k);
            wrist(cr, kScallop, kSolid, k);
            // This lattice spans y 86 to 146 and fills the forearm between the wrist bands and the
            // cuff.
            jaal(cr, 385, 116, 56, 30, 18, k);
            break;
    }
}

// --- Foot (left foot coordinates: top of the foot near (398, 372), ankle at y 492)

constexpr Pt kInstep{398, 372};

// Toes are far shorter than fingers, so their caps start earlier, at about 0.7 instead of 0.85.
// The band at y 300 runs across the foot just above the toe roots.
void toes(cairo_t* cr, double capFrom, const Ink& k) {
    for (const Digit& t : kToes) cap(cr, t, capFrom, k);
    band(cr, {400, 300}, 90, 95, 12, kDots, k);
}

// The leg goes up the page from here, so the thin second band lies 30 units above the ankle on the
// leg side.
void ankle(cairo_t* cr, Band a, Band b, const Ink& k) {
    band(cr, {396, kAnkleY}, 90, 90, 18, a, k);
    band(cr, {396, kAnkleY + 30}, 90, 90, 9, b, k);
}

// The numbers match handDesign, so hands and feet given the same number share a theme; again the
// default takes any number outside 1 to 9.
void footDesign(cairo_t* cr, int d, const Ink& k) {
    switch (d) {
        case 1:
            rosette(cr, kInstep.x, kInstep.y, 70, 12, k);
            toes(cr, 0.72, k);
            ankle(cr, kScallop, kDots, k);
            vine(cr, {396, 550}, {396, 800}, 16, 7, 22, k);
            break;
        case 2:
            // Turned by 180 degrees the tip points down towards the toes, while the smaller keri
            // on the leg points up.
            keri(cr, kInstep.x, kInstep.y + 6, 96, 180, k);
            toes(cr, 0.7, k);
            ankle(cr, kZigzag, kDots, k);
            keri(cr, 396, 640, 60, 0, k);
            scatter(cr, {{396, 740}, {396, 770}, {396, 800}}, 4, k);
            break;
        case 3:
            lotusFlower(cr, kInstep.x, kInstep.y - 10, 64, k);
            for (const Digit& t : kToes) cap(cr, t, 0.74, k);
            rosette(cr, 396, kAnkleY + 10, 62, 10, k);
            vine(cr, {396, 580}, {396, 800}, -14, 6, 20, k);
            break;
        case 4:
            jaal(cr, kInstep.x, kInstep.y, 72, 82, 24, k);
            clearCircle(cr, kInstep.x, kInstep.y, 34);
            rosette(cr, kInstep.x, kInstep.y, 32, 8, k);
            toes(cr, 0.72, k);
            ankle(cr, kSolid, kScallop, k);
            jaal(cr, 396, 660, 52, 110, 24, k);
            break;
        case 5:
            peacock(cr, kInstep.x + 10, kInstep.y - 30, 130, k);
            toes(cr, 0.7, k);
            ankle(cr, kLeaves, kDots, k);
            // The feathers start 80 apart and are 70 long, so their shafts form a line from y 560
            // to 790 with gaps of 10.
            for (int i = 0; i < 3; ++i) feather(cr, 396, 560 + i * 80.0, 70, 90, k);
            break;
        case 6:
            vine(cr, {453, 292}, {336, 470}, 30, 7, 24, k);
            // The second vine starts where the first ends, at (336, 470), so together they wind
            // from the big toe over the foot and up the leg.
            vine(cr, {336, 470}, {420, 800}, -30, 8, 24, k);
            flower(cr, 430, 340, 28, 6, k);
            flower(cr, 360, 420, 24, 6, k);
            flower(cr, 380, 650, 30, 6, k);
            for (const Digit& t : kToes) cap(cr, t, 0.72, k);
            band(cr, {396, kAnkleY}, 90, 90, 10, kDots, k);
            break;
        case 7:
            heartMotif(cr, kInstep.x, kInstep.y - 6, 84, k);
            toes(cr, 0.72, k);
            band(cr, {396, kAnkleY}, 90, 90, 12, kDots, k);
            for (int i = 0; i < 3; ++i) {
                // The hearts shrink as they climb the leg: sizes 26, 23 and 20 at y 580, 660 and
                // 740.
                heart(cr, 396, 580 + i * 80.0, 26 - i * 3);
                stroke(cr, k);
            }
            break;
        case 8:
            sunMotif(cr, kInstep.x, kInstep.y, 72, k);
            toes(cr, 0.72, k);
            ankle(cr, kZigzag, kZigzag, k);
            sunMotif(cr, 396, 680, 46, k);
            break;
        case 9:
            flower(cr, 380, 390, 34, 7, k);
            flower(cr, 440, 330, 26, 6, k);
            flower(cr, 350, 320, 22, 6, k);
            vine(cr, {380, 390}, {396, 540}, 10, 3, 18, k);
            for (const Digit& t : kToes)
                flower(cr, t.at(0.92).x, t.at(0.92).y, t.wTip * 0.38, 5, k);
            // The single band at the ankle leaves the leg above it free for the vine that starts
            // at y 560.
            band(cr, {396, kAnkleY}, 90, 90, 16, kLeaves, k);
            vine(cr, {396, 560}, {396, 800}, 18, 7, 22, k);
            break;
        default:
            jaal(cr, kInstep.x, kInstep.y, 74, 84, 20, k);
            clearCircle(cr, kInstep.x, kInstep.y, 46);
            rosette(cr, kInstep.x, kInstep.y, 44, 10, k);
            // Caps and toe rings are drawn here instead of through toes, whose band across the
            // roots is dotted; this design uses a zigzag there.
            for (const Digit& t : kToes) {
                cap(cr, t, 0.7, k);
                digitBand(cr, t, 0.45, 7, kSolid, k);
            }
            band(cr, {400, 300}, 90, 95, 12, kZigzag, k);
            ankle(cr, kScallop, kSolid, k);
            rosette(cr, 396, 640, 56, 10, k);
            keri(cr, 396, 750, 40, 0, k);
            break;
    }
}

}  // namespace

// Paste gets a thicker line than the stain, 3.2 against 2.6, but the same motifs in the same
// places, so the two images line up. Only ink is painted, not skin.
void drawMehndiDesign(cairo_t* cr, bool hand, int design, bool stain) {
    Ink ink{stain ? kMehndiStain : kMehndiPaste, stain ? 2.6 : 3.2};
    // insideLimbs has to wrap both passes: it supplies the group that clearCircle erases in and
    // trims everything that overshoots the skin.
    insideLimbs(cr, hand, [&] {
        bothSides(cr, hand, [&](bool) {
            if (hand)
                handDesign(cr, design, ink);
            else
                footDesign(cr, design, ink);
        });
    });
}

// Paints just the stained ends of the digits. They start closer to the tip than the caps of the
// numbered designs, for example 0.9 against at most 0.88 on the fingers and 0.78 against at most
// 0.74 on the toes.
void drawMehndiTips(cairo_t* cr, bool hand) {
    Ink ink{kMehndiStain, 2.6};
    insideLimbs(cr, hand, [&] {
        bothSides(cr, hand, [&](bool) {
            if (hand) {
                for (const Digit& f : kFingers) cap(cr, f, 0.9, ink);
                cap(cr, kThumb, 0.92, ink);
            } else {
                for (const Digit& t : kToes) cap(cr, t, 0.78, ink);
            }
        });
    });
}

}  // namespace art

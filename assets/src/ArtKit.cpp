// Shared art helpers (see ArtKit.h).
#include "ArtKit.h"

#include <algorithm>
#include <cmath>

namespace art {

// A 45th of the shorter side: 150 gives 3.3. Sides below 72 stay at 1.6 and those above 225 at 5.
double lineWidth(const Canvas& c) {
    return std::clamp(std::min(c.w(), c.h()) / 45.0, 1.6, 5.0);
}

namespace {
// The card in the box (x, y, w, h) of the canvas.
void cardIn(Canvas& c, Rgb base, double x, double y, double w, double h, double radius) {
    cairo_t* cr = c.cr();
    double lw = lineWidth(c);
    // Drawn in by one line width so that the outline, centred on this edge, isn't cut off at the
    // canvas border.
    roundRect(cr, x + lw, y + lw, w - 2 * lw, h - 2 * lw, radius);
    fillGradient(cr, base.lighter(0.55), y + h, base.lighter(0.2), y, 0);
    roundRect(cr, x + lw, y + lw, w - 2 * lw, h - 2 * lw, radius);
    strokeLine(cr, base.darker(0.25), lw * 1.2);
    roundRect(cr, x + lw * 3, y + lw * 3, w - 6 * lw, h - 6 * lw, radius * 0.8);
    strokeLine(cr, kWhite, lw * 0.7, 0.7);
}
}  // namespace

void card(Canvas& c, Rgb base, double radius, double inset) {
    cardIn(c, base, inset, inset, c.w() - 2 * inset, c.h() - 2 * inset, radius);
}

void cardOfWidth(Canvas& c, Rgb base, double width, double radius) {
    cardIn(c, base, 0, 0, width, c.h(), radius);
}

void onDeepButton(Canvas& c, Rgb base, double fit, const std::function<void()>& icon) {
    roundButton(c, base);
    cairo_t* cr = c.cr();
    // Scales about the canvas centre: with fit 0.8 on a width of 120, x 0 moves to 12 and 60
    // stays. The icon can thus use full-size coordinates, but must balance its own saves and
    // restores.
    cairo_save(cr);
    cairo_translate(cr, c.w() / 2, c.h() / 2);
    cairo_scale(cr, fit, fit);
    cairo_translate(cr, -c.w() / 2, -c.h() / 2);
    icon();
    cairo_restore(cr);
}

void roundButton(Canvas& c, Rgb base) {
    cairo_t* cr = c.cr();
    double r = std::min(c.w(), c.h()) / 2 - 2;
    double cx = c.w() / 2, cy = c.h() / 2;
    circle(cr, cx, cy - r * 0.06, r * 0.98);
    setColor(cr, base.darker(0.4), 0.6);
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.94);
    fillGradient(cr, base.lighter(0.25), cy + r, base.darker(0.12), cy - r, r * 0.06);
    circle(cr, cx, cy, r * 0.8);
    strokeLine(cr, kWhite, r * 0.05, 0.55);
    ellipse(cr, cx - r * 0.25, cy + r * 0.45, r * 0.42, r * 0.2);
    setColor(cr, kWhite, 0.35);
    cairo_fill(cr);
}

namespace {
// Returns the first entry with this pattern whose first range contains n.a. A range with hi below
// lo means that the image takes no number, so n is ignored.
const catalogue::ImageEntry* findEntry(std::string_view pattern, const Args& n) {
    for (const catalogue::ImageEntry& e : catalogue::images())
        if (e.pattern == pattern && (e.r1.hi < e.r1.lo || (n.a >= e.r1.lo && n.a <= e.r1.hi)))
            return &e;
    return nullptr;
}
}  // namespace

void paintPlaced(Canvas& c, std::string_view pattern, const Args& n, double imgCx, double imgCy,
                 DesignRect r, double x, double y, double w, double h) {
    const catalogue::ImageEntry* entry = findEntry(pattern, n);
    if (!entry) return;
    // Turns a y-up design rectangle into a crop measured from the image's top left. An image 700
    // high centred at y 362 has its top at 712, so y1 = 690 gives a crop starting 22 down.
    Crop crop{r.x0 - (imgCx - entry->width / 2.0), (imgCy + entry->height / 2.0) - r.y1,
              r.x1 - r.x0, r.y1 - r.y0};
    paintImage(c, pattern, n, crop, x, y, w, h);
}

void paintImage(Canvas& c, std::string_view pattern, const Args& n, Crop crop, double x, double y,
                double w, double h) {
    const catalogue::ImageEntry* entry = findEntry(pattern, n);
    if (!entry) return;
    // The source is drawn afresh at full size on each call; an unknown pattern has already
    // returned without painting.
    Canvas src(entry->width, entry->height);
    entry->draw(src, entry->variant, n);
    // An empty crop stands for the whole image.
    if (crop.w <= 0 || crop.h <= 0) crop = {0, 0, src.w(), src.h()};
    // The smaller ratio keeps the proportions and fits the crop inside the box; the rest is split
    // evenly on both sides.
    double s = std::min(w / crop.w, h / crop.h);
    double dw = crop.w * s, dh = crop.h * s;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Drops the y-up flip and any placement, so the box is in canvas pixels whatever transform the
    // caller has set.
    cairo_identity_matrix(cr);
    // (x, y) is the bottom-left corner in the y-up frame; cairo wants the top-left.
    double top = c.h() - (y + h) + (h - dh) / 2;
    double left = x + (w - dw) / 2;
    cairo_rectangle(cr, left, top, dw, dh);
    cairo_clip(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, src.surface(), -crop.x, -crop.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void thumbnail(Canvas& c, std::string_view pattern, const Args& n, Crop crop, Rgb cardColour) {
    card(c, cardColour);
    // The margin is a tenth of the width on all four sides, also above and below.
    double m = c.w() * 0.1;
    paintImage(c, pattern, n, crop, m, m, c.w() - 2 * m, c.h() - 2 * m);
}

}  // namespace art

// Menu art: home title, toran band, play button, sub-level tiles, the level book and its pictures.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "Figures.h"

namespace art {

namespace {

void couple(cairo_t* cr, const Theme& t, double cx, double footY, double h, double lw) {
    // The groom is painted first, so the bride overlaps him where they meet. Both share footY and
    // stand 0.2 h to either side of cx: for h = 190 that is 38 each way, with the bride 178.6
    // tall.
    Build bg = chibi(cx + h * 0.2, footY, h, 0, 20, true);
    drawFigure(cr, groom(t.deep.lighter(0.15), t.primary), bg, lw);
    Build bb = chibi(cx - h * 0.2, footY, h * 0.94, -20, 0);
    drawFigure(cr, bride(t.primary, t.secondary), bb, lw);
}

// The haldi's surface goes down first and the bowl is painted over its lower half, leaving the
// upper half showing above the rim. The curve dips to about 0.29 s below cy, so the gradient's
// lower end at 0.3 s just covers it.
void bowlOfHaldi(cairo_t* cr, double cx, double cy, double s, double lw) {
    ellipse(cr, cx, cy + s * 0.2, s * 0.55, s * 0.16);
    fillOutline(cr, kHaldi, lw);
    cairo_move_to(cr, cx - s * 0.6, cy + s * 0.2);
    cairo_curve_to(cr, cx - s * 0.55, cy - s * 0.45, cx + s * 0.55, cy - s * 0.45, cx + s * 0.6,
                   cy + s * 0.2);
    cairo_close_path(cr);
    fillGradient(cr, hex(0xF2C14E), cy + s * 0.2, hex(0xC98A1E), cy - s * 0.3, lw);
}

// The mehndi scene's own hand or foot with a finished design, fitted into (x, y, w, h).
void limbWithDesign(Canvas& c, bool hand, double x, double y, double w, double h) {
    // Shows design 1 on the hand and design 3 on the foot. The centres repeat those the mehndi
    // images are placed at, and the layers share one rectangle, so they line up.
    Args none{}, design{hand ? 1 : 3, 0, 0};
    if (hand) {
        DesignRect r{250, 20, 822, 690};
        paintPlaced(c, "HMHand.png", none, 534, 358, r, x, y, w, h);
        paintPlaced(c, "HMRmehndi%d.png", design, 535, 352, r, x, y, w, h);
        paintPlaced(c, "HMNailMehndi.png", none, 535, 591, r, x, y, w, h);
        // The nails come last so that they lie over the mehndi tips.
        paintPlaced(c, "HMNail.png", none, 535, 597, r, x, y, w, h);
    } else {
        DesignRect r{290, 150, 732, 700};
        paintPlaced(c, "LMLeg.png", none, 510, 455, r, x, y, w, h);
        paintPlaced(c, "LMRmehndi%d.png", design, 510, 482, r, x, y, w, h);
        paintPlaced(c, "LMNailMehndi.png", none, 510, 193, r, x, y, w, h);
        paintPlaced(c, "LMNail.png", none, 511, 190, r, x, y, w, h);
    }
}

void mandapSketch(cairo_t* cr, const Theme& t, double cx, double cy, double s, double lw) {
    // Stepping by 2 visits -1 and 1, one post on either side. The posts run from 0.45 s below cy
    // to 0.25 s above it, which is where the canopy's lower edge starts.
    for (int side = -1; side <= 1; side += 2) {
        roundRect(cr, cx + side * s * 0.42 - s * 0.05, cy - s * 0.45, s * 0.1, s * 0.7, s * 0.04);
        fillOutline(cr, kGold, lw);
    }
    cairo_move_to(cr, cx - s * 0.55, cy + s * 0.25);
    cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.65, cx + s * 0.4, cy + s * 0.65, cx + s * 0.55,
                   cy + s * 0.25);
    cairo_close_path(cr);
    fillOutline(cr, t.primary, lw);
    garland(cr, cx - s * 0.42, cy + s * 0.22, cx + s * 0.42, cy + s * 0.22, s * 0.08, s * 0.05,
            t.flower, kHaldi, lw * 0.6);
}

// Indexed by level less one, in step with kLevelPictures. Mehndi stands twice because levels 2 and
// 3 are the foot and the hand.
constexpr const char* kLevelNames[12] = {"Haldi",   "Mehndi",    "Mehndi",    "Makeup",
                                         "Bride",   "Groom",     "Mandap",    "Baraat",
                                         "Wedding", "Ring Game", "Reception", "Photos"};

}  // namespace

void drawHomeTitle(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    banner(cr, 310, 120, 480, 150, hex(0xE8356F), 5);
    // Sized to end clear of the marigolds at the banner's ends.
    text(cr, "Wedding Day", 310, 140, 56, hex(0xFFF2B0), hex(0x9E1B4B), 6);
    text(cr, "Haldi  Mehndi  Baraat", 310, 84, 26, kWhite, hex(0x9E1B4B), 3);
    // Both ends mirror about x 310: the flowers lie 265 away and the leaves 250. The leaf angles
    // -60 and -120 are mirror images too.
    for (int i = 0; i < 2; ++i) {
        marigold(cr, i ? 575 : 45, 120, 34, kMarigold, 3);
        leaf(cr, i ? 560 : 60, 92, 40, i ? -120 : -60, kLeaf, 2);
    }
    heart(cr, 310, 200, 28);
    fillOutline(cr, kRed, 3);
}

void drawHomeFrame(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // The band repeats every 64 units and the tile is a whole number of repeats, so tiles laid
    // end to end show no seam; no outline runs down the tile's sides.
    constexpr double kRepeat = 64;
    // The cast drops any remainder, so the width must be a multiple of 64: 512 gives 8 repeats,
    // while 500 would give 7 and leave a strip without a scallop.
    const int repeats = static_cast<int>(c.w() / kRepeat);
    // Valance covering the top 152 rows (the home background stops at y 616).
    cairo_move_to(cr, 0, c.h());
    cairo_line_to(cr, c.w(), c.h());
    cairo_line_to(cr, c.w(), c.h() - 140);
    // The path already stands at the right edge, so the scallops are laid from right to left, each
    // starting where the previous one ended, until x reaches 0.
    for (int i = repeats - 1; i >= 0; --i) {
        double x = i * kRepeat;
        cairo_curve_to(cr, x + 48, c.h() - 170, x + 16, c.h() - 170, x, c.h() - 140);
    }
    cairo_close_path(cr);
    fillGradient(cr, hex(0xE8356F), c.h(), hex(0xB3134F), c.h() - 170, 0);
    // The fill above has outline width 0. The scallop edge is laid again as an open path, so the
    // stroke follows the edge and leaves the tile's sides bare.
    cairo_move_to(cr, c.w(), c.h() - 140);
    for (int i = repeats - 1; i >= 0; --i) {
        double x = i * kRepeat;
        cairo_curve_to(cr, x + 48, c.h() - 170, x + 16, c.h() - 170, x, c.h() - 140);
    }
    strokeLine(cr, hex(0xE8356F).mix(hex(0xB3134F), 0.5).darker(0.42), 3, 0.9);
    cairo_rectangle(cr, 0, c.h() - 26, c.w(), 10);
    setColor(cr, kGold);
    cairo_fill(cr);
    // Everything stays above y 76 (design 613): the title sits right under the scallops and the
    // band scrolls across it, so nothing may hang lower.
    for (int i = 0; i < repeats; ++i) {
        double x = kRepeat / 2 + i * kRepeat;
        petalFlower(cr, x, c.h() - 56, 14, 6, kGold, kWhite, 1.5);
        // Gives strings of 2, 3 and 4 flowers in turn. The lowest flower of a string of 4 is
        // centred 138 below the top, and with its radius of 9 it ends at 147; the scallop's middle
        // is at 162.5.
        int beads = 2 + i % 3;  // strings down the valance, ending above its scallop
        for (int k = 0; k < beads; ++k)
            marigold(cr, x, c.h() - 84 - k * 18, 9, k % 2 ? kHaldi : kMarigold, 1.2);
    }
    for (int i = 0; i <= repeats;
         ++i) {  // a small bell at every scallop point; the halves at the ends meet
        double x = i * kRepeat;
        // These heights count from the bottom of the canvas, while the valance hangs from the top.
        // A change of image height needs them moved to stay at the scallop points.
        marigold(cr, x, 98, 8, kMarigold, 1.2);
        bell(cr, x, 85, 14, 1.5);
    }
}

void drawHomePlay(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    roundButton(c, hex(0x4CBB4A));
    // The triangle's centre of mass is at x 96.7, close to the middle of the 190 wide button, so
    // it looks centred although its box is not.
    cairo_move_to(cr, 75, 55);
    cairo_line_to(cr, 140, 95);
    cairo_line_to(cr, 75, 135);
    cairo_close_path(cr);
    fillOutline(cr, kWhite, 5);
}

void drawHomePlayBack(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // Sixteen petals at 22.5 degrees close the circle, and the even count lets the two colours
    // alternate without equal neighbours at the join.
    for (int i = 0; i < 16; ++i) {
        double a = rad(i * 22.5);
        teardrop(cr, 135 + std::cos(a) * 108, 135 + std::sin(a) * 108, 50, 26, i * 22.5);
        fillOutline(cr, i % 2 ? kGold : hex(0xFFE27A), 2, 0.9);
    }
    glow(cr, 135, 135, 130, hex(0xFFF3B0), 0.5);
    // The play button's opaque disc (radius 87 of its 190) always hides the middle: left empty,
    // the halo is drawn around it.
    cairo_save(cr);
    // CLEAR wipes the pixels to transparent whatever the source colour is. The save and restore
    // around it bring back the normal operator for later drawing. The hole's radius of 80 stays 7
    // inside the button's 87, so no gap shows between them.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    circle(cr, 135, 135, 80);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawSubBg(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    for (int k = 0; k < 4; ++k) {
        const Theme& t = theme(k + 1);
        // Themes 1 and 2 take the upper left and right quarters, 3 and 4 the lower ones, since y
        // runs upwards. The sizes are fixed for a 1024 by 768 canvas.
        double x = (k % 2) * 512.0, y = (k < 2) ? 384.0 : 0.0;
        cairo_rectangle(cr, x, y, 512, 384);
        fillGradient(cr, t.skyTop, y + 384, t.skyBottom, y);
        for (int i = 0; i < 6; ++i)
            petalFlower(cr, x + 60 + i * 80, y + 40 + (i % 2) * 300, 16, 6, t.flower, kGold, 1.5);
    }
    // Centred where the four quarters meet, so it covers the corner they share.
    mandala(cr, 512, 384, 200, kWhite, hex(0xFFF6E0), 3, 3);
    for (int i = 0; i < 8; ++i)
        garland(cr, i * 128.0, 766, i * 128.0 + 128, 766, 30, 10, kMarigold, hex(0xE8356F), 1.5);
}

void drawSubTitle(Canvas& c, int, const Args&) {
    banner(c.cr(), 320, 55, 500, 90, hex(0xF7931E), 4);
    text(c.cr(), "Choose your wedding", 320, 58, 42, kWhite, hex(0x9C3A12), 4);
}

void drawSubTile(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    const Theme& t = theme(n.a);
    roundRect(cr, 6, 6, c.w() - 12, c.h() - 12, 36);
    // Filled without an outline; the border follows as a stroke of its own, so that its width and
    // colour are set separately.
    fillGradient(cr, t.skyTop, c.h(), t.skyBottom, 0, 0);
    roundRect(cr, 6, 6, c.w() - 12, c.h() - 12, 36);
    strokeLine(cr, t.deep, 8);
    roundRect(cr, 18, 18, c.w() - 36, c.h() - 36, 26);
    strokeLine(cr, kGold, 3);
    glow(cr, 210, 150, 150, kWhite, 0.6);
    mandapSketch(cr, t, 210, 150, 330, 3);
    couple(cr, t, 210, 36, 190, 3);
    for (int i = 0; i < 5; ++i) petalFlower(cr, 40 + i * 85.0, 270, 14, 6, t.flower, kGold, 1.5);
    // Painted after the couple on purpose: it covers y 18 to 62, and so hides the feet standing at
    // y 36.
    banner(cr, 210, 40, 280, 44, t.deep, 3);
    const char* names[4] = {"Marigold", "Rose", "Peacock", "Royal"};
    // The mask keeps the index within the four names: 1 gives Marigold, 4 gives Royal and 5 comes
    // round to Marigold.
    text(cr, names[(n.a - 1) & 3], 210, 42, 28, kWhite, t.deep.darker(0.3), 3);
}

void drawLevelBg(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    fillGradient(cr, hex(0xC98B5A), c.h(), hex(0x8E5A35), 0);
    for (int i = 0; i < 14; ++i) {
        cairo_move_to(cr, 0, i * 58.0);
        cairo_curve_to(cr, 300, i * 58.0 + 12, 700, i * 58.0 - 12, c.w(), i * 58.0 + 6);
        strokeLine(cr, hex(0x7A4A2A), 2, 0.35);
    }
    for (int i = 0; i < 26; ++i) {
        // Scatters the pieces without random numbers, so the picture is the same each time it is
        // rendered. On a 1024 by 768 canvas, piece 9 has x 1557 and y 801, which wrap to 533 and
        // 33.
        double x = std::fmod(i * 173.0, c.w()), y = std::fmod(i * 89.0, c.h());
        if (i % 3 == 0)
            marigold(cr, x, y, 16, kMarigold, 1.5);
        else {
            teardrop(cr, x, y, 24, 13, i * 40.0);
            fillOutline(cr, hex(0xF0437A), 1.5);
        }
    }
}

void drawLevelBook(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    roundRect(cr, 10, 6, 880, 588, 30);
    fillOutline(cr, hex(0xB3134F), 6);
    roundRect(cr, 22, 18, 856, 564, 24);
    strokeLine(cr, kGold, 3);
    for (int side = 0; side < 2; ++side) {
        // The pages span x 34 to 448 and 452 to 866, leaving 4 for the spine at x 450.
        // drawLevelBookUp relies on these edges for its shadow and corners.
        double x0 = side ? 452 : 34;
        roundRect(cr, x0, 30, 414, 540, 16);
        fillGradient(cr, hex(0xFFFBEF), 570, hex(0xF6E9CE), 30, 2);
        for (int i = 0; i < 4; ++i) {
            // The low bit of i picks left or right and the high bit bottom or top, so i = 2 is the
            // upper left corner. Each corner's paisley is a quarter turn on from the previous one.
            double x = x0 + (i % 2 ? 394 : 20), y = i / 2 ? 550 : 50;
            paisley(cr, x, y, 26, i * 90.0 + 45, hex(0xFFE9B0), hex(0xD9A441), 1.5);
        }
    }
}

void drawLevelBookUp(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 430, 30, 40, 540);
    // The shadow fades from clear at x 430 to its darkest at the spine, x 450, and back to clear
    // at 470, so the rectangle's sides do not show.
    cairo_pattern_t* p = cairo_pattern_create_linear(430, 0, 470, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.4, 0.25, 0.15, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.4, 0.25, 0.15, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.4, 0.25, 0.15, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source took its own reference; this drops the one from creation, without which the
    // pattern would leak.
    cairo_pattern_destroy(p);
    // The bookmark hangs between the right card and the page's edge, clear of the card.
    cairo_move_to(cr, 806, 600);
    cairo_line_to(cr, 806, 470);
    cairo_line_to(cr, 824, 490);
    cairo_line_to(cr, 842, 470);
    cairo_line_to(cr, 842, 600);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xE8356F), 3);
    for (int side = 0; side < 2; ++side) {
        // Gold triangles on the lower outer corners of the two pages, with legs of 34 pointing
        // inwards.
        double x = side ? 866 : 34;
        cairo_move_to(cr, x, 30);
        cairo_line_to(cr, x + (side ? -34 : 34), 30);
        cairo_line_to(cr, x, 64);
        cairo_close_path(cr);
        fillOutline(cr, kGold, 2);
    }
}

void drawLevelFlip(Canvas& c, int v, const Args& n) {
    cairo_t* cr = c.cr();
    // Frame 2 lifts the page corner, 3 stands it up, 4 lays it over; left pages are mirrored.
    double k = (n.a - 2) / 2.0;
    cairo_save(cr);
    if (v == 0) {
        // Maps x to width - x, so one drawing with its spine at x 10 serves both pages. The
        // restore at the end undoes it.
        cairo_translate(cr, c.w(), 0);
        cairo_scale(cr, -1, 1);
    }
    double spine = 10, width = 410 * (1 - 0.85 * k), lift = 60 + 80 * k;
    cairo_move_to(cr, spine, 20);
    cairo_line_to(cr, spine + width, 20 + lift * 0.3);
    cairo_curve_to(cr, spine + width + 10, 200, spine + width + 10, 400, spine + width,
                   540 - lift * 0.3);
    cairo_line_to(cr, spine, 540);
    cairo_close_path(cr);
    fillGradient(cr, hex(0xFFFBEF), 540, hex(0xE9D8B4), 20, 3);
    cairo_move_to(cr, spine + width, 20 + lift * 0.3);
    cairo_curve_to(cr, spine + width - 40, 40, spine + width - 60, 60, spine + width - 50 - 20 * k,
                   90);
    strokeLine(cr, hex(0xC9AE7E), 3);
    cairo_restore(cr);
}

void drawLevelWhite(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    roundRect(cr, 4, 4, c.w() - 8, c.h() - 8, 26);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

void drawLevelArrow(Canvas& c, int v, const Args&) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The arrow is drawn pointing right; a negative v flips it about the middle of the canvas to
    // point left.
    if (v < 0) {
        cairo_translate(cr, c.w(), 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 14, 36);
    cairo_line_to(cr, 50, 36);
    cairo_line_to(cr, 50, 12);
    cairo_line_to(cr, 94, 60);
    cairo_line_to(cr, 50, 108);
    cairo_line_to(cr, 50, 84);
    cairo_line_to(cr, 14, 84);
    cairo_close_path(cr);
    fillGradient(cr, hex(0xFFB347), 108, hex(0xF7731E), 12, 5);
    cairo_restore(cr);
}

namespace {

// The pictures of the level thumbnails, between the sky and the banner. The book's ribbon
// hangs 50 units into the right page's picture, over x 116..154: figures keep their heads
// below y 270.
constexpr double kPictureX = 150, kPictureY = 180, kPictureLine = 3;
// A figure standing at 62 and 190 tall ends at 252, under the limit of 270. Its feet are just
// above the banner, whose top edge is at 59.
constexpr double kFigureFoot = 62, kFigureHeight = 190;

void haldiPicture(Canvas& c, const Theme&) {
    cairo_t* cr = c.cr();
    bowlOfHaldi(cr, kPictureX + 60, 90, 120, kPictureLine);
    drawHead(cr, bride(kHaldi, kHaldi), kPictureX - 30, kPictureY + 30, 62, kPictureLine);
}

void footMehndiPicture(Canvas& c, const Theme&) {
    // The picture starts at y 52, a little under the banner's top edge, and the banner is painted
    // over it later.
    limbWithDesign(c, false, 40, 52, 220, 250);
}

void handMehndiPicture(Canvas& c, const Theme&) {
    limbWithDesign(c, true, 30, 52, 240, 250);
}

void makeupPicture(Canvas& c, const Theme& t) {
    cairo_t* cr = c.cr();
    Person p = bride(t.primary, t.secondary);
    // Changes a local Person, so the bride in the other pictures keeps her headwear.
    p.headwear = 0;
    drawHead(cr, p, kPictureX, kPictureY - 22, 78, kPictureLine);
    roundRect(cr, kPictureX + 70, 60, 26, 70, 8);
    fillOutline(cr, kRed, kPictureLine);
}

void bridePicture(Canvas& c, const Theme& t) {
    cairo_t* cr = c.cr();
    drawFigure(cr, bride(t.primary, t.secondary),
               chibi(kPictureX, kFigureFoot, kFigureHeight, -15, 15), kPictureLine);
}

void groomPicture(Canvas& c, const Theme& t) {
    cairo_t* cr = c.cr();
    drawFigure(cr, groom(t.deep.lighter(0.15), t.primary),
               chibi(kPictureX, kFigureFoot, kFigureHeight, -10, 10, true), kPictureLine);
}

void mandapPicture(Canvas& c, const Theme& t) {
    cairo_t* cr = c.cr();
    // At s = 230 the roof spans x 23.5 to 276.5 and the posts end at y 76.5, which fits between
    // the card's sides and above the banner.
    mandapSketch(cr, t, kPictureX, kPictureY, 230, kPictureLine);
}

void baraatPicture(Canvas& c, const Theme& t) {
    cairo_t* cr = c.cr();
    // Moved 40 to the left to make room for the drum centred at x 220.
    drawFigure(cr, groom(t.deep.lighter(0.15), t.primary),
               chibi(kPictureX - 40, kFigureFoot, kFigureHeight, 0, 30, true), kPictureLine);
    ellipse(cr, kPictureX + 70, 120, 40, 50);
    fillOutline(cr, t.accent, kPictureLine);
    for (int k = -1; k <= 1; k += 2) {
        ellipse(cr, kPictureX + 70 + k * 40, 120, 8, 50);
        fillOutline(cr, hex(0xF3E2C0), kPictureLine);
    }
}

void ritesPicture(Canvas& c, const Theme& t) {
    cairo_t* cr = c.cr();
    couple(cr, t, kPictureX, 70, 200, kPictureLine);
    // Glow and flame are painted after the couple, so the fire burns in front of them.
    glow(cr, kPictureX, 90, 50, hex(0xFFB020), 0.8);
    teardrop(cr, kPictureX, 100, 50, 30, 90);
    fillOutline(cr, hex(0xFF8A1E), kPictureLine);
}

void ringGamePicture(Canvas& c, const Theme&) {
    // The ring game's brass bowl of milk, the ring hovering over it.
    DesignRect r{250, 120, 810, 560};
    // Bowl and milk share the design rectangle and the target, which keeps the milk inside the
    // bowl. The ring has a target of its own, and its empty crop means the whole image.
    paintPlaced(c, "RFPbowl1.png", {}, 530, 292, r, 20, 50, 260, 210);
    paintPlaced(c, "RFmilkAni%d.png", {1, 0, 0}, 497, 294, r, 20, 50, 260, 210);
    paintImage(c, "RFPring2.png", {}, {}, 95, 175, 110, 100);
}

void receptionPicture(Canvas& c, const Theme& t) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 9; ++i) {
        // Nine lights from x 30 to 270: the ends hang at y 290 and the middle one at 260. The
        // couple is painted afterwards and stands in front of them.
        double x = 30 + i * 30.0, y = 290 - std::sin(i / 8.0 * kPi) * 30;
        glow(cr, x, y, 14, hex(0xFFE9A0), 0.9);
        circle(cr, x, y, 4);
        setColor(cr, kWhite);
        cairo_fill(cr);
    }
    couple(cr, t, kPictureX, 70, 200, kPictureLine);
}

void photoShootPicture(Canvas& c, const Theme&) {
    cairo_t* cr = c.cr();
    roundRect(cr, kPictureX - 90, kPictureY - 50, 180, 120, 20);
    fillOutline(cr, hex(0x555A66), kPictureLine);
    circle(cr, kPictureX, kPictureY + 10, 40);
    fillOutline(cr, hex(0x9FD8F0), kPictureLine);
    heart(cr, kPictureX, kPictureY + 10, 30);
    fillOutline(cr, kRed, kPictureLine * 0.6);
}

// By level 1..12.
using Picture = void (*)(Canvas& c, const Theme& t);
// The order must match kLevelNames, since drawLevelThumb looks both up by the same level number.
constexpr Picture kLevelPictures[12] = {haldiPicture,    footMehndiPicture, handMehndiPicture,
                                        makeupPicture,   bridePicture,      groomPicture,
                                        mandapPicture,   baraatPicture,     ritesPicture,
                                        ringGamePicture, receptionPicture,  photoShootPicture};

}  // namespace

void drawLevelThumb(Canvas& c, int, const Args& n) {
    cairo_t* cr = c.cr();
    const Theme& t = theme(n.a);
    roundRect(cr, 6, 6, 288, 318, 26);
    fillGradient(cr, t.skyTop, 324, t.skyBottom, 6, 0);
    glow(cr, 150, 190, 140, kWhite, 0.7);
    // n.b must be 1 to 12, as it indexes the table directly. The picture goes between the sky and
    // the banner, so that the banner and the border can cover its edges.
    kLevelPictures[n.b - 1](c, t);
    banner(cr, 150, 36, 230, 46, t.deep, 3);
    std::string label = kLevelNames[(n.b - 1) % 12];
    // Names longer than 7 characters get the smaller size to fit the banner: Wedding has 7 and
    // keeps 28, Ring Game has 9 and gets 24.
    text(cr, label, 150, 38, label.size() > 7 ? 24 : 28, kWhite, t.deep.darker(0.3), 3);
    circle(cr, 262, 290, 26);
    fillOutline(cr, t.accent, 3);
    text(cr, std::to_string(n.b), 262, 290, 28, kWhite, t.accent.darker(0.4), 2);
    // The borders come last, so that picture and glow cannot paint over the frame.
    roundRect(cr, 6, 6, 288, 318, 26);
    strokeLine(cr, t.deep, 6);
    roundRect(cr, 16, 16, 268, 298, 18);
    strokeLine(cr, kGold, 2.5);
}

}  // namespace art

// Full-screen backdrops: rooms, the wedding garden, the close-up table, built from a few parts
// (patterned wall, arched jharokha windows, drapes, lanterns, floor) in the variant's colours.
#include <cmath>

#include "ArtKit.h"

namespace art {

namespace {

// Every position in this file is in a 1024 by 768 scene whose y grows upward: the floor starts at
// 0 and kH is the ceiling. Gradient calls therefore name the upper colour and its height first.
constexpr double kW = 1024, kH = 768;

// Covers the part above floorY with a gradient and a half-drop flower pattern.
void wall(cairo_t* cr, const Theme& t, double floorY) {
    cairo_rectangle(cr, 0, floorY, kW, kH - floorY);
    fillGradient(cr, t.skyTop.lighter(0.2), kH, t.skyBottom.lighter(0.15), floorY);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 14; ++col) {
            // Odd rows shift by half the 80 unit pitch, so the flowers stagger. With floorY 230
            // the rows sit at 270, 340 and so on up to 760; the ninth would be at 830, above the
            // picture, and is skipped.
            double x = col * 80 + (row % 2) * 40, y = floorY + 40 + row * 70;
            if (y > kH) continue;
            petalFlower(cr, x, y, 9, 6, t.secondary.lighter(0.3), t.primary.lighter(0.4), 0);
        }
}

// Must run after wall(): the skirting reaches from floorY - 10 to floorY + 4 and hides the seam
// between the two gradients. The gold strip is its top 4 units.
void floor(cairo_t* cr, const Theme& t, double floorY) {
    cairo_rectangle(cr, 0, 0, kW, floorY);
    fillGradient(cr, t.floor.lighter(0.15), floorY, t.floor.darker(0.15), 0);
    cairo_rectangle(cr, 0, floorY - 10, kW, 14);
    setColor(cr, t.deep.lighter(0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, floorY, kW, 4);
    setColor(cr, kGold);
    cairo_fill(cr);
    // Boards spread from 60 units apart at the wall to 160 at the front edge, which gives the
    // floor depth. Line i = 4 runs from x 752 to x 1152, so the outer ones leave the picture
    // before they reach the bottom.
    for (int i = -8; i <= 8; ++i) {
        cairo_move_to(cr, 512 + i * 60, floorY - 10);
        cairo_line_to(cr, 512 + i * 160, 0);
        strokeLine(cr, t.floor.darker(0.25), 2, 0.35);
    }
}

// Only builds the closed path of a pointed arch and leaves it current; the caller has to paint it.
// The sides are straight up to 0.62 of h, then curve in to the tip at baseY + h.
void ogee(cairo_t* cr, double cx, double baseY, double w, double h) {
    cairo_move_to(cr, cx - w / 2, baseY);
    cairo_line_to(cr, cx - w / 2, baseY + h * 0.62);
    cairo_curve_to(cr, cx - w / 2, baseY + h * 0.85, cx - w * 0.1, baseY + h * 0.86, cx, baseY + h);
    cairo_curve_to(cr, cx + w * 0.1, baseY + h * 0.86, cx + w / 2, baseY + h * 0.85, cx + w / 2,
                   baseY + h * 0.62);
    cairo_line_to(cr, cx + w / 2, baseY);
    cairo_close_path(cr);
}

// Painted back to front: frame, sky, bars, sill. The frame is the same arch, 18 units wider on
// each side and 12 lower, so a 170 by 300 window at base 330 gets a frame 206 wide from 318 to
// 648.
void archWindow(cairo_t* cr, const Theme& t, double cx, double baseY, double w, double h, Rgb sky) {
    ogee(cr, cx, baseY - 12, w + 36, h + 30);
    fillOutline(cr, t.deep.lighter(0.35), 3);
    ogee(cr, cx, baseY, w, h);
    fillGradient(cr, sky.lighter(0.3), baseY + h, sky, baseY, 3);
    // Two upright bars split the glass in thirds. They stop at three quarters of the height, where
    // the arch is still wider than their positions, so their ends stay on the glass.
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, cx - w / 2 + w * i / 3, baseY);
        cairo_line_to(cr, cx - w / 2 + w * i / 3, baseY + h * 0.75);
        strokeLine(cr, t.deep.lighter(0.35), 4);
    }
    cairo_move_to(cr, cx - w / 2, baseY + h * 0.5);
    cairo_line_to(cr, cx + w / 2, baseY + h * 0.5);
    strokeLine(cr, t.deep.lighter(0.35), 4);
    // The sill covers the frame's lower edge and sticks out 8 units past it on either side.
    roundRect(cr, cx - w / 2 - 26, baseY - 24, w + 52, 18, 6);
    fillOutline(cr, t.deep.lighter(0.2), 3);
}

// x is the picture edge the curtain hangs from and side its direction, 1 to the right or -1 to the
// left. Every horizontal offset is multiplied by side, so one set of numbers draws both curtains;
// at x 1024 with side -1 the cloth reaches in to 834.
void drape(cairo_t* cr, const Theme& t, double x, double side) {
    cairo_move_to(cr, x, kH);
    cairo_line_to(cr, x + side * 190, kH);
    cairo_curve_to(cr, x + side * 150, kH - 140, x + side * 60, kH - 240, x + side * 30, kH - 520);
    cairo_curve_to(cr, x + side * 50, kH - 560, x + side * 10, kH - 600, x, kH - 620);
    cairo_close_path(cr);
    fillGradient(cr, t.primary.lighter(0.1), kH, t.primary.darker(0.15), kH - 620, 3);
    // Folds start 45 units apart at the ceiling and close up to 6 apart near the lower end,
    // following the gathered cloth.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, x + side * 45 * i, kH);
        cairo_curve_to(cr, x + side * 38 * i, kH - 200, x + side * 14 * i, kH - 400,
                       x + side * 6 * i, kH - 560);
        strokeLine(cr, t.primary.darker(0.3), 2, 0.4);
    }
    ellipse(cr, x + side * 36, kH - 470, 26, 12);
    fillOutline(cr, kGold, 2);
}

// x, y is the middle of the body and s its scale; the cord always comes down from the ceiling. The
// glow goes on before the body, which would otherwise be washed over by it.
void lantern(cairo_t* cr, const Theme& t, double x, double y, double s) {
    cairo_move_to(cr, x, kH);
    cairo_line_to(cr, x, y + s * 0.7);
    strokeLine(cr, kGold.darker(0.3), 2);
    glow(cr, x, y, s * 1.6, hex(0xFFE08A), 0.5);
    roundRect(cr, x - s * 0.4, y - s * 0.6, s * 0.8, s * 1.2, s * 0.3);
    fillOutline(cr, t.accent, 2.5);
    roundRect(cr, x - s * 0.25, y - s * 0.4, s * 0.5, s * 0.8, s * 0.2);
    setColor(cr, hex(0xFFF0B0));
    cairo_fill(cr);
    teardrop(cr, x, y - s * 0.85, s * 0.5, s * 0.25, -90);
    fillOutline(cr, kGold, 2);
}

// x is the middle and y the underside. The height follows the width at 0.42, so a bolster 200 wide
// is 84 high.
void bolster(cairo_t* cr, const Theme& t, double x, double y, double w) {
    roundRect(cr, x - w / 2, y, w, w * 0.42, w * 0.2);
    fillGradient(cr, t.accent.lighter(0.2), y + w * 0.42, t.accent.darker(0.1), y, 3);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * w * 0.3, y + 4);
        cairo_line_to(cr, x + i * w * 0.3, y + w * 0.42 - 4);
        strokeLine(cr, kGold, 4);
    }
}

// Five swags of 205 units make 1025, just enough to span the 1024 wide picture.
void topGarland(cairo_t* cr, const Theme& t) {
    for (int i = 0; i < 5; ++i)
        garland(cr, i * 205.0, kH - 6, i * 205.0 + 205, kH - 6, 38, 12, t.flower, kHaldi, 1.6);
}

void fairyLights(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int n) {
    // Control point of a quadratic curve. Its middle lies halfway between the chord and this
    // point, so lowering it by 2 * sag makes the wire drop by exactly sag: ends at 600 with sag 60
    // put the control at 480 and the middle at 540.
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2 - 2 * sag;
    cairo_move_to(cr, x0, y0);
    // Cairo draws cubic curves only, so the quadratic's control is raised to two cubic ones, each
    // two thirds of the way from an end to it. The wire keeps the exact shape that the bulb
    // formula below uses.
    cairo_curve_to(cr, x0 + (cx - x0) * 2 / 3, y0 + (cy - y0) * 2 / 3, x1 + (cx - x1) * 2 / 3,
                   y1 + (cy - y1) * 2 / 3, x1, y1);
    strokeLine(cr, hex(0x5A4030), 1.5, 0.7);
    // Places n + 1 bulbs, both ends included, hung 4 units under the wire. n must be at least 1,
    // since it divides.
    for (int i = 0; i <= n; ++i) {
        double s = static_cast<double>(i) / n, u = 1 - s;
        double x = u * u * x0 + 2 * u * s * cx + s * s * x1;
        double y = u * u * y0 + 2 * u * s * cy + s * s * y1;
        glow(cr, x, y - 4, 12, hex(0xFFE9A0), 0.8);
        circle(cr, x, y - 4, 3.5);
        setColor(cr, hex(0xFFF7D6));
        cairo_fill(cr);
    }
}

void tree(cairo_t* cr, double x, double baseY, double s, Rgb leafy) {
    roundRect(cr, x - s * 0.08, baseY, s * 0.16, s * 0.6, s * 0.05);
    fillOutline(cr, hex(0x8B5A3C), 3);
    // The five crown circles fan from 14 to 166 degrees in steps of 38. The loop only adds to the
    // path; one fill after it paints the crown over the top of the trunk.
    for (int i = 0; i < 5; ++i) {
        double a = rad(90 + (i - 2) * 38);
        circle(cr, x + std::cos(a) * s * 0.28, baseY + s * 0.75 + std::sin(a) * s * 0.22, s * 0.3);
    }
    fillOutline(cr, leafy, 3);
}

}  // namespace

// Garden paints a complete outdoor scene and returns; the other styles share wall, floor and top
// garland and differ in the pieces between. Later pieces cover earlier ones, so the order of calls
// is the depth order.
void room(Canvas& c, const Theme& t, RoomStyle style) {
    cairo_t* cr = c.cr();
    double floorY = 230;
    if (style == RoomStyle::Garden) {
        // Wedding garden at dusk.
        cairo_rectangle(cr, 0, 0, kW, kH);
        fillGradient(cr, t.deep.lighter(0.25), kH, t.skyBottom.mix(hex(0xFFB38A), 0.4), 250);
        circle(cr, 820, 620, 46);
        setColor(cr, hex(0xFFF3D0), 0.9);
        cairo_fill(cr);
        // Multiples of fixed steps, wrapped by fmod, scatter the stars without a random source, so
        // the picture is identical on each run. Star 5 lands at x 685, y 435; heights stay between
        // 420 and 760.
        for (int i = 0; i < 40; ++i) {
            double x = std::fmod(i * 137.0, kW), y = 420 + std::fmod(i * 71.0, 340);
            sparkle(cr, x, y, 4 + (i % 3) * 2, kWhite, 0.6);
        }
        // Palace silhouette.
        cairo_move_to(cr, 0, 250);
        for (int i = 0; i <= 8; ++i) {
            double x = i * 128.0;
            cairo_line_to(cr, x, 330 + (i % 2) * 40);
            cairo_curve_to(cr, x + 30, 380 + (i % 2) * 40, x + 98, 380 + (i % 2) * 40, x + 128,
                           330);
        }
        cairo_line_to(cr, kW, 250);
        cairo_close_path(cr);
        setColor(cr, t.deep, 0.45);
        cairo_fill(cr);
        // The lawn rises to 280 and hides the flat lower edge of the silhouette at 250. The trees
        // come after it so that their trunks stand on the grass.
        cairo_rectangle(cr, 0, 0, kW, 280);
        fillGradient(cr, hex(0x8BCB6A), 280, hex(0x4E9A3E), 0);
        for (int i = 0; i < 6; ++i)
            tree(cr, 60 + i * 180.0, 250, 170 + (i % 2) * 40, hex(0x3F8A3A));
        // The two upper strings share the point 512, 690 and read as one wire held up in the
        // middle.
        fairyLights(cr, 0, 700, 512, 690, 40, 14);
        fairyLights(cr, 512, 690, 1024, 700, 40, 14);
        fairyLights(cr, 0, 600, 1024, 600, 60, 26);
        return;
    }
    wall(cr, t, floorY);
    floor(cr, t, floorY);
    Rgb sky =
        (style == RoomStyle::LagoonTerrace) ? hex(0x7FD3E8) : t.skyBottom.mix(hex(0x9FD8F0), 0.6);
    switch (style) {
        // Pairs in these rooms mirror about x 512, so their two x values add up to 1024, as 190
        // and 834 do.
        case RoomStyle::Mehndi:  // mehndi room
            archWindow(cr, t, 190, 330, 170, 300, sky);
            archWindow(cr, t, 834, 330, 170, 300, sky);
            bolster(cr, t, 120, 160, 200);
            bolster(cr, t, 904, 160, 200);
            lantern(cr, t, 512, 690, 40);
            break;
        case RoomStyle::Makeup:  // makeup room: its round mirror is an image of its own
            drape(cr, t, 0, 1);
            drape(cr, t, kW, -1);
            break;
        case RoomStyle::Dressing:  // dressing room
            archWindow(cr, t, 512, 300, 300, 380, sky);
            drape(cr, t, 0, 1);
            drape(cr, t, kW, -1);
            lantern(cr, t, 300, 650, 30);
            lantern(cr, t, 724, 650, 30);
            break;
        case RoomStyle::Groom:  // groom's room
            for (int i = 0; i < 3; ++i) archWindow(cr, t, 212 + i * 300.0, 330, 150, 280, sky);
            break;
        case RoomStyle::RingGame:  // ring-game room
            archWindow(cr, t, 512, 330, 260, 330, sky);
            lantern(cr, t, 200, 640, 34);
            lantern(cr, t, 824, 640, 34);
            bolster(cr, t, 130, 170, 180);
            bolster(cr, t, 894, 170, 180);
            break;
        case RoomStyle::Courtyard:  // courtyard
            for (int i = 0; i < 4; ++i) archWindow(cr, t, 128 + i * 256.0, 300, 170, 330, sky);
            break;
        case RoomStyle::LagoonTerrace:  // lagoon terrace
            // The water is laid over the lower 220 units of the wall and has to come before the
            // windows, whose frames stand in front of it.
            cairo_rectangle(cr, 0, floorY, kW, 220);
            fillGradient(cr, hex(0x7FD3E8), floorY + 220, hex(0x3FA6C4), floorY);
            for (int i = 0; i < 3; ++i) archWindow(cr, t, 200 + i * 312.0, 330, 190, 330, sky);
            break;
        // Any style without a case of its own ends up here.
        default:  // palace hall
            for (int i = 0; i < 5; ++i) {
                roundRect(cr, 40 + i * 230.0, floorY, 60, 470, 10);
                fillGradient(cr, t.secondary.lighter(0.4), kH, t.secondary, floorY, 3);
            }
            // Pillars stand every 230 units and leave gaps of 170, the first from 100 to 270 with
            // its middle at 185. The 182 wide sills overlap the pillars by 6 on each side, so the
            // windows follow the pillars.
            for (int i = 0; i < 4; ++i) archWindow(cr, t, 185 + i * 230.0, 330, 130, 280, sky);
            lantern(cr, t, 512, 670, 50);
            break;
    }
    // Goes on last to cover the upper ends of cords and curtains.
    topGarland(cr, t);
}

void drawHaldiMehndiBg(Canvas& c, int, const Args& n) {
    room(c, theme(n.a), RoomStyle::Mehndi);
}
void drawMakeupBg(Canvas& c, int, const Args& n) {
    room(c, theme(n.a), RoomStyle::Makeup);
}
// The vanity mirror with its bulbs, round at every screen shape (the room behind it stretches).
void drawMakeupMirror(Canvas& c, int, const Args&) {
    // Lets the drawing below use scene coordinates although the image holds the mirror alone; the
    // point must stay the centre of the circles.
    c.placeAt(512, 440);
    cairo_t* cr = c.cr();
    circle(cr, 512, 440, 330);
    fillOutline(cr, kGold.darker(0.1), 5);
    circle(cr, 512, 440, 300);
    fillGradient(cr, hex(0xE8F6FF), 740, hex(0xBFDFF0), 140, 4);
    // Eighteen bulbs at 20 degree steps close the circle. Radius 316 keeps them on the gold rim
    // between the glass at 300 and the edge at 330.
    for (int i = 0; i < 18; ++i) {
        double a = rad(i * 20);
        glow(cr, 512 + std::cos(a) * 316, 440 + std::sin(a) * 316, 24, hex(0xFFF1B8), 0.9);
    }
}
void drawDressBg(Canvas& c, int, const Args& n) {
    room(c, theme(n.a), RoomStyle::Dressing);
}
void drawGroomBg(Canvas& c, int, const Args& n) {
    room(c, theme(n.a), RoomStyle::Groom);
}
void drawMandapBg(Canvas& c, int, const Args& n) {
    room(c, theme(n.a), RoomStyle::Garden);
}
void drawRingBg(Canvas& c, int, const Args& n) {
    room(c, theme(n.a), RoomStyle::RingGame);
}

void drawRingCloseBg(Canvas& c, int, const Args&) {
    cairo_t* cr = c.cr();
    // The theme is fixed, so the close-up looks the same in every sub-level.
    const Theme& t = theme(1);
    cairo_rectangle(cr, 0, 0, kW, kH);
    fillGradient(cr, hex(0xB5532A), kH, hex(0x7E3416), 0);
    // The table top is wider than the picture, from x -108 to 1132, and its lower edge falls below
    // 0, so only its far curve shows. The gradient's limits 690 and -30 are the ellipse's own top
    // and bottom.
    ellipse(cr, 512, 330, 620, 360);
    fillGradient(cr, t.accent.lighter(0.2), 690, t.accent.darker(0.2), -30, 6);
    ellipse(cr, 512, 330, 560, 310);
    strokeLine(cr, kGold, 6);
    // Twenty-four paisleys at 15 degree steps go once round, each turned along with its angle to
    // keep the same lean to the rim.
    for (int i = 0; i < 24; ++i) {
        double a = rad(i * 15);
        paisley(cr, 512 + std::cos(a) * 520, 330 + std::sin(a) * 280, 40, i * 15.0 - 90,
                t.secondary, kGold.darker(0.2), 2);
    }
    // Petals are scattered by wrapped multiples, repeatable like the garden's stars: petal 10
    // falls at x 62, y 202.
    for (int i = 0; i < 30; ++i) {
        double x = std::fmod(i * 211.0, kW), y = std::fmod(i * 97.0, kH);
        teardrop(cr, x, y, 22, 12, i * 31.0);
        fillOutline(cr, hex(0xF0437A), 1.5, 0.8);
    }
}

}  // namespace art

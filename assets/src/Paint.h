// Drawing vocabulary of the art: colours, soft outlined shapes, flowers, paisleys, garlands, text.
// Every function draws with cairo into the current user space; art code works in y-up frames
// (see Canvas), so angles are degrees counter-clockwise and "top" means larger y.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;

    constexpr Rgb darker(double f) const { return {r * (1 - f), g * (1 - f), b * (1 - f)}; }
    constexpr Rgb lighter(double f) const {
        return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f};
    }
    constexpr Rgb mix(Rgb o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
    }
};

constexpr Rgb hex(std::uint32_t v) {
    return {static_cast<double>((v >> 16) & 0xFF) / 255.0,
            static_cast<double>((v >> 8) & 0xFF) / 255.0, static_cast<double>(v & 0xFF) / 255.0};
}

constexpr Rgb kWhite = hex(0xFFFFFF);
constexpr Rgb kInk = hex(0x4A2A1E);  // warm dark brown used instead of black for lines
constexpr Rgb kGold = hex(0xF6C344);
constexpr Rgb kSkin = hex(0xEDB68E);
constexpr Rgb kHair = hex(0x3A2418);
constexpr Rgb kLeaf = hex(0x5DAA4A);
constexpr Rgb kMarigold = hex(0xF7931E);
constexpr Rgb kHaldi = hex(0xF9C624);
constexpr Rgb kMehndiPaste = hex(0x4F5B2A);
constexpr Rgb kMehndiStain = hex(0xA8401F);
constexpr Rgb kRed = hex(0xE53945);

constexpr double kPi = 3.14159265358979323846;
constexpr double rad(double deg) {
    return deg * kPi / 180.0;
}

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Fills the current path and strokes it with a soft darker outline of width lw (0: no outline).
void fillOutline(cairo_t* cr, Rgb fill, double lw, double alpha = 1.0);
// Fills the current path with a vertical gradient from colour a at y0 to colour b at y1.
void fillGradient(cairo_t* cr, Rgb a, double y0, Rgb b, double y1, double lw = 0);
void strokeLine(cairo_t* cr, Rgb c, double lw, double alpha = 1.0);

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double rotDeg);
void heart(cairo_t* cr, double cx, double cy, double size);
void teardrop(cairo_t* cr, double cx, double cy, double len, double width, double angleDeg);

// Composite motifs; lw is the outline width.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
void petalFlower(cairo_t* cr, double cx, double cy, double r, int petals, Rgb petal, Rgb centre,
                 double lw);
void marigold(cairo_t* cr, double cx, double cy, double r, Rgb c, double lw);
void rose(cairo_t* cr, double cx, double cy, double r, Rgb c, double lw);
void lotus(cairo_t* cr, double cx, double cy, double r, Rgb c, double lw);
void leaf(cairo_t* cr, double x, double y, double len, double angleDeg, Rgb c, double lw);
void paisley(cairo_t* cr, double cx, double cy, double size, double angleDeg, Rgb fill, Rgb line,
             double lw);
// A string of marigolds hanging between two points with the given sag (design units).
void garland(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double flowerR,
             Rgb a, Rgb b, double lw);
// Dots along a quadratic curve; used for jewellery chains and pearl strings.
void beadString(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1,
                double beadR, double step, Rgb c, double lw);
void mandala(cairo_t* cr, double cx, double cy, double r, Rgb line, Rgb fill, double lw, int rings);
void diya(cairo_t* cr, double cx, double cy, double size, Rgb body, double lw);
void bell(cairo_t* cr, double cx, double cy, double size, double lw);
void banner(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, double lw);

// Bold text centred on (cx, cy) with an outline, upright in any y-up or y-down frame.
void text(cairo_t* cr, std::string_view s, double cx, double cy, double size, Rgb fill, Rgb outline,
          double outlineW);

}  // namespace art

// One image being drawn: a cairo ARGB surface plus the frame helpers that art code draws in.
// The default frame is y-up with the origin at the bottom-left pixel, as in the game's design
// space; placeAt() instead maps design coordinates onto an image shown centred at a design point.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    double w() const { return width_; }
    double h() const { return height_; }

    // y-up pixel frame: (0, 0) bottom-left, (w, h) top-right.
    void pixelFrame();
    // Design frame for an image the scene shows centred at (cx, cy) at scale 1.
    void placeAt(double cx, double cy);

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The surface's pixels as files store them, top row first: straight RGBA, or RGB laid over white.
std::vector<unsigned char> straightRows(cairo_surface_t* surface, bool alpha);

// Writes the surface losslessly as a PNG with alpha (no time or text chunks). Returns false and
// leaves a message in error when the file cannot be written.
bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace art

// Canvas frames, the surface as file pixels, and the lossless PNG writer.
#include "Canvas.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "PngFile.h"

namespace art {

// Wraps a cairo image surface and its context, sets the frame that drawing code works in, and
// turns the finished surface into file bytes. A new canvas starts in the y-up pixel frame, and
// placeAt() replaces that frame instead of adding to it. writePng() passes the surface through
// straightRows() before handing the bytes to the PNG writer.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    pixelFrame();
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::pixelFrame() {
    cairo_matrix_t m;
    // Cairo's device y runs down, so y becomes h - y: on a 60-high canvas y = 0 lands on 60, the
    // bottom edge.
    cairo_matrix_init(&m, 1, 0, 0, -1, 0, h());
    cairo_set_matrix(cr_, &m);
}

void Canvas::placeAt(double cx, double cy) {
    cairo_matrix_t m;
    // The design point (cx, cy) lands on the image's middle. For a 100x60 image at (480, 320), the
    // point (490, 330) maps to x = 490 + 50 - 480 = 60 and y = -330 + 30 + 320 = 20.
    cairo_matrix_init(&m, 1, 0, 0, -1, w() / 2 - cx, h() / 2 + cy);
    cairo_set_matrix(cr_, &m);
}

// Cairo keeps premultiplied native-endian ARGB; files want straight RGBA (or RGB) bytes.
std::vector<unsigned char> straightRows(cairo_surface_t* s, bool alpha) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s);
    int h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    size_t channels = alpha ? 4 : 3;
    std::vector<unsigned char> out(static_cast<size_t>(w) * static_cast<size_t>(h) * channels);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by stride, which may be wider than w * 4; the output is packed without
        // padding.
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        unsigned char* dst =
            out.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * channels;
        for (int x = 0; x < w; ++x) {
            std::uint32_t px = 0;
            std::memcpy(&px, row + x * 4, 4);
            unsigned a = px >> 24;
            unsigned r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            if (alpha) {
                // Alpha 0 would divide by zero, and 255 needs no change. Otherwise a / 2 rounds to
                // nearest: r = 64 at a = 128 gives (16320 + 64) / 128 = 128.
                if (a != 0 && a != 255) {
                    r = (r * 255 + a / 2) / a;
                    g = (g * 255 + a / 2) / a;
                    b = (b * 255 + a / 2) / a;
                }
                dst[0] = static_cast<unsigned char>(r > 255 ? 255 : r);
                dst[1] = static_cast<unsigned char>(g > 255 ? 255 : g);
                dst[2] = static_cast<unsigned char>(b > 255 ? 255 : b);
                dst[3] = static_cast<unsigned char>(a);
                dst += 4;
            } else {
                // Backgrounds are opaque; anything see-through is laid over white.
                unsigned inv = 255 - a;
                // Premultiplied colour never exceeds its alpha, so the sum stays within 255: black
                // at a = 128 becomes 127.
                dst[0] = static_cast<unsigned char>(r + inv);
                dst[1] = static_cast<unsigned char>(g + inv);
                dst[2] = static_cast<unsigned char>(b + inv);
                dst += 3;
            }
        }
    }
    return out;
}

bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    std::vector<unsigned char> pixels = straightRows(surface, true);
    // The 6 is the deflate level; the colour and alpha lists stay empty because RGBA pixels need
    // no palette.
    return writePngFile(path,
                        {cairo_image_surface_get_width(surface),
                         cairo_image_surface_get_height(surface),
                         PngPixels::Kind::Rgba,
                         pixels,
                         {},
                         {},
                         6},
                        error);
}

}  // namespace art

// Canvas frames and the deterministic PNG / JPEG writers.
#include "Canvas.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace art {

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
    cairo_matrix_init(&m, 1, 0, 0, -1, 0, h());
    cairo_set_matrix(cr_, &m);
}

void Canvas::placeAt(double cx, double cy) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1, 0, 0, -1, w() / 2 - cx, h() / 2 + cy);
    cairo_set_matrix(cr_, &m);
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Cairo keeps premultiplied native-endian ARGB; files want straight RGBA (or RGB) bytes.
std::vector<unsigned char> straightRows(cairo_surface_t* s, bool alpha) {
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s);
    int h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    size_t channels = alpha ? 4 : 3;
    std::vector<unsigned char> out(static_cast<size_t>(w) * static_cast<size_t>(h) * channels);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
        unsigned char* dst =
            out.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * channels;
        for (int x = 0; x < w; ++x) {
            std::uint32_t px = 0;
            std::memcpy(&px, row + x * 4, 4);
            unsigned a = px >> 24;
            unsigned r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            if (alpha) {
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
                dst[0] = static_cast<unsigned char>(r + inv);
                dst[1] = static_cast<unsigned char>(g + inv);
                dst[2] = static_cast<unsigned char>(b + inv);
                dst += 3;
            }
        }
    }
    return out;
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        error = "out of memory writing " + path;
        return false;
    }
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    std::vector<unsigned char> pixels = straightRows(surface, true);
    std::vector<png_bytep> rows(static_cast<size_t>(h));
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = pixels.data() + y * static_cast<size_t>(w) * 4;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed writing " + path;
        return false;
    }
    png_init_io(png, f.get());
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(f.get()) != 0) {
        error = "write failed for " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool writeJpeg(cairo_surface_t* surface, const std::string& path, int quality, std::string& error) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    std::vector<unsigned char> pixels = straightRows(surface, false);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f.get());
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.write_JFIF_header = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row =
            pixels.data() + static_cast<size_t>(cinfo.next_scanline) * static_cast<size_t>(w) * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (std::fflush(f.get()) != 0) {
        error = "write failed for " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace art

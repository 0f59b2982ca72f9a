// Palette quantisation and JPEG quality, each kept only where the picture shows no loss.
#include "Encoding.h"

#include <jpeglib.h>
#include <libimagequant.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "Canvas.h"
#include "PictureParts.h"
#include "PictureQuality.h"
#include "PngFile.h"

namespace art {
namespace {

using Bytes = std::vector<unsigned char>;

// Shipped pictures are written once and downloaded often: a strong deflate level (11 packs them
// 5 % tighter than zlib's best; 12 another 1 % for twice the time).
constexpr int kShippedDeflate = 11;

struct Size {
    int width;
    int height;
    size_t pixels() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
};

// A palette picture: up to 256 colours with alpha, one index a pixel.
struct Paletted {
    std::vector<PaletteColour> colours;
    Bytes alphas;
    Bytes indices;
};

struct LiqFree {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
    void operator()(liq_image* i) const { liq_image_destroy(i); }
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};

Bytes expand(const Paletted& p) {
    unsigned char table[256][4] = {};
    for (size_t i = 0; i < p.colours.size(); ++i) {
        const PaletteColour& c = p.colours[i];
        table[i][0] = c.red;
        table[i][1] = c.green;
        table[i][2] = c.blue;
        table[i][3] = i < p.alphas.size() ? p.alphas[i] : 255;
    }
    Bytes rgba(p.indices.size() * 4);
    unsigned char* out = rgba.data();
    for (const unsigned char i : p.indices) {
        std::memcpy(out, table[i], 4);
        out += 4;
    }
    return rgba;
}

// The palette and its alphas; entries past the last see-through one are opaque and left out of
// the alphas.
void takePalette(liq_result* result, Paletted& out) {
    const liq_palette* palette = liq_get_palette(result);
    out.colours.clear();
    out.alphas.clear();
    size_t lastSeeThrough = 0;
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        out.colours.push_back({c.r, c.g, c.b});
        out.alphas.push_back(c.a);
        if (c.a != 255) lastSeeThrough = i + 1;
    }
    out.alphas.resize(lastSeeThrough);
}

// The palette picture that keeps the picture: as few colours as hold it (libimagequant stops
// adding colours once it reaches the quality asked), undithered where that holds (flat areas
// compress far better), else dithered; nullopt when nothing holds.
std::optional<Paletted> quantise(const Bytes& rgba, Size size, int quality) {
    const std::unique_ptr<liq_attr, LiqFree> attr(liq_attr_create());
    if (!attr) return std::nullopt;
    liq_set_speed(attr.get(), 10);  // the quickest: the loss is measured after, whatever it is
    liq_set_quality(attr.get(), 0, quality);
    const std::unique_ptr<liq_image, LiqFree> image(
        liq_image_create_rgba(attr.get(), rgba.data(), size.width, size.height, 0));
    if (!image) return std::nullopt;
    liq_result* raw = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK) return std::nullopt;
    const std::unique_ptr<liq_result, LiqFree> result(raw);
    Paletted out;
    out.indices.resize(size.pixels());
    for (const float dithering : {0.0f, 1.0f}) {
        liq_set_dithering_level(result.get(), dithering);
        if (liq_write_remapped_image(result.get(), image.get(), out.indices.data(),
                                     out.indices.size()) != LIQ_OK)
            return std::nullopt;
        takePalette(result.get(), out);
        if (psnr(rgba, expand(out)) >= kInvisibleLossDb) return out;
    }
    return std::nullopt;
}

std::optional<Paletted> quantise(const Bytes& rgba, Size size) {
    for (const int quality : {80, 90, 100}) {
        if (std::optional<Paletted> p = quantise(rgba, size, quality)) return p;
    }
    return std::nullopt;
}

Bytes withAlpha(const Bytes& rgb) {
    Bytes rgba(rgb.size() / 3 * 4, 255);
    for (size_t i = 0, o = 0; i + 2 < rgb.size(); i += 3, o += 4) std::memcpy(&rgba[o], &rgb[i], 3);
    return rgba;
}

// Quantiser steps that rise gently with frequency, the colour's a little faster than the
// brightness's. The usual tables coarsen high frequencies steeply, to suit the eye on
// photographs; the loss kept here is the mean squared difference, which near-even steps hold
// lowest for the bits (less ringing at the cartoon edges): at the same loss, 15-20 % smaller.
struct QuantTables {
    unsigned int brightness[DCTSIZE2];
    unsigned int colour[DCTSIZE2];
};

constexpr QuantTables gentleTables() {
    QuantTables t{};
    for (unsigned int i = 0; i < DCTSIZE2; ++i) {
        const unsigned int frequency = i % DCTSIZE + i / DCTSIZE;  // 0 (flat) to 14
        t.brightness[i] = 14 + frequency;
        t.colour[i] = 14 + 2 * frequency;
    }
    return t;
}

constexpr QuantTables kGentle = gentleTables();

Bytes encodeJpeg(const Bytes& rgb, Size size, int quality, bool fullChroma) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = static_cast<JDIMENSION>(size.width);
    cinfo.image_height = static_cast<JDIMENSION>(size.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    const int scale = jpeg_quality_scaling(quality);
    jpeg_add_quant_table(&cinfo, 0, kGentle.brightness, scale, TRUE);
    jpeg_add_quant_table(&cinfo, 1, kGentle.colour, scale, TRUE);
    if (fullChroma) {
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.write_JFIF_header = TRUE;
    cinfo.optimize_coding = TRUE;  // Huffman tables fitted to the picture: smaller, no loss
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data()) + static_cast<size_t>(cinfo.next_scanline) *
                                                              static_cast<size_t>(size.width) * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + length);
    std::free(buffer);
    return out;
}

Bytes decodeJpeg(const Bytes& file, Size size) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), file.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    Bytes rgb(size.pixels() * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgb.data() + static_cast<size_t>(cinfo.output_scanline) *
                                        static_cast<size_t>(size.width) * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return rgb;
}

bool writeBytes(const std::string& path, const Bytes& bytes, std::string& error) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"),
                                                            &std::fclose);
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() ||
        std::fflush(f.get()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// Per chroma sampling (halved, then full), the lowest quality that keeps the picture (found by
// halving the range: the loss falls as the quality rises); the smaller of the two files. Cartoon
// edges in strong colours often need full chroma more than quality.
bool writeJpeg(const Bytes& rgb, Size size, const std::string& path, std::string& error) {
    constexpr int kLowest = 10, kHighest = 95;
    const Bytes drawn = withAlpha(rgb);
    Bytes best;
    for (const bool fullChroma : {false, true}) {
        int low = kLowest, high = kHighest + 1;  // the answer lies in [low, high]; high: none
        Bytes kept;
        while (low < high) {
            const int quality = (low + high) / 2;
            Bytes file = encodeJpeg(rgb, size, quality, fullChroma);
            if (psnr(drawn, withAlpha(decodeJpeg(file, size))) >= kInvisibleLossDb) {
                kept = std::move(file);
                high = quality;
            } else {
                low = quality + 1;
            }
        }
        if (!kept.empty() && (best.empty() || kept.size() < best.size())) best = std::move(kept);
    }
    if (best.empty()) best = encodeJpeg(rgb, size, kHighest, true);
    return writeBytes(path, best, error);
}

using Canvas = PngPixels::Canvas;

// The box of the texels with any alpha, one texel wider on each side where the picture has it;
// a single texel for a picture with nothing on it.
Canvas contentBox(const Bytes& rgba, Size size) {
    int x0 = size.width, y0 = size.height, x1 = -1, y1 = -1;
    for (int y = 0; y < size.height; ++y) {
        const unsigned char* row = rgba.data() + static_cast<size_t>(y) * size_t(size.width) * 4;
        for (int x = 0; x < size.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {1, 1, 0, 0};
    x0 = std::max(x0 - 1, 0);
    y0 = std::max(y0 - 1, 0);
    x1 = std::min(x1 + 1, size.width - 1);
    y1 = std::min(y1 + 1, size.height - 1);
    return {x1 - x0 + 1, y1 - y0 + 1, x0, y0};
}

Bytes crop(const Bytes& rgba, Size size, const Canvas& box) {
    Bytes out(static_cast<size_t>(box.width) * static_cast<size_t>(box.height) * 4);
    const size_t row = static_cast<size_t>(box.width) * 4;
    for (int y = 0; y < box.height; ++y) {
        const size_t from = (static_cast<size_t>(y + box.y) * static_cast<size_t>(size.width) +
                             static_cast<size_t>(box.x)) *
                            4;
        std::memcpy(out.data() + static_cast<size_t>(y) * row, rgba.data() + from, row);
    }
    return out;
}

bool writePngPicture(const Bytes& whole, Size wholeSize, const std::string& path, Loss loss,
                     Trim trim, std::string& error) {
    Canvas canvas{};
    Size size = wholeSize;
    Bytes cropped;
    if (trim == Trim::Yes) {
        const Canvas box = contentBox(whole, wholeSize);
        if (box.width != wholeSize.width || box.height != wholeSize.height) {
            canvas = {wholeSize.width, wholeSize.height, box.x, box.y};
            size = {box.width, box.height};
            cropped = crop(whole, wholeSize, box);
        }
    }
    const Bytes& rgba = canvas.width > 0 ? cropped : whole;
    // The parts of the pixels as stored (a palette may move an alpha).
    const auto partsOf = [&](const Bytes& stored) {
        return trim == Trim::Yes ? sparseParts(stored, size.width, size.height)
                                 : std::vector<PngPixels::Part>{};
    };
    if (const std::optional<Paletted> p =
            loss == Loss::Invisible ? quantise(rgba, size) : std::nullopt) {
        const std::vector<PngPixels::Part> parts = partsOf(expand(*p));
        return writePngFile(path,
                            {size.width, size.height, PngPixels::Kind::Palette, p->indices,
                             p->colours, p->alphas, kShippedDeflate, canvas, parts},
                            error);
    }
    bool opaque = true;
    for (size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
    if (!opaque) {
        const std::vector<PngPixels::Part> parts = partsOf(rgba);
        return writePngFile(path,
                            {size.width,
                             size.height,
                             PngPixels::Kind::Rgba,
                             rgba,
                             {},
                             {},
                             kShippedDeflate,
                             canvas,
                             parts},
                            error);
    }
    Bytes rgb(size.pixels() * 3);
    for (size_t i = 0, o = 0; i + 3 < rgba.size(); i += 4, o += 3)
        std::memcpy(&rgb[o], &rgba[i], 3);
    return writePngFile(
        path, {size.width, size.height, PngPixels::Kind::Rgb, rgb, {}, {}, kShippedDeflate}, error);
}

}  // namespace

bool writeShipped(cairo_surface_t* surface, const std::string& path, const std::string& reference,
                  Loss loss, Trim trim, std::string& error) {
    const Size size{cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface)};
    const bool jpeg = path.size() > 4 && path.substr(path.size() - 4) == ".jpg";
    const Bytes drawn = straightRows(surface, !jpeg);
    const bool stored = jpeg ? writeJpeg(drawn, size, path, error)
                             : writePngPicture(drawn, size, path, loss, trim, error);
    if (!stored || reference.empty()) return stored;
    return writePngFile(reference,
                        {size.width,
                         size.height,
                         jpeg ? PngPixels::Kind::Rgb : PngPixels::Kind::Rgba,
                         drawn,
                         {},
                         {},
                         1},
                        error);
}

}  // namespace art

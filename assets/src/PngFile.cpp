// The one libpng writer behind every PNG assetgen stores.
#include "PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace art {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

int channels(PngPixels::Kind kind) {
    return kind == PngPixels::Kind::Rgba ? 4 : kind == PngPixels::Kind::Rgb ? 3 : 1;
}

int colourType(PngPixels::Kind kind) {
    switch (kind) {
        case PngPixels::Kind::Rgba:
            return PNG_COLOR_TYPE_RGBA;
        case PngPixels::Kind::Rgb:
            return PNG_COLOR_TYPE_RGB;
        case PngPixels::Kind::Palette:
            return PNG_COLOR_TYPE_PALETTE;
    }
    return PNG_COLOR_TYPE_RGBA;
}

}  // namespace

bool writePngFile(const std::string& path, const PngPixels& p, std::string& error) {
    const size_t rowBytes = static_cast<size_t>(p.width) * static_cast<size_t>(channels(p.kind));
    if (p.width <= 0 || p.height <= 0 ||
        p.data.size() != rowBytes * static_cast<size_t>(p.height)) {
        error = "no pixels to write for " + path;
        return false;
    }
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
    std::vector<png_bytep> rows(static_cast<size_t>(p.height));
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(p.data.data() + y * rowBytes);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed writing " + path;
        return false;
    }
    png_init_io(png, f.get());
    png_set_compression_level(png, p.compression);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height),
                 8, colourType(p.kind), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Both chunks place these very pixels: unsafe to copy, so libpng writes them only when told.
    png_unknown_chunk chunks[2]{};
    int count = 0;
    png_byte canvasData[16];
    std::vector<png_byte> partsData;
    const auto add = [&](const char(&name)[5], png_byte* data, std::size_t size) {
        png_unknown_chunk& chunk = chunks[count++];
        std::memcpy(chunk.name, name, 5);
        chunk.data = data;
        chunk.size = size;
        chunk.location = PNG_HAVE_IHDR;
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS,
                                    reinterpret_cast<png_const_bytep>(name), 1);
    };
    if (p.canvas.width > 0) {
        const int values[4] = {p.canvas.width, p.canvas.height, p.canvas.x, p.canvas.y};
        for (size_t i = 0; i < 4; ++i)
            png_save_uint_32(canvasData + 4 * i, static_cast<png_uint_32>(values[i]));
        add("caNV", canvasData, sizeof canvasData);
    }
    if (!p.parts.empty()) {
        partsData.resize(p.parts.size() * 16);
        png_bytep at = partsData.data();
        for (const PngPixels::Part& part : p.parts) {
            for (const int v : {part.x, part.y, part.width, part.height}) {
                png_save_uint_32(at, static_cast<png_uint_32>(v));
                at += 4;
            }
        }
        add("paRT", partsData.data(), partsData.size());
    }
    if (count > 0) png_set_unknown_chunks(png, info, chunks, count);
    if (p.kind == PngPixels::Kind::Palette) {
        png_set_PLTE(png, info, p.palette.data(), static_cast<int>(p.palette.size()));
        if (!p.alphas.empty())
            png_set_tRNS(png, info, p.alphas.data(), static_cast<int>(p.alphas.size()), nullptr);
    }
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(f.get()) != 0) {
        error = "write failed for " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace art

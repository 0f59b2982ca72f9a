// Writing a PNG file from pixels in memory: RGBA, RGB or a palette with per-entry alpha.
// Deterministic (no time or text chunks).
#pragma once

#include <span>
#include <string>

namespace art {

struct PaletteColour {
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

struct PngPixels {
    enum class Kind { Rgba, Rgb, Palette };
    int width;
    int height;
    Kind kind;
    std::span<const unsigned char> data;     // top row first: 4, 3 or 1 (an index) bytes a pixel
    std::span<const PaletteColour> palette;  // for Kind::Palette
    std::span<const unsigned char> alphas;   // palette entries' alpha; missing ones are opaque
    // How hard deflate works: 1 (quick) to 12 (smallest; several times slower than 9).
    int compression;
    // Pixels cut from a larger picture: its size and their top-left corner in it, stored in a
    // private "caNV" chunk the game's loader reads (other readers skip it). Empty: not cut.
    struct Canvas {
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
    } canvas = {};
    // A sparse picture's parts (in these pixels), stored in a private "paRT" chunk: the game
    // draws only them. Every pixel outside them, and its neighbours, must be transparent.
    struct Part {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    std::span<const Part> parts = {};
};

bool writePngFile(const std::string& path, const PngPixels& pixels, std::string& error);

}  // namespace art

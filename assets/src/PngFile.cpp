// The one writer behind every PNG assetgen stores: the chunks written here, the pixels deflated
// by libdeflate, whose strongest levels pack a few per cent tighter than zlib's.
#include "PngFile.h"

#include <libdeflate.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace art {
namespace {

using Bytes = std::vector<unsigned char>;

// Bytes a pixel takes in the data. This is also the distance back to the left neighbour when
// filtering.
int channels(PngPixels::Kind kind) {
    return kind == PngPixels::Kind::Rgba ? 4 : kind == PngPixels::Kind::Rgb ? 3 : 1;
}

// The PNG header's code for each kind; it has to agree with channels(), or a reader would split
// the rows wrongly.
unsigned char colourType(PngPixels::Kind kind) {
    switch (kind) {
        case PngPixels::Kind::Rgba:
            return 6;
        case PngPixels::Kind::Rgb:
            return 2;
        case PngPixels::Kind::Palette:
            return 3;
    }
    return 6;
}

// Most significant byte first, as PNG stores its integers, whatever the machine's own order: 258
// becomes 0, 0, 1, 2.
void putUint32(Bytes& out, std::uint32_t v) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. Taking the type as an array of five makes the compiler reject a literal that is not four
// letters long.
void putChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    putUint32(out, static_cast<std::uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putUint32(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

// Picks whichever of left, above and upper left lies nearest to a + b - c. Ties go to a, then b,
// and a decoder repeats that order, so it must not change. For 100, 120 and 110 the estimate is
// 110, so c wins.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Each row behind its filter byte. A palette's indices go unfiltered (differences of indices
// mean nothing); colours take, row by row, the filter whose bytes lie closest to zero.
Bytes filteredRows(const PngPixels& p, size_t rowBytes) {
    const size_t bpp = static_cast<size_t>(channels(p.kind));
    Bytes out;
    out.reserve((rowBytes + 1) * static_cast<size_t>(p.height));
    // Stands in for the row above the first one, which PNG defines as all zero.
    const Bytes zeros(rowBytes, 0);
    // The position in this array is the filter number written to the file, so the order of the
    // predictions below is fixed.
    std::array<Bytes, 5> candidates;
    for (Bytes& c : candidates) c.resize(rowBytes);
    for (size_t y = 0; y < static_cast<size_t>(p.height); ++y) {
        const unsigned char* row = p.data.data() + y * rowBytes;
        if (p.kind == PngPixels::Kind::Palette) {
            out.push_back(0);
            out.insert(out.end(), row, row + rowBytes);
            continue;
        }
        const unsigned char* above = y == 0 ? zeros.data() : row - rowBytes;
        // Predictions use the original bytes, never filtered ones, because a decoder has restored
        // those neighbours by the time it needs them.
        for (size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0, b = above[i],
                      c = i >= bpp ? above[i - bpp] : 0, v = row[i];
            const int predicted[5] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
            for (size_t f = 0; f < 5; ++f)
                candidates[f][i] = static_cast<unsigned char>(v - predicted[f]);
        }
        size_t best = 0;
        std::uint64_t bestSum = UINT64_MAX;
        for (size_t f = 0; f < 5; ++f) {
            std::uint64_t sum = 0;
            // Reads the byte as a signed distance from zero, so 251 counts as 5. Small sums tend
            // to deflate better.
            for (const unsigned char v : candidates[f]) sum += v < 128 ? v : 256 - v;
            // Strictly less, so a tie keeps the lower filter number and the output stays
            // repeatable.
            if (sum < bestSum) {
                bestSum = sum;
                best = f;
            }
        }
        out.push_back(static_cast<unsigned char>(best));
        out.insert(out.end(), candidates[best].begin(), candidates[best].end());
    }
    return out;
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

bool deflated(const Bytes& raw, int level, Bytes& out) {
    const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(level));
    // Allocation gives null when memory runs out or the level is not one libdeflate knows.
    if (!compressor) return false;
    // Sized for the worst case first, then cut to what was used; a size of zero means failure.
    out.resize(libdeflate_zlib_compress_bound(compressor.get(), raw.size()));
    const size_t size =
        libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), out.data(), out.size());
    out.resize(size);
    return size > 0;
}

Bytes boxes(std::initializer_list<int> values) {
    Bytes out;
    for (const int v : values) putUint32(out, static_cast<std::uint32_t>(v));
    return out;
}

}  // namespace

bool writePngFile(const std::string& path, const PngPixels& p, std::string& error) {
    const size_t rowBytes = static_cast<size_t>(p.width) * static_cast<size_t>(channels(p.kind));
    // filteredRows walks the data through raw pointers and relies on this exact size. A negative
    // width makes rowBytes wrap to a huge number, but the sign test comes first and rejects it.
    if (p.width <= 0 || p.height <= 0 ||
        p.data.size() != rowBytes * static_cast<size_t>(p.height) ||
        (p.kind == PngPixels::Kind::Palette && (p.palette.empty() || p.palette.size() > 256))) {
        error = "no pixels to write for " + path;
        return false;
    }
    Bytes idat;
    // Compression runs before the file is opened, so a failure here leaves an existing file at
    // that path untouched.
    if (!deflated(filteredRows(p, rowBytes), p.compression, idat)) {
        error = "cannot compress the pixels of " + path;
        return false;
    }
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header = boxes({p.width, p.height});
    // 8 bits a sample; deflate, adaptive filtering, no interlacing.
    header.insert(header.end(), {8, colourType(p.kind), 0, 0, 0});
    putChunk(file, "IHDR", header);
    // Both private chunks place these very pixels: their names mark them unsafe to copy.
    if (p.canvas.width > 0)
        putChunk(file, "caNV", boxes({p.canvas.width, p.canvas.height, p.canvas.x, p.canvas.y}));
    // Sixteen bytes a part with no count in front; a reader gets the number from the chunk's
    // length, so 48 bytes mean three parts.
    if (!p.parts.empty()) {
        Bytes parts;
        for (const PngPixels::Part& part : p.parts) {
            const Bytes box = boxes({part.x, part.y, part.width, part.height});
            parts.insert(parts.end(), box.begin(), box.end());
        }
        putChunk(file, "paRT", parts);
    }
    // PNG wants the palette before its alphas and both before the pixel data.
    if (p.kind == PngPixels::Kind::Palette) {
        Bytes colours;
        for (const PaletteColour& c : p.palette)
            colours.insert(colours.end(), {c.red, c.green, c.blue});
        putChunk(file, "PLTE", colours);
        if (!p.alphas.empty()) putChunk(file, "tRNS", Bytes(p.alphas.begin(), p.alphas.end()));
    }
    putChunk(file, "IDAT", idat);
    putChunk(file, "IEND", {});
    // The file closes on every way out, and the deleter is not called when opening failed.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"),
                                                            &std::fclose);
    // The flush brings late write errors to light here, since the result of fclose is dropped by
    // the deleter.
    if (!f || std::fwrite(file.data(), 1, file.size(), f.get()) != file.size() ||
        std::fflush(f.get()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace art

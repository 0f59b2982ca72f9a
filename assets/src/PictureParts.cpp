// Cells of the picture marked where anything shows, merged into rectangles: runs of cells along
// each row of cells, a run extended down while the row below has the very same run.
#include "PictureParts.h"

#include <algorithm>
#include <cstddef>

namespace art {
namespace {

using Part = PngPixels::Part;

constexpr int kCellSides[] = {16, 32, 64};  // texels; the finest cells are 16 x 16
constexpr std::size_t kMostParts = 12;
constexpr long kQuadCost = 32 * 32;        // the texels of fill a quad more is worth
constexpr double kLeastShareSaved = 0.15;  // of the picture's texels
constexpr long kLeastTexelsSaved = 128 * 128;

// Per 16 x 16 cell, whether a texel in it shows or lies next to one that does.
std::vector<bool> finestCells(std::span<const unsigned char> rgba, int width, int height,
                              int columns, int rows) {
    std::vector<bool> cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    const int side = kCellSides[0];
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba.data() + static_cast<std::size_t>(y) * size_t(width) * 4;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            // The texel and its neighbours mark the cells they lie in.
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx)
                    cells[static_cast<std::size_t>((ny / side) * columns + nx / side)] = true;
            }
        }
    }
    return cells;
}

std::vector<Part> merged(const std::vector<bool>& finest, int columns, int rows, int scale,
                         int side, int width, int height) {
    const int gw = (columns + scale - 1) / scale, gh = (rows + scale - 1) / scale;
    const auto marked = [&](int cx, int cy) {
        for (int y = cy * scale; y < std::min((cy + 1) * scale, rows); ++y) {
            for (int x = cx * scale; x < std::min((cx + 1) * scale, columns); ++x)
                if (finest[static_cast<std::size_t>(y * columns + x)]) return true;
        }
        return false;
    };
    struct Open {
        int from, to, top;  // cell columns [from, to), from cell row `top` down
    };
    std::vector<Part> parts;
    const auto close = [&](const Open& o, int bottom) {
        const int x = o.from * side, y = o.top * side;
        parts.push_back(
            {x, y, std::min(o.to * side, width) - x, std::min(bottom * side, height) - y});
    };
    std::vector<Open> open, next;
    for (int cy = 0; cy < gh; ++cy) {
        next.clear();
        for (int cx = 0; cx < gw; ++cx) {
            if (!marked(cx, cy)) continue;
            int end = cx + 1;
            while (end < gw && marked(end, cy)) ++end;
            const auto same = std::find_if(open.begin(), open.end(), [&](const Open& o) {
                return o.from == cx && o.to == end;
            });
            if (same != open.end()) {
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back({cx, end, cy});
            }
            cx = end;
        }
        for (const Open& o : open) close(o, cy);
        open.swap(next);
    }
    for (const Open& o : open) close(o, gh);
    return parts;
}

}  // namespace

std::vector<Part> sparseParts(std::span<const unsigned char> rgba, int width, int height) {
    const int side = kCellSides[0];
    const int columns = (width + side - 1) / side, rows = (height + side - 1) / side;
    const std::vector<bool> finest = finestCells(rgba, width, height, columns, rows);
    const long all = long{width} * height;
    std::vector<Part> best;
    long bestScore = 0;
    for (const int cell : kCellSides) {
        std::vector<Part> parts = merged(finest, columns, rows, cell / side, cell, width, height);
        if (parts.size() > kMostParts) continue;
        long drawn = 0;
        for (const Part& p : parts) drawn += long{p.width} * p.height;
        const long score = all - drawn - kQuadCost * static_cast<long>(parts.size());
        if (score > bestScore) {
            bestScore = score;
            best = std::move(parts);
        }
    }
    long drawn = 0;
    for (const Part& p : best) drawn += long{p.width} * p.height;
    const long saved = all - drawn;
    if (best.size() < 2 || saved < kLeastTexelsSaved ||
        static_cast<double>(saved) < kLeastShareSaved * static_cast<double>(all)) {
        return {};
    }
    return best;
}

}  // namespace art

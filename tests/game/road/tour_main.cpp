// The tour: every level's finished picture on the whole road, at four screen shapes, and the
// contact sheets of them. scripts/tour runs it.
//   tour shots SHAPE SUB DIR   plays sub-level SUB (1..4) at SHAPE (4:3, 16:10, 16:9 or
//                              19.5:9) and writes each level's finished picture into DIR/<shape>/
//   tour sheets DIR            writes DIR/tour-<shape>.png (12 levels x 4 sub-levels each) and
//                              DIR/tour-strip.png (the README's few)
#include "Road.h"
#include "TourSheet.h"

#include <engine/Screenshot.h>
#include <harness/Graphics.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

struct Shape {
    const char* name;    // as given on the command line
    const char* folder;  // and as a file name
    engine::Size surface;
};
// 768 pixels high: the design height, so the pictures are drawn at design scale.
constexpr Shape kShapes[] = {
    {"4:3", "4x3", {1024, 768}},
    {"16:10", "16x10", {1229, 768}},
    {"16:9", "16x9", {1366, 768}},
    {"19.5:9", "19.5x9", {1664, 768}},
};
constexpr int kSubLevels = 4;
constexpr double kFlowersGone = 4.5;  // the celebration's flowers have fallen away
constexpr int kSheetCell = 300, kStripCell = 300;
// The README's strip: a level of each sub-level on a phone-shaped screen.
constexpr struct { int subLevel, level; } kStrip[] = {{1, 1}, {2, 5}, {3, 9}, {4, 12}};
constexpr const char* kStripShape = "19.5x9";

std::string pictureFile(const std::string& dir, const char* folder, int subLevel, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "s%d-l%02d.png", subLevel, level);
    return dir + "/" + folder + "/" + name;
}

std::string label(int subLevel, const road::Level& level) {
    return "L" + std::to_string(level.level) + " " + level.stage + " · sub-level " +
           std::to_string(subLevel);
}

const road::Level* levelOf(int number) {
    for (const road::Level& l : road::levels()) {
        if (l.level == number) return &l;
    }
    return nullptr;
}

int shots(const Shape& shape, int subLevel, const std::string& dir) {
    engine::Renderer* renderer = harness::graphicsRenderer();
    if (!renderer) {
        std::fprintf(stderr, "tour: no GL context here\n");
        return 1;
    }
    std::filesystem::create_directories(dir + "/" + shape.folder);
    game_test::GameHarness game({.surface = shape.surface, .renderer = renderer});
    bool written = true;
    const auto faults = road::play(game, subLevel, [&](const road::Level& level) {
        game.wait(kFlowersGone);
        written =
            engine::saveFrame(pictureFile(dir, shape.folder, subLevel, level.level)) && written;
    });
    for (const std::string& fault : faults) {
        std::fprintf(stderr, "tour %s sub-level %d: %s\n", shape.name, subLevel, fault.c_str());
    }
    return faults.empty() && written ? 0 : 1;
}

int sheets(const std::string& dir) {
    std::string error;
    bool ok = true;
    for (const Shape& shape : kShapes) {
        std::vector<tour::Cell> cells;
        for (int sub = 1; sub <= kSubLevels; ++sub) {
            for (const road::Level& level : road::levels()) {
                cells.push_back(
                    {pictureFile(dir, shape.folder, sub, level.level), label(sub, level)});
            }
        }
        const std::string sheet = dir + "/tour-" + shape.folder + ".png";
        const int columns = static_cast<int>(road::levels().size());
        if (tour::writeSheet(cells, columns, kSheetCell, sheet, error)) {
            std::printf("%s\n", sheet.c_str());
        } else {
            std::fprintf(stderr, "tour: %s\n", error.c_str());
            ok = false;
        }
    }
    std::vector<tour::Cell> strip;
    for (const auto& [sub, number] : kStrip) {
        if (const road::Level* level = levelOf(number)) {
            strip.push_back({pictureFile(dir, kStripShape, sub, number), label(sub, *level)});
        }
    }
    const std::string stripFile = dir + "/tour-strip.png";
    if (tour::writeSheet(strip, static_cast<int>(strip.size()), kStripCell, stripFile, error)) {
        std::printf("%s\n", stripFile.c_str());
    } else {
        std::fprintf(stderr, "tour: %s\n", error.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: tour shots 4:3|16:10|16:9|19.5:9 SUB-LEVEL DIR\n       tour sheets DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "sheets" && argc == 3) return sheets(argv[2]);
    if (mode != "shots" || argc != 5) return usage();
    const std::string_view sub = argv[3];
    if (sub.size() != 1 || sub[0] < '1' || sub[0] > '0' + kSubLevels) return usage();
    for (const Shape& shape : kShapes) {
        if (shape.name == std::string_view(argv[2])) return shots(shape, sub[0] - '0', argv[4]);
    }
    return usage();
}

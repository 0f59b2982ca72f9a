// The road as automation scripts: plays a sub-level's whole road in the harness, as the road
// test does, and writes every frame's input as the app's script, so that the desktop game and
// the browser build play the same road (`game --script FILE --seed 1`, `?script=FILE&seed=1`).
//   road_script SUB FILE [WxH]   sub-level SUB (1..4) on a WxH surface (1024x768 by default);
//   exits 1 on a road fault
#include "Road.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const int subLevel = argc == 3 || argc == 4 ? std::atoi(argv[1]) : 0;
    int width = 1024, height = 768;
    if (subLevel < 1 || subLevel > 4 ||
        (argc == 4 &&
         (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0))) {
        std::fprintf(stderr, "usage: road_script SUB(1..4) FILE [WxH]\n");
        return 2;
    }
    std::vector<std::string> lines;
    game_test::GameHarness game(
        {.surface = {static_cast<float>(width), static_cast<float>(height)}});
    game.recordScript(&lines);
    const auto faults = road::play(game, subLevel);
    game.recordScript(nullptr);
    for (const std::string& fault : faults) {
        std::fprintf(stderr, "road_script sub-level %d: %s\n", subLevel, fault.c_str());
    }
    std::ofstream out(argv[2]);
    out << "# The whole road of sub-level " << subLevel << " at " << width << "x" << height
        << ", seed 1, written by road_script: every level from the home screen.\n";
    for (const std::string& line : lines) out << line << '\n';
    out.close();
    if (!out) {
        std::fprintf(stderr, "road_script: cannot write %s\n", argv[2]);
        return 1;
    }
    return faults.empty() ? 0 : 1;
}

// The catalogue of every file the game loads: name patterns with the ranges the scenes format them
// over, the folder each file lives in, and for images their size, what to draw and which scene
// geometry decided the size. Sounds, particles and skeletons have tables of their own.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace art {
class Canvas;
}

namespace catalogue {

enum class Folder {
    Resources,
    Common,
    DressupView,
    MainScreen,
    MakeupView,
    MehndiView,
    BoyDressup,
    HaldiView,
    PhotoShoot,
    Reception,
    MandapView,
    Vivah,
    BaratView,
    BGS,
    RingFind,
    Animations,
};

constexpr std::array<std::string_view, 16> kFolderNames = {
    "Resources",  "Common",    "DressupView", "MainScreen", "MakeupView", "MehndiView",
    "BoyDressup", "HaldiView", "PhotoShoot",  "Reception",  "MandapView", "Vivah",
    "BaratView",  "BGS",       "RingFind",    "Animations",
};

constexpr std::string_view folderName(Folder f) {
    return kFolderNames[static_cast<size_t>(f)];
}

// Inclusive range of one printf number; an empty range (hi < lo) means the pattern has no such
// number.
struct Range {
    int lo = 0;
    int hi = -1;
};

// The numbers a pattern was formatted with, in the order of its "%d"s.
struct Args {
    int a = 0, b = 0, c = 0;
};

// v is the variant constant of the catalogue row, n the numbers the file name was formatted with.
using DrawFn = void (*)(art::Canvas&, int v, const Args& n);

struct ImageEntry {
    std::string_view pattern;  // "%d" placeholders, formatted with Args in order
    Range r1, r2, r3;
    Folder folder;
    int width, height;
    DrawFn draw;
    int variant;               // constant handed to draw (which icon, which layer, ...)
    std::string_view what;     // what the picture shows
    std::string_view sizedBy;  // the scene geometry that decided the size
};

std::span<const ImageEntry> images();

// One concrete file of a pattern.
struct ImageFile {
    const ImageEntry* entry;
    Args args;
    std::string name;
};
std::vector<ImageFile> expandImages();

// Formats a pattern's "%d" placeholders with the given numbers.
std::string format(std::string_view pattern, const Args& args);

}  // namespace catalogue

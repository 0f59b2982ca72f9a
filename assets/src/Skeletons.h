// The skeleton catalogue: each skeletal animation the scenes load, written as Spine 3.8 JSON, a
// text atlas and one packed page image. Parts are drawn with the figure vocabulary of the art.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace skeletons {

struct SkeletonEntry {
    std::string_view name;  // files name.json, name.atlas, name.png
    int variant;
    std::string_view what;
};

std::span<const SkeletonEntry> catalogue();

// Builds and writes the three files of one skeleton into dir; with a `reference` folder, the atlas
// page also as drawn, losslessly, into it.
bool write(const SkeletonEntry& entry, const std::string& dir, const std::string& reference,
           std::string& error);

}  // namespace skeletons

// SkeletonCache: the process-wide store of skeleton definitions and their atlases by file name,
// so every Skeleton node of the same files shares one parsed definition and one set of page
// textures. Holds one reference to each; a definition in use stays alive after a purge.
#pragma once

#include <engine/SkeletonAtlas.h>
#include <engine/SkeletonData.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

class SkeletonCache {
public:
    static SkeletonCache& instance();
    SkeletonCache(const SkeletonCache&) = delete;
    SkeletonCache& operator=(const SkeletonCache&) = delete;

    // The definition of the skeleton file `json` with the atlas file `atlas` (bare names on the
    // search paths) at `scale` (> 0), loaded on first use. Null with one warning when the scale
    // is not positive, or when a file is missing or malformed: such a file is remembered, and
    // every later call naming it is null without a word (the scene that uses it is built again
    // and again).
    SkeletonData* get(std::string_view json, std::string_view atlas, float scale);
    // Drops the definitions and atlases no skeleton uses any more, and then the page textures
    // nothing else draws; the failed files stay failed. Done after each scene switch.
    void purge();
    // Drops everything and forgets the failures: a new process's state (between tests).
    void reset();
    std::size_t size() const { return data_.size(); }

private:
    SkeletonCache();
    ~SkeletonCache();

    using Key = std::tuple<std::string, std::string, float>;
    std::map<Key, RefPtr<SkeletonData>, std::less<>> data_;
    std::map<std::string, RefPtr<SkeletonAtlas>, std::less<>> atlases_;
    std::set<std::string, std::less<>> failed_;  // files that could not be loaded
    int switchListener_;
};

}  // namespace engine

// Shared skeleton definitions and atlases, loaded on first use.
#include <engine/SkeletonCache.h>

#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/SceneSwitched.h>
#include <engine/TextureCache.h>

#include <cmath>

#include <optional>

namespace engine {
namespace {

// Drops the entries only the cache still refers to.
template <class Map>
void dropUnused(Map& map) {
    // A count of 1 is the reference the map itself holds, so an entry that anything else still
    // refers to stays.
    std::erase_if(map, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace

SkeletonCache& SkeletonCache::instance() {
    static SkeletonCache cache;
    return cache;
}

// The listener captures this, which is why the destructor has to unsubscribe it: a scene switch
// after that would call purge() on a dead cache.
SkeletonCache::SkeletonCache()
    : switchListener_(SceneSwitched::instance().subscribe([this] { purge(); })) {}

SkeletonCache::~SkeletonCache() {
    SceneSwitched::instance().unsubscribe(switchListener_);
}

SkeletonData* SkeletonCache::get(std::string_view json, std::string_view atlas, float scale) {
    // Written as a negated test so that NaN fails too, since NaN > 0 is false. Infinity is stopped
    // by isfinite.
    if (!(scale > 0 && std::isfinite(scale))) {
        logWarning("skeleton " + std::string(json) + ": scale " + std::to_string(scale) +
                   " is not a positive number");
        return nullptr;
    }
    // Scale is part of the key because parsing multiplies it into lengths and positions. One JSON
    // file asked for at 0.5 and at 1 gives two definitions that share one atlas.
    const Key key{std::string(json), std::string(atlas), scale};
    if (const auto found = data_.find(key); found != data_.end()) return found->second.get();
    if (failed_.contains(json) || failed_.contains(atlas)) return nullptr;  // warned already

    auto cachedAtlas = atlases_.find(atlas);
    if (cachedAtlas == atlases_.end()) {
        SkeletonAtlas* loaded = SkeletonAtlas::load(atlas);
        if (!loaded) {
            failed_.emplace(atlas);
            return nullptr;
        }
        // The atlas stays cached even if the JSON below fails. The next purge() drops it if
        // nothing else refers to it.
        cachedAtlas = atlases_.emplace(std::string(atlas), loaded).first;
    }
    const std::optional<std::string> text = FileSystem::instance().readText(json);
    SkeletonData* data =
        text ? SkeletonData::parse(*text, *cachedAtlas->second, scale, json) : nullptr;
    if (!data) {
        failed_.emplace(json);
        return nullptr;
    }
    data_.emplace(key, data);
    return data;
}

void SkeletonCache::purge() {
    // Definitions first: each holds its atlas, each atlas its page textures.
    dropUnused(data_);
    dropUnused(atlases_);
    TextureCache::instance().purgeUnused();
}

// Unlike purge(), this also forgets failed paths, so a file that could not be loaded is tried
// again.
void SkeletonCache::reset() {
    data_.clear();
    atlases_.clear();
    failed_.clear();
}

}  // namespace engine

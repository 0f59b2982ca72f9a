// Font lookup through the file system and the installed rasterizer.
#include "text/FontCache.h"

#include <engine/FileSystem.h>
#include <engine/Log.h>

#include <utility>

namespace engine {

// Resolves font requests through two caches. font() looks for an opened font under file, size and
// outline, and on a miss gets the file's bytes from bytes(), so several sizes of one file share a
// single read. An unusable file stays in files_ as a null pointer, which ends later attempts to
// open it without another read or warning until purge().
FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontBytes FontCache::bytes(std::string_view file) {
    // A null entry is a hit too: it is how a failed file is remembered.
    if (const auto known = files_.find(file); known != files_.end()) return known->second;
    FontBytes loaded;
    // readBytes names the file in its own warning when it is missing or unreadable.
    if (auto read = FileSystem::instance().readBytes(file)) {
        loaded = std::make_shared<const std::vector<std::uint8_t>>(std::move(*read));
    }
    files_.emplace(std::string(file), loaded);
    return loaded;
}

std::shared_ptr<const Font> FontCache::font(std::string_view file, int size, int outline) {
    FontRasterizer* rasterizer = FontRasterizer::instance();
    if (rasterizer == nullptr) {
        if (!std::exchange(warnedNoRasterizer_, true)) {
            logWarning("no font rasterizer installed: labels draw nothing");
        }
        return nullptr;
    }
    auto key = std::make_tuple(std::string(file), size, outline);
    if (const auto known = fonts_.find(key); known != fonts_.end()) return known->second;
    FontBytes data = bytes(file);
    if (!data) return nullptr;
    std::shared_ptr<const Font> opened = rasterizer->open(data, size, outline);
    if (!opened) {
        logWarning("not a usable font file: " + std::string(file));
        files_[std::string(file)] = nullptr;
        return nullptr;
    }
    fonts_.emplace(std::move(key), opened);
    return opened;
}

}  // namespace engine

// Loading textures by file name through FileSystem and the image codec, with one warning per
// unreadable (or undrawably large) name.
#include <engine/TextureCache.h>

#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/SceneSwitched.h>

#include <optional>
#include <vector>

namespace engine {

// Hands out one shared texture per name, reading and decoding the file on first request. The cache
// holds a reference to each texture in textures_, and failed_ remembers the names that gave none,
// with true where bytes were read but could not be decoded. Each finished scene switch drops the
// file textures that nobody else holds.
TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache()
    : switchListener_(SceneSwitched::instance().subscribe([this] { purgeUnused(); })) {}

TextureCache::~TextureCache() {
    // The listener captures this, so it goes before the contents do.
    SceneSwitched::instance().unsubscribe(switchListener_);
    purge();
}

Texture* TextureCache::find(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.texture;
}

Texture* TextureCache::get(std::string_view name) {
    if (Texture* cached = find(name)) return cached;
    FileSystem& files = FileSystem::instance();
    const auto failure = failed_.find(name);
    const bool warned = failure != failed_.end();
    // After the first warning stay quiet: only a missing file that has since appeared is read.
    if (warned && (failure->second || files.fullPath(name).empty())) return nullptr;
    const std::optional<std::vector<std::uint8_t>> bytes = files.readBytes(name);
    std::optional<Image> image;
    if (bytes) {
        std::string problem;
        image = decodeImage(*bytes, problem);
        if (!image && !warned) logWarning(problem + ": " + std::string(name));
    }
    if (!image) {
        // Bytes that did not decode are not tried again until a purge; a file that was missing is
        // retried once its path resolves.
        failed_.insert_or_assign(std::string(name), bytes.has_value());
        return nullptr;
    }
    Texture* texture = Texture::create(std::move(*image), std::string(name));
    insert(std::string(name), texture, true);
    return texture;
}

void TextureCache::add(std::string name, Texture* texture) {
    insert(std::move(name), texture, false);
}

void TextureCache::insert(std::string name, Texture* texture, bool fromFile) {
    if (!texture) return;
    // Retained before the old entry is released, so that adding the same texture again under its
    // name cannot destroy it.
    texture->retain();
    failed_.erase(name);
    auto [slot, inserted] = textures_.try_emplace(std::move(name), Entry{texture, fromFile});
    if (!inserted) {
        slot->second.texture->release();
        slot->second = {texture, fromFile};
    }
}

void TextureCache::purge() {
    for (auto& [name, entry] : textures_) entry.texture->release();
    textures_.clear();
    // Files that would not decode may be read again after a purge, but the entries stay, so a
    // second failure to decode logs no warning here.
    for (auto& [name, unreadable] : failed_) unreadable = false;
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& named) {
        const Entry& entry = named.second;
        // A count of one is the cache's own reference. Textures given through add() stay
        // regardless, since no file is known to bring them back.
        if (!entry.fromFile || entry.texture->referenceCount() > 1) return false;
        entry.texture->release();
        return true;
    });
}

std::vector<std::string> TextureCache::fileNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : textures_) {
        if (entry.fromFile) names.push_back(name);
    }
    return names;
}

void TextureCache::reset() {
    purge();
    failed_.clear();
}

}  // namespace engine

// TextureCache: the process-wide store of textures by file name. Textures load on first lookup
// through FileSystem and the installed ImageCodec. The cache holds one reference to each texture:
// purging drops only those, so a texture a node still draws stays alive, and the next lookup of
// its name loads the file again.
#pragma once

#include <engine/Texture.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of the image file `name` (a bare name found on the search paths), loaded on
    // first use; null when the file is missing or not a readable image, warned about once per
    // name. A missing file that appears later is picked up; an unreadable one is tried again
    // only after a purge.
    Texture* get(std::string_view name);
    // The cached texture of `name`, without loading; null when not cached.
    Texture* find(std::string_view name) const;
    // Caches a generated texture under `name` (replacing any texture of that name).
    void add(std::string name, Texture* texture);
    // Drops the cache's own references. Names already warned about stay silent.
    void purge();
    // Drops the cache's references to the textures loaded from files that nothing else holds (no
    // node draws them): done after each scene switch. They load again on their
    // next lookup. Generated textures (add()) stay: there is no file to load them from.
    void purgeUnused();
    // Drops the references and forgets the warnings too: a new process's state (between tests).
    void reset();
    std::size_t size() const { return textures_.size(); }
    // The names of the cached textures that were loaded from files.
    std::vector<std::string> fileNames() const;

private:
    TextureCache();
    ~TextureCache();

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    struct Entry {
        Texture* texture;  // retained
        bool fromFile;
    };
    void insert(std::string name, Texture* texture, bool fromFile);

    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> textures_;
    // Names that failed, warned about once: true when the file was there but unreadable.
    std::unordered_map<std::string, bool, NameHash, std::equal_to<>> failed_;
    int switchListener_;
};

}  // namespace engine

// Reading particle files once, and finding their textures: the named image through the texture
// cache first, else the embedded image, decoded once and kept in the texture cache.
#include "particles/ParticleLibrary.h"

#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/TextureCache.h>

#include "particles/EmbeddedImage.h"

namespace engine {
namespace {

std::shared_ptr<const ParticleDefinition> read(const std::string& file) {
    // A missing file is warned about (and reported as a miss) by the file system.
    const std::optional<std::string> text = FileSystem::instance().readText(file);
    if (!text) return nullptr;
    std::optional<ParticleDefinition> parsed = parseParticleDefinition(*text, file);
    if (!parsed) return nullptr;
    return std::make_shared<const ParticleDefinition>(std::move(*parsed));
}

// Texture names are relative to the plist's folder.
std::string besidePlist(const std::string& file, const std::string& name) {
    return file.substr(0, file.rfind('/') + 1) + name;
}

}  // namespace

ParticleLibrary& ParticleLibrary::instance() {
    static ParticleLibrary library;
    return library;
}

ParticleLibrary::Loaded ParticleLibrary::load(std::string_view file) {
    const std::string name(file);
    auto found = entries_.find(name);
    if (found == entries_.end()) found = entries_.emplace(name, Entry{read(name)}).first;
    Entry& entry = found->second;
    if (!entry.definition) return {};
    return {entry.definition, textureFor(entry, name)};
}

Texture* ParticleLibrary::textureFor(Entry& entry, const std::string& file) {
    if (entry.textureUnusable) return nullptr;
    const ParticleDefinition& d = *entry.definition;
    TextureCache& textures = TextureCache::instance();
    const bool embedded = !d.textureImageData.empty();
    const std::string named = d.textureFileName.empty() ? "" : besidePlist(file, d.textureFileName);
    // With an embedded image to fall back on, a missing named file is no problem: probe quietly.
    if (!named.empty() &&
        (!embedded || textures.find(named) || FileSystem::instance().exists(named))) {
        if (Texture* texture = textures.get(named)) return texture;
    }
    std::string problem = "no textureImageData";
    if (embedded) {
        const std::string key = file + "#" + (named.empty() ? "textureImageData" : named);
        if (Texture* texture = textures.find(key)) return texture;
        EmbeddedImage decoded = decodeEmbeddedImage(d.textureImageData);
        if (decoded.image) {
            Texture* texture = Texture::create(std::move(*decoded.image), key);
            textures.add(key, texture);
            return texture;
        }
        problem = decoded.error;
    }
    logWarning("particle file '" + file + "': no texture (" +
               (named.empty() ? "no textureFileName" : "'" + named + "' is unusable") + ", " +
               problem + "); the system draws nothing");
    entry.textureUnusable = true;
    return nullptr;
}

}  // namespace engine

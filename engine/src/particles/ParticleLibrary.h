// ParticleLibrary: particle definitions by file name, each file read and parsed once, and the
// texture each one draws with. An unusable file or texture is warned about once and remembered.
// Rendering thread only.
#pragma once

#include <engine/ParticleDefinition.h>
#include <engine/Texture.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ParticleLibrary {
public:
    struct Loaded {
        std::shared_ptr<const ParticleDefinition> definition;  // null: the file is unusable
        Texture* texture = nullptr;                            // null: nothing to draw with
    };

    static ParticleLibrary& instance();

    Loaded load(std::string_view file);
    void purge() { entries_.clear(); }

private:
    struct Entry {
        std::shared_ptr<const ParticleDefinition> definition;
        bool textureUnusable = false;
    };

    ParticleLibrary() = default;
    static Texture* textureFor(Entry& entry, const std::string& file);

    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine

// Counting what outlives the running scene at exit.
#include "main/Leftovers.h"

#include <engine/Scene.h>
#include <engine/SkeletonCache.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <cstdio>

namespace automation {

std::string Leftovers::summary() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "left alive at exit: %zu scenes, %zu nodes, %.1f MB of textures", scenes, nodes,
                  static_cast<double>(textureBytes) / (1 << 20));
    return text;
}

Leftovers countLeftovers() {
    engine::SkeletonCache::instance().purge();  // first: unused definitions let go of their pages
    engine::TextureCache::instance().purge();
    return {engine::Scene::liveCount(), engine::Node::liveCount(), engine::Texture::liveBytes()};
}

}  // namespace automation

// Fuzzes the texture atlas reader alone: any text is parsed, every page it names gets a texture
// and every region is looked up again by name. Seeds: the atlases of tests/data/skeleton and
// the generated assets.
#include <engine/FileSystem.h>
#include <engine/Ref.h>
#include <engine/SkeletonAtlas.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzQuiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Premultiplied pages are read from files: give them an empty folder to miss in.
    static const bool ready =
        (fuzz::silenceLog(),
         engine::FileSystem::instance().setAssetRoot(fuzz::scratchFolder("atlas-fuzz").string()),
         true);
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    engine::RefPtr<engine::SkeletonAtlas> atlas = engine::SkeletonAtlas::parse(text, "fuzz.atlas");
    if (atlas) {
        for (const engine::AtlasPage& page : atlas->pages()) {
            engine::TextureCache::instance().add(page.file,
                                                 engine::Texture::createBlank(4, 4, page.file));
        }
        atlas->loadPages("");
        for (const engine::AtlasRegion& region : atlas->regions()) {
            if (!atlas->findRegion(region.name)) std::abort();  // a parsed region must be found
            for (const engine::Vec2 uv : atlas->cornerUvs(region)) {
                if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) std::abort();
            }
        }
    }
    engine::AutoreleasePool::instance().drain();
    engine::TextureCache::instance().reset();
    return 0;
}

// Fuzzes the atlas and skeleton JSON parsers and the runtime that plays what they accept. An
// input is atlas text, a NUL byte, then skeleton JSON; without a NUL the whole input is both.
// Seeds: each tests/data/skeleton pair as <name>.atlas, '\0', <name>.json. Run, e.g.:
//   skeleton_fuzz -max_total_time=600 -dict=fuzz/skeleton.dict corpus/
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Ref.h>
#include <engine/Renderer.h>
#include <engine/Skeleton.h>
#include <engine/SkeletonAtlas.h>
#include <engine/SkeletonData.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace {

// Enough to reach every timeline kind without one input taking seconds.
constexpr std::size_t kMaxAnimations = 8;
constexpr float kSteps[] = {0, 0.1f, 0.5f, 2, 1e6f};

void setUpOnce() {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    // Premultiplied pages are read from files: give them an empty folder to miss in.
    const auto empty = std::filesystem::temp_directory_path() / "skeleton-fuzz-empty";
    std::filesystem::create_directories(empty);
    engine::FileSystem::instance().setAssetRoot(empty.string());
}

void play(engine::SkeletonData& data) {
    engine::Skeleton* skeleton = engine::Skeleton::createWithData(&data);
    engine::NullRenderer renderer;
    const std::size_t count = std::min(data.animations().size(), kMaxAnimations);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = data.animations()[i].name;
        const bool loop = i % 2 == 0;
        skeleton->setAnimation(0, name, loop);
        skeleton->addAnimation(0, name, !loop, i % 3 == 0 ? -0.25f : 0.0f);
        skeleton->addAnimation(1, name, loop, 0.5f);
        for (const float dt : kSteps) {
            skeleton->update(dt);
            skeleton->visit(renderer, engine::AffineTransform::scaling(2, -1), engine::kOpaque);
        }
    }
    if (!data.slots().empty()) skeleton->findSlot(data.slots()[0].name)->color.a = 0;
    skeleton->visit(renderer, {}, engine::kOpaque);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool ready = (setUpOnce(), true);
    (void)ready;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t split = input.find('\0');
    const std::string_view atlasText = input.substr(0, split);
    const std::string_view json = split == std::string_view::npos ? input : input.substr(split + 1);

    engine::RefPtr<engine::SkeletonAtlas> atlas =
        engine::SkeletonAtlas::parse(atlasText, "fuzz.atlas");
    if (!atlas) atlas = engine::SkeletonAtlas::parse("", "empty.atlas");
    // Every page gets a texture, so attachments are drawn.
    for (const engine::AtlasPage& page : atlas->pages()) {
        engine::TextureCache::instance().add(page.file,
                                             engine::Texture::createBlank(4, 4, page.file));
    }
    atlas->loadPages("");
    if (engine::RefPtr<engine::SkeletonData> data =
            engine::SkeletonData::parse(json, *atlas, 1.5f, "fuzz.json")) {
        play(*data);
    }
    engine::AutoreleasePool::instance().drain();
    engine::TextureCache::instance().reset();
    return 0;
}

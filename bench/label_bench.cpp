// Laying out a label whose text has no spaces, as a runaway host message would be: the text is
// cut between characters into lines of a fixed width. The time per character stays flat when the
// cutting is linear.
// Run: build/<preset>/bench/label_bench
#include <sdl/SdlFont.h>

#include <engine/FileSystem.h>
#include <engine/FontRasterizer.h>
#include <engine/Label.h>
#include <engine/Ref.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kFont = "DejaVuSans-Bold.ttf";

void BM_CutTextWithoutSpaces(benchmark::State& state) {
    FileSystem::instance().setAssetRoot(kFontFolder);
    FontRasterizer::install(std::make_unique<SdlFontRasterizer>());
    const std::string text(static_cast<std::size_t>(state.range(0)), 'W');
    for (auto _ : state) {
        Label* label =
            Label::create({.text = text, .font = kFont, .fontSize = 30, .dimensions = {590, 0}});
        benchmark::DoNotOptimize(label->contentSize());
        AutoreleasePool::instance().drain();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Label::purgeFonts();
    FontRasterizer::install(nullptr);
}
BENCHMARK(BM_CutTextWithoutSpaces)
    ->Arg(16 << 10)
    ->Arg(32 << 10)
    ->Arg(64 << 10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

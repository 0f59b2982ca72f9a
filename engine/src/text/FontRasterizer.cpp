// The process-wide font rasterizer slot.
#include <engine/FontRasterizer.h>

#include <utility>

namespace engine {
namespace {

// Owns the one rasterizer of the process: install() destroys the previous one, or empties the slot
// when given null, and current() lends a raw pointer that lasts until the next install().
std::unique_ptr<FontRasterizer>& slot() {
    static std::unique_ptr<FontRasterizer> rasterizer;
    return rasterizer;
}

}  // namespace

FontRasterizer* FontRasterizer::instance() {
    return slot().get();
}

void FontRasterizer::install(std::unique_ptr<FontRasterizer> rasterizer) {
    slot() = std::move(rasterizer);
}

}  // namespace engine

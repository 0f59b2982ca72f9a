// Graphics for tests: the real renderer on SDL's offscreen GL context (brought up once per test
// process, kept until exit), the SDL image codec for logic-only tests that need real image
// sizes, and a temporary asset folder to write image fixtures into.
#pragma once

#include <harness/Harness.h>

#include <engine/Image.h>
#include <engine/Renderer.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace harness {

// The device renderer of the process's offscreen context, drawing frames off screen at any
// surface size; null when no GL context can be had here (a warning says why).
engine::Renderer* graphicsRenderer();
// Installs the SDL image codec and font rasterizer (no GL context needed): sprites and labels
// then load real files and have their real sizes.
void installImageCodec();

// A Harness drawing through graphicsRenderer(). Check renderer() before relying on pixels.
class GraphicsHarness : public Harness {
public:
    explicit GraphicsHarness(engine::Size surface = {1024, 768}, bool drawOnDemand = true);
    engine::Renderer* renderer() const { return renderer_; }
    // The frame drawn by the last step (straight alpha, top row first); empty without a device.
    engine::Image frame() const;

private:
    engine::Renderer* renderer_;
};

// The pixels of two images of one size whose colour (and alpha, when `withAlpha`) differs in
// some channel by more than `tolerance`: rounding steps apart count as the same.
int differingPixels(const engine::Image& a, const engine::Image& b, int tolerance,
                    bool withAlpha = false);

// A fresh folder that is both the asset root and the writable folder while it lives; removed
// afterwards. Empties the texture cache on both ends so fixtures of equal names do not leak
// between tests. Installs the image codec.
class AssetFolder {
public:
    AssetFolder();
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `image` as the PNG file `name`.
    void writePng(std::string_view name, const engine::Image& image) const;
    void writeBytes(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace harness

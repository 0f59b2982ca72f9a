// Texture: an image ready for drawing. It keeps its size (and its pixels until the GPU has
// them), so scene logic knows sprite sizes even with no graphics context; the GL renderer
// uploads it on first use. Pixels are premultiplied on upload. Reference counted: the cache
// holds one reference to each texture it loaded, and each sprite drawing it holds another.
#pragma once

#include <engine/Geometry.h>
#include <engine/Image.h>
#include <engine/Ref.h>

#include <cstdint>
#include <string>

namespace engine {

class Texture : public Ref {
public:
    // Returns an autoreleased texture of the pixels (straight alpha), named for warnings/lookup.
    static Texture* create(Image image, std::string name = {});

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // Design units: one texel is one unit.
    Size contentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }
    const std::string& name() const { return name_; }

    // For the renderer: the GPU object (0 until uploaded) and the pixels awaiting upload
    // (empty once uploaded; rewritten when a render target's contents change).
    std::uint32_t deviceHandle() const { return handle_; }
    void setDeviceHandle(std::uint32_t handle) { handle_ = handle; }
    Image& pendingPixels() { return pixels_; }
    // Set by the renderer so the device object is freed with the texture.
    void setReleaseHook(void (*hook)(std::uint32_t)) { releaseHook_ = hook; }

protected:
    Texture(Image image, std::string name);
    ~Texture() override;

private:
    int width_;
    int height_;
    std::string name_;
    Image pixels_;
    std::uint32_t handle_ = 0;
    void (*releaseHook_)(std::uint32_t) = nullptr;
};

}  // namespace engine

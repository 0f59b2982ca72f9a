// Texture: an image ready for drawing. It keeps its size (and its pixels until the GPU has
// them), so scene logic knows sprite sizes even with no graphics context; the GL renderer
// uploads it on first use. Pixels are premultiplied on upload. An image of one colour throughout
// (a veil) is kept as a single texel stretched over its size. Reference counted: the cache
// holds one reference to each texture it loaded, and each sprite drawing it holds another.
#pragma once

#include <engine/Geometry.h>
#include <engine/Image.h>
#include <engine/Ref.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class Texture : public Ref {
public:
    // Returns an autoreleased texture of the pixels (straight alpha), named for warnings/lookup.
    static Texture* create(Image image, std::string name = {});
    // Returns an autoreleased texture of the size with no pixels of its own: transparent until
    // something is drawn into it (the surface of a render target).
    static Texture* createBlank(int width, int height, std::string name = {});

    // The image's size (a one-colour image is stored smaller: see storedWidth).
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // Texels the device holds: the image's size, or 1 × 1 for an image of one colour.
    int storedWidth() const { return oneColour_ ? 1 : width_; }
    int storedHeight() const { return oneColour_ ? 1 : height_; }
    // Design units: one texel is one unit.
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::string& name() const { return name_; }
    // Every texel fully opaque (a JPEG backdrop): drawn at full opacity it needs no blending.
    // A blank texture (a render target's surface) never is.
    bool isOpaque() const { return opaque_; }
    // Bytes the device holds for it: opaque art is kept without alpha (three bytes a texel), the
    // rest with it.
    std::size_t bytes() const {
        return static_cast<std::size_t>(storedWidth()) * static_cast<std::size_t>(storedHeight()) *
               (opaque_ ? 3 : 4);
    }
    // The bytes of every texture alive in the process (texture memory, for budgets and benches).
    static std::size_t liveBytes() { return liveBytes_; }

    // Replaces the pixels (straight alpha; the size may change), e.g. a label drawn anew. The
    // renderer uploads them before the texture is next drawn.
    void setPixels(Image image);

    // --- For the renderer ---
    // The GPU object (0 until uploaded).
    std::uint32_t deviceHandle() const { return handle_; }
    void setDeviceHandle(std::uint32_t handle) { handle_ = handle; }
    // True while pixels wait for upload (a blank texture waits for its first allocation).
    bool needsUpload() const { return needsUpload_; }
    // The pixels awaiting upload: empty for a blank texture, dropped once uploaded.
    Image& pendingPixels() { return pixels_; }
    // Called by the renderer once the device has the pixels; frees the CPU copy.
    void markUploaded();
    // Set by the renderer so the device object is freed with the texture.
    void setReleaseHook(void (*hook)(std::uint32_t)) { releaseHook_ = hook; }
    // The device went away: drop the handle; the next renderer allocates the texture anew
    // (blank once its pixels were uploaded and dropped).
    void forgetDevice();

protected:
    Texture(Image image, std::string name);
    ~Texture() override;

private:
    void take(Image image);

    static inline std::size_t liveBytes_ = 0;
    int width_;
    int height_;
    std::string name_;
    Image pixels_;
    bool needsUpload_ = true;
    bool opaque_ = false;
    bool oneColour_ = false;
    std::uint32_t handle_ = 0;
    void (*releaseHook_)(std::uint32_t) = nullptr;
};

}  // namespace engine

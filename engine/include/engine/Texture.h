// Texture: an image ready for drawing. It keeps its size (and its pixels until the GPU has
// them), so scene logic knows sprite sizes even with no graphics context; the GL renderer
// uploads it on first use. Pixels are premultiplied on upload. Reference counted: the cache
// holds one reference to each texture it loaded, and each sprite drawing it holds another.
// A picture stored trimmed to its content keeps its whole size (its canvas) as its size: only
// the stored texels take memory, and sprites draw only where they lie (only its parts, for a
// sparse picture). An image of one colour throughout (a veil) is kept on the device as a single
// texel stretched over it.
#pragma once

#include <engine/Geometry.h>
#include <engine/Image.h>
#include <engine/Ref.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture : public Ref {
public:
    // Returns an autoreleased texture of the pixels (straight alpha), named for warnings/lookup.
    static Texture* create(Image image, std::string name = {});
    // Returns an autoreleased texture of the size with no pixels of its own: transparent until
    // something is drawn into it (the surface of a render target).
    static Texture* createBlank(int width, int height, std::string name = {});

    // The picture's size in texels (a trimmed picture's canvas).
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // The texels it stores, in the picture's texels (origin top-left, y down): the whole picture
    // unless it was trimmed.
    const Rect& storedRect() const { return stored_; }
    bool isTrimmed() const { return stored_ != Rect{{0, 0}, contentSize()}; }
    int storedWidth() const { return static_cast<int>(stored_.size.width); }
    int storedHeight() const { return static_cast<int>(stored_.size.height); }
    // Texels the device holds: the stored ones, or one for an image of one colour throughout.
    int deviceWidth() const { return oneColour_ ? 1 : storedWidth(); }
    int deviceHeight() const { return oneColour_ ? 1 : storedHeight(); }
    // For a quad showing the whole picture (corners bottom-left, bottom-right, top-left,
    // top-right with texture coordinates 0 to 1 over the picture, v down): the part of it the
    // stored texels cover, normalised as quadPart takes it, and the texture coordinate of a
    // point of the picture in the stored texels.
    Rect storedPart() const;
    Vec2 storedUv(Vec2 pictureUv) const;
    // A sparse picture's parts, in the picture's texels (origin top-left, y down): the only
    // places it shows anything; sprites draw just them. Empty: the stored texels as a whole.
    const std::vector<Rect>& parts() const { return parts_; }
    // Design units: one texel is one unit.
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::string& name() const { return name_; }
    // Every stored texel fully opaque (a JPEG backdrop): drawn at full opacity it needs no
    // blending.
    // A blank texture (a render target's surface) never is.
    bool isOpaque() const { return opaque_; }
    // Bytes the device holds for its stored texels: opaque art is kept without alpha (three
    // bytes a texel), the rest with it.
    std::size_t bytes() const {
        return static_cast<std::size_t>(deviceWidth()) * static_cast<std::size_t>(deviceHeight()) *
               (opaque_ ? 3 : 4);
    }
    // The bytes of every texture alive in the process (texture memory, for budgets and benches).
    static std::size_t liveBytes() { return liveBytes_; }

    // Replaces the pixels (straight alpha; the size may change, a canvas with it), e.g. a label
    // drawn anew. The renderer uploads them before the texture is next drawn.
    void setPixels(Image image);

    // --- For the renderer ---
    // The GPU object (0 until uploaded).
    std::uint32_t deviceHandle() const { return handle_; }
    void setDeviceHandle(std::uint32_t handle) { handle_ = handle; }
    // True while pixels wait for upload (a blank texture waits for its first allocation).
    bool needsUpload() const { return needsUpload_; }
    // The pixels awaiting upload: empty for a blank texture, the one texel of an image of one
    // colour, dropped once uploaded.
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
    int width_ = 0;
    int height_ = 0;
    Rect stored_;
    std::vector<Rect> parts_;
    std::string name_;
    Image pixels_;
    bool needsUpload_ = true;
    bool opaque_ = false;
    bool oneColour_ = false;
    std::uint32_t handle_ = 0;
    void (*releaseHook_)(std::uint32_t) = nullptr;
};

}  // namespace engine

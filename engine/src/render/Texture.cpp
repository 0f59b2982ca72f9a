// Texture construction, pixel replacement and release of the device object.
#include <engine/Texture.h>

#include <utility>
#include <vector>

namespace engine {
namespace {
// Keeps a picture's pixels until they are uploaded, along with what drawing needs to know of them:
// full size, stored box, parts, and whether they are opaque or of one colour. Construction and
// setPixels() both go through take(), which works all of this out anew. The total in liveBytes_ is
// adjusted around each change and on destruction.
bool allOpaque(const Image& image) {
    // A blank texture has no pixels to judge by, so it does not count as opaque.
    if (image.rgba.empty()) return false;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) return false;
    }
    return true;
}

// One colour throughout, over more than one texel.
bool oneColour(const Image& image) {
    const std::vector<std::uint8_t>& t = image.rgba;
    // A single texel has nothing left to shrink, and an empty picture has no first texel to
    // compare with.
    if (t.size() <= 4) return false;
    for (std::size_t i = 4; i < t.size(); i += 4) {
        if (t[i] != t[0] || t[i + 1] != t[1] || t[i + 2] != t[2] || t[i + 3] != t[3]) return false;
    }
    return true;
}
}  // namespace

Texture* Texture::create(Image image, std::string name) {
    return autoreleased(new Texture(std::move(image), std::move(name)));
}

Texture* Texture::createBlank(int width, int height, std::string name) {
    return autoreleased(new Texture(Image{width, height, {}}, std::move(name)));
}

Texture::Texture(Image image, std::string name) : name_(std::move(name)) {
    take(std::move(image));
    liveBytes_ += bytes();
}

void Texture::take(Image image) {
    // With a canvas, the image is only a box cut from a larger picture: the canvas gives the
    // picture's size and the box's place in it.
    const bool cut = !image.canvas.empty();
    width_ = cut ? image.canvas.width : image.width;
    height_ = cut ? image.canvas.height : image.height;
    stored_ = {{cut ? static_cast<float>(image.canvas.x) : 0.0f,
                cut ? static_cast<float>(image.canvas.y) : 0.0f},
               {static_cast<float>(image.width), static_cast<float>(image.height)}};
    parts_.clear();
    for (const ImagePart& p : image.parts) {
        // Parts come relative to the stored box and are kept relative to the whole picture: x = 3
        // in a box starting at 10 becomes 13.
        parts_.push_back(
            {{stored_.minX() + static_cast<float>(p.x), stored_.minY() + static_cast<float>(p.y)},
             {static_cast<float>(p.width), static_cast<float>(p.height)}});
    }
    pixels_ = std::move(image);
    opaque_ = allOpaque(pixels_);
    oneColour_ = oneColour(pixels_);
    if (oneColour_) {
        // The device keeps one texel of it: so does the copy awaiting upload.
        pixels_.width = pixels_.height = 1;
        pixels_.canvas = {};
        pixels_.rgba.resize(4);
        pixels_.rgba.shrink_to_fit();
    }
}

Texture::~Texture() {
    liveBytes_ -= bytes();
    if (handle_ != 0 && releaseHook_) releaseHook_(handle_);
}

void Texture::setPixels(Image image) {
    // Counted out while the old state still stands, and back in once take() has replaced it.
    liveBytes_ -= bytes();
    take(std::move(image));
    liveBytes_ += bytes();
    needsUpload_ = true;
}

Rect Texture::storedPart() const {
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Measured from the bottom: rows 10 to 40 of 100 start at (100 - 40) / 100 = 0.6.
    return {{stored_.minX() / w, (h - stored_.maxY()) / h},
            {stored_.size.width / w, stored_.size.height / h}};
}

Vec2 Texture::storedUv(Vec2 pictureUv) const {
    return {(pictureUv.x * static_cast<float>(width_) - stored_.minX()) / stored_.size.width,
            (pictureUv.y * static_cast<float>(height_) - stored_.minY()) / stored_.size.height};
}

void Texture::markUploaded() {
    pixels_.rgba.clear();
    pixels_.rgba.shrink_to_fit();
    needsUpload_ = false;
}

void Texture::forgetDevice() {
    // The handle went with the device, so the destructor must not pass it to the release hook.
    handle_ = 0;
    releaseHook_ = nullptr;
    needsUpload_ = true;
}

}  // namespace engine

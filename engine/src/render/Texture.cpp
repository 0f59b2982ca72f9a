// Texture construction, pixel replacement and release of the device object.
#include <engine/Texture.h>

#include <utility>
#include <vector>

namespace engine {
namespace {
bool allOpaque(const Image& image) {
    if (image.rgba.empty()) return false;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) return false;
    }
    return true;
}

// One colour throughout, over more than one texel.
bool oneColour(const Image& image) {
    const std::vector<std::uint8_t>& t = image.rgba;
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
}

void Texture::take(Image image) {
    width_ = image.width;
    height_ = image.height;
    pixels_ = std::move(image);
    opaque_ = allOpaque(pixels_);
    oneColour_ = oneColour(pixels_);
    liveBytes_ += bytes();
}

Texture::~Texture() {
    liveBytes_ -= bytes();
    if (handle_ != 0 && releaseHook_) releaseHook_(handle_);
}

void Texture::setPixels(Image image) {
    liveBytes_ -= bytes();
    take(std::move(image));
    needsUpload_ = true;
}

void Texture::markUploaded() {
    pixels_.rgba.clear();
    pixels_.rgba.shrink_to_fit();
    needsUpload_ = false;
}

void Texture::forgetDevice() {
    handle_ = 0;
    releaseHook_ = nullptr;
    needsUpload_ = true;
}

}  // namespace engine

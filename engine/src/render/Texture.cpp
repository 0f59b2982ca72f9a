// Texture construction, pixel replacement and release of the device object.
#include <engine/Texture.h>

#include <utility>

namespace engine {
namespace {
bool allOpaque(const Image& image) {
    if (image.rgba.empty()) return false;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) return false;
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

Texture::Texture(Image image, std::string name)
    : width_(image.width),
      height_(image.height),
      name_(std::move(name)),
      pixels_(std::move(image)),
      opaque_(allOpaque(pixels_)) {
    liveBytes_ += bytes();
}

Texture::~Texture() {
    liveBytes_ -= bytes();
    if (handle_ != 0 && releaseHook_) releaseHook_(handle_);
}

void Texture::setPixels(Image image) {
    liveBytes_ -= bytes();
    width_ = image.width;
    height_ = image.height;
    pixels_ = std::move(image);
    opaque_ = allOpaque(pixels_);
    liveBytes_ += bytes();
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

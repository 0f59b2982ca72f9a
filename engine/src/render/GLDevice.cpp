// Texture objects on the GL device: upload, framebuffers for render targets, release.
#include "render/GLDevice.h"

#include <engine/Log.h>

#include "render/Pixels.h"

#include <cstddef>

namespace engine::gl {
namespace {

// Restores the bound framebuffer and the viewport: the device works on other surfaces in the
// middle of a renderer's flush.
class KeepSurface {
public:
    KeepSurface() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
    }
    ~KeepSurface() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    }
    // A copy would restore the saved state a second time, at the end of its own scope.
    KeepSurface(const KeepSurface&) = delete;
    KeepSurface& operator=(const KeepSurface&) = delete;

private:
    GLint framebuffer_ = 0;
    GLint viewport_[4] = {};
};

// True only when the buffer holds exactly four bytes for each texel; 2 by 3 texels need 24.
// prepare uploads anything else as a blank texture.
bool validPixels(const Image& image) {
    return !image.rgba.empty() && image.rgba.size() == static_cast<std::size_t>(image.width) *
                                                           static_cast<std::size_t>(image.height) *
                                                           4;
}

}  // namespace

Device& Device::instance() {
    // Never destroyed: textures released during static destruction still find it.
    static Device* device = new Device();
    return *device;
}

// Queries GL, so the context must already be current.
void Device::open() {
    open_ = true;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
}

// Also needs the context, as it deletes GL objects. Each texture is told to forget the device,
// since its handle means nothing afterwards.
void Device::close() {
    for (auto& [handle, entry] : textures_) {
        entry.texture->forgetDevice();
        if (const auto fb = framebuffers_.find(handle); fb != framebuffers_.end()) {
            glDeleteFramebuffers(1, &fb->second);
        }
        glDeleteTextures(1, &handle);
    }
    textures_.clear();
    framebuffers_.clear();
    open_ = false;
}

// The hook prepare installs on a texture. It is static and finds the device through instance().
// After close the GL objects are already gone, so it does nothing.
void Device::release(std::uint32_t handle) {
    Device& device = instance();
    if (!device.open_) return;
    if (const auto fb = device.framebuffers_.find(handle); fb != device.framebuffers_.end()) {
        glDeleteFramebuffers(1, &fb->second);
        device.framebuffers_.erase(fb);
    }
    glDeleteTextures(1, &handle);
    device.textures_.erase(handle);
}

// Returns the texture's GL name, creating the object on first use and uploading when pixels are
// pending; 0 means the device is closed. An up-to-date texture returns at once and is not bound,
// so callers bind it themselves.
GLuint Device::prepare(Texture& texture) {
    GLuint handle = texture.deviceHandle();
    if (handle != 0 && !texture.needsUpload()) return handle;
    if (!open_) return 0;
    if (handle == 0) {
        glGenTextures(1, &handle);
        glBindTexture(GL_TEXTURE_2D, handle);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        texture.setDeviceHandle(handle);
        texture.setReleaseHook(&Device::release);
        // The recorded filter must match the parameters set above, because bind changes them only
        // when the record differs.
        textures_[handle] = {&texture, Filter::Linear};
    } else {
        glBindTexture(GL_TEXTURE_2D, handle);
    }
    Image& pixels = texture.pendingPixels();
    int width = texture.deviceWidth(), height = texture.deviceHeight();
    const bool fits = width > 0 && height > 0 && width <= maxSize_ && height <= maxSize_;
    if (!fits) {
        logWarning("texture " + texture.name() + " of " + std::to_string(width) + "x" +
                   std::to_string(height) + " texels cannot be drawn on this device");
        // One blank texel stands in for a picture of impossible size, so the handle is still valid
        // for drawing.
        width = height = 1;
    }
    const bool blank = !fits || !validPixels(pixels);
    // The first texels, as many as the device keeps (one of an image of one colour).
    const std::size_t stored =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (blank) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    } else if (texture.isOpaque()) {
        // No alpha to keep: three quarters of the memory. The texels are packed in place, as
        // the pixels are dropped once uploaded: no copy of a picture is made.
        std::uint8_t* texels = pixels.rgba.data();
        // The write position never passes the read position: texel 1 is read from byte 4 and
        // written at byte 3, so no unread byte is overwritten.
        for (std::size_t from = 0, to = 0; from + 3 < stored; from += 4, to += 3) {
            texels[to] = texels[from];
            texels[to + 1] = texels[from + 1];
            texels[to + 2] = texels[from + 2];
        }
        // A row of 3 texels takes 9 bytes, where the default alignment of 4 would expect 12 and
        // skew the picture. Leaving it at 1 does not disturb the RGBA uploads, whose rows are
        // tightly packed too.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of 3 × width bytes
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    } else {
        // Opaque pictures skip this step, as full alpha leaves colours unchanged.
        pixels::premultiply({pixels.rgba.data(), stored});
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.rgba.data());
    }
    // Must come before framebufferOf, which calls prepare again: with the upload still pending,
    // the two would call each other without end.
    texture.markUploaded();
    // A blank texture is a render target's surface: give it its framebuffer, transparent.
    if (blank && framebufferOf(texture) != 0) clear(texture, {0, 0, 0, 0});
    return handle;
}

bool Device::bind(Texture& texture, Filter filter) {
    const GLuint handle = prepare(texture);
    if (handle == 0) return false;
    // The parameter calls below act on the bound texture, and prepare may have returned without
    // binding it.
    glBindTexture(GL_TEXTURE_2D, handle);
    Filter& current = textures_[handle].filter;
    if (current != filter) {
        current = filter;
        const GLint gl = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, gl);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, gl);
    }
    return true;
}

// Creates the framebuffer on first request and returns the stored one afterwards; 0 means the
// texture cannot be drawn into.
GLuint Device::framebufferOf(Texture& texture) {
    const GLuint handle = prepare(texture);
    if (handle == 0) return 0;
    if (const auto found = framebuffers_.find(handle); found != framebuffers_.end()) {
        return found->second;
    }
    // Made only once a framebuffer has to be built, so the stored case costs no state queries. It
    // restores the surface on the failure return too.
    const KeepSurface keep;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logWarning("cannot draw into texture " + texture.name() + ": framebuffer incomplete");
        glDeleteFramebuffers(1, &framebuffer);
        return 0;
    }
    framebuffers_[handle] = framebuffer;
    return framebuffer;
}

void Device::clear(Texture& texture, Color4F premultiplied) {
    const GLuint framebuffer = framebufferOf(texture);
    if (framebuffer == 0) return;
    const KeepSurface keep;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, texture.pixelWidth(), texture.pixelHeight());
    clearBound(premultiplied);
}

// Clears whatever framebuffer is bound. glClear obeys the scissor test, so a leftover rectangle
// would limit it; the test is switched off for the clear and restored only if it was on.
void clearBound(Color4F premultiplied) {
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl

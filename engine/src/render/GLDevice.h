// The GL objects behind textures: upload on first use (premultiplied), the framebuffers of
// render targets, and their release when a texture dies or the context goes away. One per
// process; opened by the renderer while its context is current.
#pragma once

#include <engine/Geometry.h>
#include <engine/Texture.h>

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::gl {

// How a texture is sampled: blending the four texels around each pixel, or the one under it.
enum class Filter { Linear, Nearest };

class Device {
public:
    static Device& instance();

    void open();
    // Forgets every texture (they allocate again on a later device) and frees their objects.
    void close();
    bool isOpen() const { return open_; }
    // GL_MAX_TEXTURE_SIZE of the context the device was opened on.
    int maxTextureSize() const { return maxSize_; }

    // Binds the texture to the current unit, uploading or allocating it first, sampled with
    // `filter`. False when it cannot be drawn.
    bool bind(Texture& texture, Filter filter = Filter::Linear);
    // The framebuffer drawing into `texture` (allocated with it); 0 when there is none.
    GLuint framebufferOf(Texture& texture);
    // Fills the texture with a premultiplied colour, leaving the bound framebuffer as it was.
    void clear(Texture& texture, Color4F premultiplied);

private:
    Device() = default;
    static void release(std::uint32_t handle);
    GLuint prepare(Texture& texture);

    bool open_ = false;
    GLint maxSize_ = 0;
    struct Entry {
        Texture* texture = nullptr;
        Filter filter = Filter::Linear;
    };
    std::unordered_map<GLuint, Entry> textures_;
    std::unordered_map<GLuint, GLuint> framebuffers_;  // texture -> its framebuffer
};

// Clears the bound framebuffer's colour with scissoring off, restoring the scissor state.
void clearBound(Color4F premultiplied);

}  // namespace engine::gl

// The shader programs of the renderer (GLSL ES 1.00): a texture as it is, a texture times the
// vertex colour, and the colour alone. All take world positions and map them with one uniform
// (scale xy, offset zw) into clip space.
#pragma once

#include <GLES2/gl2.h>

namespace engine::gl {

// Attribute locations shared by every program.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kUvAttribute = 1;
constexpr GLuint kColorAttribute = 2;

struct Program {
    GLuint id = 0;
    GLint transform = -1;  // vec4 uniform: clip = position * xy + zw
};

enum class Shading {
    Texture,        // the texel: for vertices all opaque white, whose multiply changes nothing
    TintedTexture,  // the texel times the vertex colour
    Color,          // the vertex colour
};

// Builds the program; id 0 (with a warning) when the device refuses it.
Program buildProgram(Shading shading);
void destroyProgram(Program& program);

}  // namespace engine::gl

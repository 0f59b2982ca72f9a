// The two shader programs of the renderer (GLSL ES 1.00): textured, and colour only. Both take
// world positions and map them with one uniform (scale xy, offset zw) into clip space.
#pragma once

#include <GLES2/gl2.h>

namespace engine::gl {

// Attribute locations shared by both programs.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kUvAttribute = 1;
constexpr GLuint kColorAttribute = 2;

struct Program {
    GLuint id = 0;
    GLint transform = -1;  // vec4 uniform: clip = position * xy + zw
};

// Builds the program; id 0 (with a warning) when the device refuses it.
Program buildProgram(bool textured);
void destroyProgram(Program& program);

}  // namespace engine::gl

// Compiling and linking the renderer's shader programs.
#include "render/GLProgram.h"

#include <engine/Log.h>

#include <string>

namespace engine::gl {
namespace {

// Every program shares this shader. With a scale of 0.01 and an offset of -1, an x of 150 lands at
// 150 * 0.01 - 1 = 0.5 in clip space. Depth is fixed at 0, so overlap is decided by draw order
// alone.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_transform;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// Texture coordinates of large textures need more than medium precision.
constexpr const char* kHighPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr const char* kTextureFragmentShader = R"(
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv);
}
)";

// The product covers all four channels, alpha included. Nothing is premultiplied here, so texel
// and colour are combined exactly as they arrive.
constexpr const char* kTintedTextureFragmentShader = R"(
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// GLSL ES gives fragment shaders no default float precision, so each needs such a line ahead of
// its first float varying.
constexpr const char* kMediumPrecision = "precision mediump float;\n";

constexpr const char* kColorFragmentShader = R"(
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    // The reported length counts the terminating null, so a buffer of that size holds the whole
    // log.
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log;
}

// The source is the precision line (none for a vertex shader) followed by the body.
GLuint compile(GLenum kind, const char* precision, const char* body) {
    const GLuint shader = glCreateShader(kind);
    // GL joins the two strings in order. The null length array makes it read each up to its
    // terminator, which is why an empty precision string is valid.
    const char* source[] = {precision, body};
    glShaderSource(shader, 2, source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        logWarning("shader does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint compileFragment(Shading shading) {
    switch (shading) {
        case Shading::Texture:
            return compile(GL_FRAGMENT_SHADER, kHighPrecision, kTextureFragmentShader);
        case Shading::TintedTexture:
            return compile(GL_FRAGMENT_SHADER, kHighPrecision, kTintedTextureFragmentShader);
        // Color leaves the switch for the shared return below, so the function yields a shader on
        // every path.
        case Shading::Color:
            break;
    }
    return compile(GL_FRAGMENT_SHADER, kMediumPrecision, kColorFragmentShader);
}

}  // namespace

Program buildProgram(Shading shading) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, "", kVertexShader);
    // Both shaders are compiled before either result is tested, so one build can log the errors of
    // both.
    const GLuint fragment = compileFragment(shading);
    Program program;
    if (vertex != 0 && fragment != 0) {
        program.id = glCreateProgram();
        glAttachShader(program.id, vertex);
        glAttachShader(program.id, fragment);
        // Attribute locations take effect only at the next link, so these calls must precede
        // glLinkProgram. Equal locations in all programs let the renderer switch programs without
        // setting up its vertex arrays differently.
        glBindAttribLocation(program.id, kPositionAttribute, "a_position");
        glBindAttribLocation(program.id, kUvAttribute, "a_uv");
        glBindAttribLocation(program.id, kColorAttribute, "a_color");
        glLinkProgram(program.id);
        GLint ok = GL_FALSE;
        glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            logWarning("shader program does not link: " + infoLog(program.id, true));
            glDeleteProgram(program.id);
            program.id = 0;
        }
    }
    // Deleting shader 0 is ignored, which covers a failed compile. Shaders still attached to a
    // linked program are only marked, and go when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (program.id == 0) return program;
    program.transform = glGetUniformLocation(program.id, "u_transform");
    if (shading != Shading::Color) {
        // glUniform1i writes to the program in use, hence the call before it. The value stays with
        // the program, so sampling from unit 0 is set once; the built program is left in use.
        glUseProgram(program.id);
        glUniform1i(glGetUniformLocation(program.id, "u_texture"), 0);
    }
    return program;
}

void destroyProgram(Program& program) {
    if (program.id != 0) glDeleteProgram(program.id);
    // Resetting the struct makes a second call harmless, since id is then 0.
    program = {};
}

}  // namespace engine::gl

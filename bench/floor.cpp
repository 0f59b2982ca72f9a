// The floor of a frame's cost: a window with the game's GL attributes (GLES 2, RGBA8, no depth
// or stencil buffer, double buffered, swap interval 0) and its pacing (a frame every 1/60 s, slept
// between), drawing each frame a cleared screen and LAYERS full-screen textured quads (one by
// default) of a 1024 x 768 picture, the first opaque, the others blended. Measure it with the
// frame probe, as the game is measured:
//   LD_PRELOAD=build/release/bench/libframe_probe.so build/release/bench/floor --size 1024x768
// It runs for --seconds (30 by default) and exits 0. Each of these flags changes one thing, to
// measure what it costs on its own:
//   --tinted       the texture multiplied by a per-vertex colour (white)
//   --blend-first  blending on for the first, opaque layer too
//   --rgb          the picture uploaded without alpha
//   --depth        a context with depth and stencil buffers (24 and 8 bits)
//   --no-clear     the screen not cleared before the first layer
//   --nearest      the picture sampled at the nearest texel (it lies texel on pixel)
//   --calls N      N more draw calls a frame, each a small blended quad with another texture
//                  bound than the one before, as the game's many small runs
//   --streamed     the quads' vertices (the game's layout) sent into a buffer every frame and
//                  drawn as indexed triangles, one call a layer
//   --window-picture  the picture as big as the window, so that it lies texel on pixel (as a
//                  still picture composed at the window's pixels does)
//   --bgra         the picture uploaded in the window's byte order (blue, green, red, alpha)
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr int kPictureWidth = 1024, kPictureHeight = 768;  // unless --window-picture
constexpr double kInterval = 1.0 / 60;

constexpr const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() { v_uv = a_uv; v_color = a_color; gl_Position = vec4(a_position, 0.0, 1.0); })";
constexpr const char* kFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_texture, v_uv); })";
constexpr const char* kTintedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; })";

struct Options {
    int width = 1024, height = 768, layers = 1, calls = 0;
    double seconds = 30;
    bool tinted = false, blendFirst = false, rgb = false, depth = false, clear = true;
    bool streamed = false, nearest = false, windowPicture = false, bgra = false;
};

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint program(const Options& o) {
    const GLuint p = glCreateProgram();
    glAttachShader(p, compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(p, compile(GL_FRAGMENT_SHADER, o.tinted ? kTintedFragment : kFragment));
    glBindAttribLocation(p, 0, "a_position");
    glBindAttribLocation(p, 1, "a_uv");
    glBindAttribLocation(p, 2, "a_color");
    glLinkProgram(p);
    return p;
}

// A picture with every texel different, so no cache makes the fill cheaper than the game's.
GLuint picture(const Options& o, int width, int height) {
    const std::size_t channels = o.rgb ? 3 : 4;
    std::vector<unsigned char> texels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height) * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* t = &texels[static_cast<std::size_t>(y * width + x) * channels];
            t[0] = static_cast<unsigned char>(x);
            t[1] = static_cast<unsigned char>(y);
            t[2] = static_cast<unsigned char>(x ^ y);
            if (channels == 4) t[3] = 255;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = o.nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = o.rgb ? GL_RGB : o.bgra ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                 GL_UNSIGNED_BYTE, texels.data());
    return texture;
}

// The game's vertex: position, texture coordinates, premultiplied colour bytes.
struct Vertex {
    float x, y, u, v;
    std::uint8_t color[4];
};
constexpr Vertex kQuad[4] = {{-1, -1, 0, 1, {255, 255, 255, 255}},
                             {1, -1, 1, 1, {255, 255, 255, 255}},
                             {-1, 1, 0, 0, {255, 255, 255, 255}},
                             {1, 1, 1, 0, {255, 255, 255, 255}}};

const void* at(std::size_t offset) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

// A quad of 16 x 16 pixels at 1024 x 768, near the lower left corner.
constexpr Vertex kSmallQuad[4] = {{-0.98f, -0.98f, 0, 1, {255, 255, 255, 255}},
                                  {-0.95f, -0.98f, 1, 1, {255, 255, 255, 255}},
                                  {-0.98f, -0.94f, 0, 0, {255, 255, 255, 255}},
                                  {-0.95f, -0.94f, 1, 0, {255, 255, 255, 255}}};

// Points the attributes at a quad in client memory, or at the bound buffer's start.
void pointAttributes(const Vertex* quad) {
    const auto base = reinterpret_cast<std::uintptr_t>(quad);
    const auto field = [base](std::size_t offset) { return at(base + offset); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          field(offsetof(Vertex, color)));
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
}

// One layer per run: with --streamed its vertices go to the buffer each frame, as the game's
// flush sends them.
void drawLayers(const Options& o, GLuint vertexBuffer, GLuint indexBuffer) {
    if (o.streamed) {
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        for (int layer = 0; layer < o.layers; ++layer) {
            vertices.insert(vertices.end(), std::begin(kQuad), std::end(kQuad));
            for (int corner : {0, 1, 2, 2, 1, 3})
                indices.push_back(static_cast<std::uint16_t>(corner));
        }
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                     indices.data(), GL_STREAM_DRAW);
    }
    for (int layer = 0; layer < o.layers; ++layer) {
        if (layer == 0 && o.blendFirst) glEnable(GL_BLEND);
        if (layer == 1) glEnable(GL_BLEND);
        if (o.streamed) {
            const std::size_t first = static_cast<std::size_t>(layer) * 4 * sizeof(Vertex);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(first));
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(first + 8));
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(first + 16));
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, at(0));
        } else {
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
    }
    glDisable(GL_BLEND);
}

void drawSmallRuns(const Options& o, const GLuint (&textures)[2]) {
    if (o.calls == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    pointAttributes(kSmallQuad);
    glEnable(GL_BLEND);
    for (int call = 0; call < o.calls; ++call) {
        glBindTexture(GL_TEXTURE_2D, textures[(call + 1) % 2]);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    pointAttributes(kQuad);  // a streamed layer points them again itself
}

bool parse(int argc, char** argv, Options& o) {
    const struct {
        const char* name;
        bool Options::*field;
        bool value;
    } flags[] = {
        {"--tinted", &Options::tinted, true},   {"--blend-first", &Options::blendFirst, true},
        {"--rgb", &Options::rgb, true},         {"--depth", &Options::depth, true},
        {"--no-clear", &Options::clear, false}, {"--streamed", &Options::streamed, true},
        {"--nearest", &Options::nearest, true}, {"--window-picture", &Options::windowPicture, true},
        {"--bgra", &Options::bgra, true}};
    for (int i = 1; i < argc; ++i) {
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool known = false;
        for (const auto& flag : flags) {
            if (std::strcmp(argv[i], flag.name) == 0) {
                o.*flag.field = flag.value;
                known = true;
            }
        }
        if (known) continue;
        if (!value) return false;
        if (!std::strcmp(argv[i], "--size")) {
            if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2) return false;
        } else if (!std::strcmp(argv[i], "--calls")) {
            o.calls = std::atoi(value);
        } else if (!std::strcmp(argv[i], "--layers")) {
            o.layers = std::atoi(value);
        } else if (!std::strcmp(argv[i], "--seconds")) {
            o.seconds = std::atof(value);
        } else {
            return false;
        }
        ++i;
    }
    return o.width > 0 && o.height > 0 && o.layers > 0 && o.calls >= 0;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: floor [--size WxH] [--layers N] [--calls N] [--seconds S] [--tinted] "
                     "[--blend-first] [--rgb] [--depth] [--no-clear] [--streamed] [--nearest] "
                     "[--window-picture] [--bgra]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, o.depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, o.depth ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glUseProgram(program(o));
    const int pictureWidth = o.windowPicture ? drawableWidth : kPictureWidth;
    const int pictureHeight = o.windowPicture ? drawableHeight : kPictureHeight;
    const GLuint textures[2] = {picture(o, pictureWidth, pictureHeight),
                                picture(o, pictureWidth, pictureHeight)};
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    if (o.streamed) glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    pointAttributes(o.streamed ? nullptr : kQuad);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    const double end = now() + o.seconds;
    double next = now();
    for (bool running = true; running && now() < end;) {
        for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
        if (o.clear) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        drawLayers(o, buffers[0], buffers[1]);
        drawSmallRuns(o, textures);
        SDL_GL_SwapWindow(window);
        next += kInterval;
        const double t = now();
        if (t - next > 0.25) next = t;
        if (next > t) SDL_Delay(static_cast<Uint32>((next - t) * 1000));
    }
    glDeleteBuffers(2, buffers);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

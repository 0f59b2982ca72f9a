// Video, window, GL context and frame loop on SDL2.
#include <sdl/SdlPlatform.h>

#include <sdl/SdlFont.h>
#include <sdl/SdlImageCodec.h>

#include <engine/Director.h>
#include <engine/FontRasterizer.h>
#include <engine/Log.h>
#include <engine/Services.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#ifdef GAME_SANITIZE
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {
namespace {
// After a stall (a debugger, a slow disk) the loop starts pacing afresh rather than racing.
constexpr double kMaxLagSeconds = 0.25;

void setGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

#ifdef GAME_SANITIZE
// The GL driver, loaded with the context, is unloaded again when video quits, before the leak
// checker runs at exit: its leftovers would then be reported from an unknown module, where no
// suppression can name them. Every library loaded by now stays loaded to the end instead.
void keepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (info->dlpi_name && *info->dlpi_name) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepLibrariesLoaded() {}
#endif

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::create(const SdlPlatformOptions& options) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    std::string error;
    if (!platform->open(options, error)) {
        logWarning("cannot open the " + std::string(options.headless ? "offscreen" : "window") +
                   " surface: " + error);
        return nullptr;
    }
    return platform;
}

bool SdlPlatform::open(const SdlPlatformOptions& options, std::string& error) {
    headless_ = options.headless;
    if (headless_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    setGlAttributes();
    const int width = std::max(1, static_cast<int>(std::lround(options.surface.width)));
    const int height = std::max(1, static_cast<int>(std::lround(options.surface.height)));
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = SDL_GetError();
        return false;
    }
    keepLibrariesLoaded();
    // The loop paces itself: steps stay exactly one interval apart.
    SDL_GL_SetSwapInterval(0);
    renderer_ = createDeviceRenderer({options.offscreenFrames, options.clearColor});
    if (!renderer_) {
        error = "the GL context cannot run the renderer's shaders";
        return false;
    }
    const Size pixels = surfaceSize();
    input_.setPixelScale(pixels.width / static_cast<float>(width),
                         pixels.height / static_cast<float>(height));
    Director& director = Director::instance();
    director.setFrameSize(pixels);
    director.setRenderer(renderer_.get());
    ImageCodec::install(std::make_unique<SdlImageCodec>());
    FontRasterizer::install(std::make_unique<SdlFontRasterizer>());
    return true;
}

SdlPlatform::~SdlPlatform() {
    if (renderer_) {
        Director& director = Director::instance();
        if (director.renderer() == renderer_.get()) director.setRenderer(nullptr);
        renderer_.reset();
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size SdlPlatform::surfaceSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlPlatform::handleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        if (lifecycle_.onBackground) lifecycle_.onBackground();
    } else if ((event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN) &&
               minimised_) {
        minimised_ = false;
        if (lifecycle_.onForeground) lifecycle_.onForeground();
    }
}

bool SdlPlatform::pumpEvents() {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window);
        input_.handle(event);
    }
    return running;
}

void SdlPlatform::present() {
    // The offscreen driver shows nothing: frames are only ever read back.
    if (!minimised_ && !headless_) SDL_GL_SwapWindow(window_);
}

void SdlPlatform::run(const FrameLoopOptions& options) {
    Director& director = Director::instance();
    std::uint64_t frames = 0;
    double next = seconds();
    while (pumpEvents()) {
        if (options.beforeFrame && !options.beforeFrame()) break;
        const double interval = director.animationInterval();
        director.step(static_cast<float>(interval));
        if (options.afterFrame) options.afterFrame();
        present();
        if (director.isEnded() || Services::instance().endRequested()) break;
        if (options.maxFrames != 0 && ++frames >= options.maxFrames) break;
        if (!options.paced) continue;
        next += interval;
        const double now = seconds();
        if (now - next > kMaxLagSeconds) next = now;
        if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000));
    }
}

}  // namespace engine

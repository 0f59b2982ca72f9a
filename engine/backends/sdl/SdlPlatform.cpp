// Video, window, GL context and frame loop on SDL2.
#include <sdl/SdlPlatform.h>

#include <sdl/Letterbox.h>
#include <sdl/SdlFont.h>
#include <sdl/SdlImageCodec.h>
#include <sdl/SdlServices.h>

#include <engine/Director.h>
#include <engine/FontRasterizer.h>
#include <engine/Log.h>
#include <engine/Services.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
// What the window manager adds around a window (title bar, borders), kept free on the screen.
constexpr int kDecorationWidth = 16;
constexpr int kDecorationHeight = 64;
// While minimised the loop only wakes for events, or this often to see whether it should stop.
constexpr int kHiddenWaitMs = 250;

// The window class the desktop entry names (X11's WM_CLASS, Wayland's app id): SDL reads these
// when video starts; a value already in the environment wins.
void setAppId(const std::string& appId) {
    if (appId.empty()) return;
    SDL_SetHint(SDL_HINT_APP_NAME, appId.c_str());
    ::setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
}

void setIcon(SDL_Window* window, const std::string& file) {
    if (file.empty()) return;
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        logWarning("no window icon: " + std::string(IMG_GetError()));
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void setGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // Nothing is depth-tested or stencilled: no such buffer (4 bytes a pixel) is asked for.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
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
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepLibrariesLoaded() {}
#endif

// The counter has an arbitrary starting point, so only differences between two readings mean
// something.
double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::create(const PlatformOptions& options) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    std::string error;
    if (!platform->open(options, error)) {
        logWarning("cannot open the " + std::string(options.headless ? "offscreen" : "window") +
                   " surface: " + error);
        return nullptr;
    }
    return platform;
}

bool SdlPlatform::open(const PlatformOptions& options, std::string& error) {
    headless_ = options.headless;
    if (headless_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    setAppId(options.appId);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    setGlAttributes();
    int width = std::max(1, static_cast<int>(std::lround(options.surface.width)));
    int height = std::max(1, static_cast<int>(std::lround(options.surface.height)));
    aspect_ = static_cast<double>(width) / height;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_Rect usable; !headless_ && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const PixelRect fit =
            fitInside(width, height, usable.w - kDecorationWidth, usable.h - kDecorationHeight);
        width = fit.width;
        height = fit.height;
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    setIcon(window_, options.iconFile);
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
    layOutFrame();
    Director& director = Director::instance();
    director.setRenderer(renderer_.get());
    ImageCodec::install(std::make_unique<SdlImageCodec>());
    FontRasterizer::install(std::make_unique<SdlFontRasterizer>());
    auto services = std::make_unique<SdlServices>();
    services_ = services.get();
    previousServices_ = Services::install(std::move(services));
    return true;
}

SdlPlatform::~SdlPlatform() {
    // Puts back what was current before, unless the app has installed services of its own since.
    if (services_ && &Services::instance() == services_) {
        Services::install(std::move(previousServices_));
    }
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
    return {static_cast<float>(frame_.width), static_cast<float>(frame_.height)};
}

void SdlPlatform::layOutFrame() {
    int pixelsWide = 0, pixelsHigh = 0, pointsWide = 0, pointsHigh = 0;
    SDL_GL_GetDrawableSize(window_, &pixelsWide, &pixelsHigh);
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    const PixelRect frame = letterbox(pixelsWide, pixelsHigh, aspect_);
    const auto ratio = [](int pixels, int points) {
        return static_cast<float>(pixels) / static_cast<float>(std::max(1, points));
    };
    input_.setPixelScale(ratio(pixelsWide, pointsWide), ratio(pixelsHigh, pointsHigh));
    input_.setFrameOrigin({static_cast<float>(frame.x), static_cast<float>(frame.y)});
    frame_ = frame;
    Director::instance().setFrameSize(surfaceSize());
    // The renderer counts from the surface's bottom row.
    renderer_->setFrameOrigin(
        {static_cast<float>(frame.x), static_cast<float>(pixelsHigh - frame.y - frame.height)});
}

void SdlPlatform::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            layOutFrame();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (minimised_) break;
            minimised_ = true;
            if (lifecycle_.onBackground) lifecycle_.onBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!minimised_) break;
            minimised_ = false;
            if (lifecycle_.onForeground) lifecycle_.onForeground();
            break;
        default:
            break;
    }
}

bool SdlPlatform::toggledFullscreen(const SDL_Event& event) {
    if (headless_ || (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)) return false;
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym != SDLK_F11 && !(key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0)) {
        return false;
    }
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return true;
}

bool SdlPlatform::pumpEvents() {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window);
        if (!toggledFullscreen(event)) input_.handle(event);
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
        if (options.stopRequested && options.stopRequested()) break;
        if (minimised_) {
            // Nobody sees the window: no frame is stepped or drawn until it is back.
            SDL_WaitEventTimeout(nullptr, kHiddenWaitMs);
            next = seconds();
            continue;
        }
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
    if (options.onEnd) options.onEnd();
}

}  // namespace engine

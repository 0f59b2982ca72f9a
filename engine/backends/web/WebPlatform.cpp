// Canvas, WebGL context, input and the frame loop on emscripten's html5.h.
#include <web/WebPlatform.h>

#include <web/WebFont.h>
#include <web/WebImageCodec.h>
#include <web/WebServices.h>

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/FontRasterizer.h>
#include <engine/Image.h>
#include <engine/Log.h>

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

extern "C" {
// Connects a canvas to the Director. Opening creates the context, renderer and services, then
// registers browser callbacks that carry the platform pointer as their user data. Touch and mouse
// events meet in touch(), which maps identifiers to engine ids and scales positions, while keys go
// straight to the Director's queue. Once run() has stored the loop options, frame() decides on
// each animation frame how many director steps to take. Hiding the page cancels the held touches
// and halts stepping until it is shown again.
void web_page_fit_canvas(int width, int height);
void web_page_watch_back(void* platform);
void web_page_persist();
}

namespace engine {
namespace {
constexpr const char* kCanvas = "#canvas";
// After a stall (a hidden tab, a slow frame) pacing starts afresh rather than racing.
constexpr double kMaxLagMs = 250;
// The wall time an unpaced (virtual-time) loop spends stepping in one animation frame.
constexpr double kUnpacedSliceMs = 12;

// The platform that web_platform_back() reaches, since that entry point gets no pointer. It is set
// as the last act of a successful open and cleared by the destructor, so Back does nothing outside
// that span.
WebPlatform* gPlatform = nullptr;

// Scales a position from CSS pixels to the drawing buffer, whose size can differ from the
// displayed one. With an 800 pixel buffer shown 400 CSS pixels wide, x = 100 becomes 200. A
// displayed side of zero uses a scale of 1 instead of dividing by zero.
Vec2 canvasPixels(float cssX, float cssY) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    const double sx = cssWidth > 0 ? width / cssWidth : 1;
    const double sy = cssHeight > 0 ? height / cssHeight : 1;
    return {static_cast<float>(cssX * sx), static_cast<float>(cssY * sy)};
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    auto* platform = static_cast<WebPlatform*>(data);
    const TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? TouchPhase::Began
                             : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::Moved
                             : type == EMSCRIPTEN_EVENT_TOUCHEND  ? TouchPhase::Ended
                                                                  : TouchPhase::Cancelled;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        // The event also lists fingers that did not change. Without this test, lifting one finger
        // would report the others as ended too.
        if (!point.isChanged) continue;
        platform->touch(phase, point.identifier, static_cast<float>(point.targetX),
                        static_cast<float>(point.targetY));
    }
    return EM_TRUE;  // no emulated mouse events after a touch
}

// The mouse is touch 0 while its main button is down, as on the desktop.
constexpr long kMouseIdentifier = -1;

// The static flag ties moves and releases to a press that began on the canvas. Hovering, other
// buttons and a release without such a press return EM_FALSE, which leaves the event to the page.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto* platform = static_cast<WebPlatform*>(data);
    static bool pressed = false;
    const auto x = static_cast<float>(event->targetX), y = static_cast<float>(event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0 && !pressed) {
        pressed = true;
        platform->touch(TouchPhase::Began, kMouseIdentifier, x, y);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && pressed) {
        platform->touch(TouchPhase::Moved, kMouseIdentifier, x, y);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0 && pressed) {
        pressed = false;
        platform->touch(TouchPhase::Ended, kMouseIdentifier, x, y);
    } else {
        return EM_FALSE;
    }
    return EM_TRUE;
}

// Matches the browser's key names exactly, including case; the space bar's name is a single space.
// Keys without a match yield nothing, and onKey then lets the page handle their first press and
// release.
std::optional<KeyCode> keyCode(const char* key) {
    const std::string_view name(key);
    if (name == "Escape" || name == "Backspace" || name == "BrowserBack" || name == "GoBack") {
        return KeyCode::Back;
    }
    if (name == "ContextMenu") return KeyCode::Menu;
    if (name == "Enter") return KeyCode::Enter;
    if (name == " ") return KeyCode::Space;
    return std::nullopt;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    if (event->repeat) return EM_TRUE;
    const std::optional<KeyCode> key = keyCode(event->key);
    if (!key) return EM_FALSE;
    Director::instance().queueKey(*key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;  // Backspace must not navigate the page
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    static_cast<WebPlatform*>(data)->setHidden(event->hidden != 0);
    return EM_FALSE;
}

void frameCallback(void* data) {
    static_cast<WebPlatform*>(data)->frame();
}

}  // namespace

// On failure the half-opened platform is destroyed here, so the destructor must cope with any
// member open() did not reach.
std::unique_ptr<WebPlatform> WebPlatform::create(const PlatformOptions& options) {
    std::unique_ptr<WebPlatform> platform(new WebPlatform());
    std::string error;
    if (!platform->open(options, error)) {
        logWarning("cannot open the canvas: " + error);
        return nullptr;
    }
    return platform;
}

bool WebPlatform::open(const PlatformOptions& options, std::string& error) {
    const int width = std::max(1, static_cast<int>(std::lround(options.surface.width)));
    const int height = std::max(1, static_cast<int>(std::lround(options.surface.height)));
    headless_ = options.headless;
    web_page_fit_canvas(width, height);
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;  // the page never shows through the game
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0 ||
        emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "no WebGL context";
        return false;
    }
    // The renderer needs the context to be current already, so this must follow the make-current
    // call above.
    renderer_ = createDeviceRenderer({options.offscreenFrames, options.clearColor});
    if (!renderer_) {
        error = "the WebGL context cannot run the renderer's shaders";
        return false;
    }
    surface_ = {static_cast<float>(width), static_cast<float>(height)};
    Director& director = Director::instance();
    director.setFrameSize(surface_);
    // The director gets a plain pointer while renderer_ keeps ownership, which is why the
    // destructor detaches it before the renderer goes.
    director.setRenderer(renderer_.get());
    ImageCodec::install(std::make_unique<WebImageCodec>());
    FontRasterizer::install(std::make_unique<WebFontRasterizer>());
    auto services = std::make_unique<WebServices>();
    // Ownership moves to the installed slot on the next line. The raw pointer remains only so the
    // destructor can tell whether these services are still the installed ones.
    services_ = services.get();
    previousServices_ = Services::install(std::move(services));
    // The writable folder lives in the browser's storage: what the game writes is kept there.
    setWriteObserver([](const std::string&) { web_page_persist(); });

    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    // Moves and releases outside the canvas still belong to a press that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    web_page_watch_back(this);
    gPlatform = this;
    return true;
}

WebPlatform::~WebPlatform() {
    gPlatform = nullptr;
    // The previous services return only if ours are still installed; otherwise a later
    // installation would be displaced.
    if (services_ && &Services::instance() == services_) {
        Services::install(std::move(previousServices_));
    }
    if (renderer_) {
        Director& director = Director::instance();
        if (director.renderer() == renderer_.get()) director.setRenderer(nullptr);
        // The renderer must go before the context is destroyed, because its GL resources belong to
        // that context.
        renderer_.reset();
    }
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

// Looks up the engine id of a browser identifier, and assigns one only when add is true. With ids
// 0 and 1 held, lifting the first finger frees 0, and the next new finger takes it while the other
// keeps 1. Returns -1 for an unknown identifier that may not be added.
int WebPlatform::touchId(long identifier, bool add) {
    if (const auto found = touches_.find(identifier); found != touches_.end()) return found->second;
    if (!add) return -1;
    int id = 0;  // the smallest free id, as a device numbers its fingers
    while (std::any_of(touches_.begin(), touches_.end(),
                       [id](const auto& t) { return t.second == id; })) {
        ++id;
    }
    touches_.emplace(identifier, id);
    return id;
}

// Takes CSS pixels and converts them here. Only Began may create an id, so a move or release whose
// press is unknown, such as one cleared by setHidden, is dropped. The id is freed after the final
// phase has been queued.
void WebPlatform::touch(TouchPhase phase, long identifier, float x, float y) {
    const int id = touchId(identifier, phase == TouchPhase::Began);
    if (id < 0) return;
    Director::instance().queueTouch(phase, id, canvasPixels(x, y));
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(identifier);
}

// History gives a single signal, so a press and release are queued together to keep the key from
// staying down.
void WebPlatform::back() {
    Director::instance().queueKey(KeyCode::Back, true);
    Director::instance().queueKey(KeyCode::Back, false);
}

void WebPlatform::setHidden(bool hidden) {
    // Repeated reports of the same state stop here, so the lifecycle callbacks run once per
    // change.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) {
        // A finger down when the tab goes is lost with it.
        for (const auto& [identifier, id] : touches_) {
            Director::instance().queueTouch(TouchPhase::Cancelled, id, {});
        }
        touches_.clear();
        if (lifecycle_.onBackground) lifecycle_.onBackground();
    } else {
        // Restarting the schedule at the present moment keeps the hidden time from being owed as
        // frames.
        next_ = emscripten_get_now();
        if (lifecycle_.onForeground) lifecycle_.onForeground();
    }
}

// The options are moved into a member because frame() reads them on every later callback.
void WebPlatform::run(FrameLoopOptions options) {
    loop_ = std::move(options);
    running_ = true;
    next_ = emscripten_get_now();
    // The browser calls frame() before each repaint. This never returns: control goes back to
    // the browser with the callers' frames (and what they hold) left in place.
    emscripten_set_main_loop_arg(frameCallback, this, 0, EM_TRUE);
}

void WebPlatform::frame() {
    if (!running_ || hidden_) return;
    Director& director = Director::instance();
    const double start = emscripten_get_now();
    const double interval = director.animationInterval();
    // The 1 ms tolerance accepts a callback that comes slightly early. With a 16.67 ms interval
    // and next_ at 16.67, a callback at 8.33 is skipped but one at 16 steps.
    if (loop_.paced && start + 1 < next_) return;  // a faster screen: wait for our interval
    std::uint64_t frames = 0;
    do {
        // A false result from beforeFrame ends the loop without stepping that frame or calling
        // afterFrame.
        bool stop = loop_.beforeFrame && !loop_.beforeFrame();
        if (!stop) {
            director.step(static_cast<float>(interval));
            if (loop_.afterFrame) loop_.afterFrame();
            stop = director.isEnded() || Services::instance().endRequested() ||
                   (loop_.maxFrames != 0 && ++frames >= loop_.maxFrames);
        }
        if (stop) {
            running_ = false;
            emscripten_cancel_main_loop();
            // onEnd comes after the loop is cancelled and running_ is false, and no member is
            // touched after it.
            if (loop_.onEnd) loop_.onEnd();
            return;
        }
        if (loop_.paced) {
            // The interval is in seconds and the clock in milliseconds. With next_ at 16.67 and a
            // callback at 40, one step moves it to 33.33, still due, and a second to 50, so two
            // steps catch up. If next_ still trails by more than 250 ms after a step, it jumps to
            // start and one more step follows.
            next_ += interval * 1000;
            if (start - next_ > kMaxLagMs) next_ = start;
        }
    } while (loop_.paced ? next_ <= start : emscripten_get_now() - start < kUnpacedSliceMs);
    // A virtual-time run draws only the frames a shot reads; the page shows the latest one.
    if (!loop_.paced) director.drawFrameIfSkipped();
}

}  // namespace engine

// The page's history says Back (the browser's back button or gesture).
extern "C" EMSCRIPTEN_KEEPALIVE void web_platform_back() {
    if (engine::gPlatform) engine::gPlatform->back();
}

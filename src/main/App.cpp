// Options, the surface, launch, the loop and the automation hooks of the desktop game.
#include "main/App.h"

#include "core/AppDelegate.h"
#include "main/Leftovers.h"
#include "main/Monkey.h"
#include "main/Routes.h"
#include "main/SceneName.h"
#include "main/ScriptRunner.h"
#include "main/Trace.h"
#include "platform/JavaBridge.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Random.h>
#include <engine/RecordingAudio.h>
#include <engine/Scene.h>
#include <engine/Services.h>
#include <sdl/SdlAudio.h>
#include <sdl/SdlPlatform.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

const char* const kAppUsage =
    "usage: game [--headless] [--realtime] [--size WxH] [--seed N] [--script FILE]\n"
    "            [--trace FILE] [--monkey N] [--assets DIR] [--writable DIR]\n";

namespace {

using automation::Trace;
using engine::Director;

bool readSize(const std::string& text, engine::Size& size) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) {
        return false;
    }
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    size = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

// Set by SIGINT or SIGTERM: the loop ends after the frame, as if the script had ended, so a soak
// stopped by `timeout` still reports, and the sanitizers still check the exit.
volatile std::sig_atomic_t gStopAsked = 0;
extern "C" void askToStop(int) { gStopAsked = 1; }

std::string envOr(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// Forwards to the platform's services and writes what the game asked for into the trace.
class TracingServices final : public engine::Services {
public:
    TracingServices(std::unique_ptr<Services> inner, Trace& trace)
        : inner_(std::move(inner)), trace_(trace) {}
    std::unique_ptr<Services> release() { return std::move(inner_); }

    void openUrl(std::string_view url) override {
        trace_.record(now(), "url", {{"name", url}});
        inner_->openUrl(url);
    }
    void showMessageBox(std::string_view text, std::string_view title) override {
        trace_.record(now(), "messagebox", {{"name", title}, {"text", text}});
        inner_->showMessageBox(text, title);
    }
    void endApp() override { inner_->endApp(); }
    bool endRequested() const override { return inner_->endRequested(); }

private:
    static double now() { return Director::instance().time(); }
    std::unique_ptr<Services> inner_;
    Trace& trace_;
};

// Forwards to the platform's services but only logs the pages asked for: a soak taps the store
// and privacy buttons hundreds of times, and must not open a browser for each.
class PagelessServices final : public engine::Services {
public:
    explicit PagelessServices(std::unique_ptr<Services> inner) : inner_(std::move(inner)) {}
    std::unique_ptr<Services> release() { return std::move(inner_); }
    void openUrl(std::string_view url) override { engine::logInfo("not opened (monkey): " + std::string(url)); }
    void showMessageBox(std::string_view text, std::string_view title) override {
        inner_->showMessageBox(text, title);
    }
    void endApp() override { inner_->endApp(); }
    bool endRequested() const override { return inner_->endRequested(); }

private:
    std::unique_ptr<Services> inner_;
};

// Writes an audio call into the trace as it is made.
void traceAudioCall(Trace& trace, const engine::AudioCall& call) {
    // The music calls come first in the kinds' order.
    const bool music = call.kind <= engine::AudioCall::Kind::MusicVolume;
    trace.record(
        Director::instance().time(), music ? "music" : "sound",
        {{"action", engine::audioCallName(call.kind)}, {"name", std::string_view(call.file)}});
}

}  // namespace

std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--size") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!readSize(*v, options.surface)) {
                error = "--size takes WxH, each 16..8192: " + *v;
                return std::nullopt;
            }
            options.sized = true;
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            char* end = nullptr;
            const unsigned long seed = std::strtoul(v->c_str(), &end, 10);
            if (v->empty() || *end != '\0' || seed > 0xFFFFFFFFul) {
                error = "--seed takes a number 0..4294967295: " + *v;
                return std::nullopt;
            }
            options.seed = static_cast<std::uint32_t>(seed);
            options.seeded = true;
        } else if (arg == "--monkey") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            options.monkey = std::atoi(v->c_str());
            if (options.monkey <= 0) {
                error = "--monkey takes a positive count: " + *v;
                return std::nullopt;
            }
        } else if (arg == "--script" || arg == "--trace" || arg == "--assets" || arg == "--writable") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            std::string& target = arg == "--script"   ? options.script
                                  : arg == "--trace"  ? options.trace
                                  : arg == "--assets" ? options.assets
                                                      : options.writable;
            target = *v;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return options;
}

int runApp(const AppOptions& options) {
    auto& files = engine::FileSystem::instance();
    files.setAssetRoot(!options.assets.empty() ? options.assets
                                               : envOr("GAME_ASSETS", GAME_DEFAULT_ASSET_ROOT));
    // Without its assets the game would only show warnings on a blank screen.
    if (std::error_code ignored; !std::filesystem::is_directory(files.assetRoot(), ignored)) {
        std::fprintf(stderr, "no assets folder at %s\n", files.assetRoot().c_str());
        return 2;
    }
    files.setWritableFolder(!options.writable.empty()
                                ? options.writable
                                : envOr("GAME_WRITABLE_DIR", engine::desktopDataFolder("weddingday")));
    engine::removeLeftoverTemporaries(files.writableFolder());
    const bool monkeying = options.script.empty() && options.monkey > 0;
    if (options.seeded || monkeying) engine::Random::shared().seed(options.seed);

    std::vector<automation::ScriptLine> lines;
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            std::fprintf(stderr, "cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        automation::ParsedScript parsed = automation::parseScript(text.str());
        for (const auto& e : parsed.errors) engine::logWarning("script " + e);
        lines = std::move(parsed.lines);
    }

    const engine::Size surface =
        monkeying && !options.sized ? automation::monkeySurface(options.seed) : options.surface;
    auto platform = engine::SdlPlatform::create(
        {.title = "Wedding Day", .surface = surface, .headless = options.headless});
    if (!platform && !options.headless) {
        engine::logWarning("no window could be opened: running headless");
        platform = engine::SdlPlatform::create(
            {.title = "Wedding Day", .surface = surface, .headless = true});
    }
    if (!platform) return 1;
    engine::SdlAudio sdlAudio;
    engine::AudioEngine::install(&sdlAudio);

    PagelessServices* pageless = nullptr;
    if (monkeying) {
        auto installed = std::make_unique<PagelessServices>(engine::Services::install(nullptr));
        pageless = installed.get();
        engine::Services::install(std::move(installed));
    }
    std::unique_ptr<Trace> trace;
    std::optional<engine::RecordingAudio> tracedAudio;  // only for a trace, kept nowhere else
    TracingServices* tracing = nullptr;
    if (!options.trace.empty()) {
        trace = std::make_unique<Trace>(options.trace);
        if (!trace->ok()) {
            std::fprintf(stderr, "cannot write the trace %s\n", options.trace.c_str());
            return 2;
        }
        Trace& t = *trace;
        auto now = [] { return Director::instance().time(); };
        Director::instance().setSceneObserver([&t, now](engine::Scene* scene) {
            t.record(now(), "scene", {{"name", std::string_view(sceneLayerName(scene))}});
        });
        bridge::setCallObserver([&t, now](std::string_view method, std::string_view argument) {
            t.record(now(), "bridge", {{"name", method}, {"arg", argument}});
        });
        tracedAudio.emplace(&sdlAudio,
                            [&t](const engine::AudioCall& call) { traceAudioCall(t, call); });
        engine::AudioEngine::install(&*tracedAudio);
        files.setMissObserver([&t, now](std::string_view name) {
            t.record(now(), "missing-asset", {{"name", name}});
        });
        engine::setWriteObserver([&t, now](const std::string& path) {
            t.record(now(), "file", {{"name", std::string_view(path)}});
        });
        auto installed = std::make_unique<TracingServices>(engine::Services::install(nullptr), t);
        tracing = installed.get();
        engine::Services::install(std::move(installed));
    }

    installGameRoutes();
    AppDelegate& app = AppDelegate::start();
    platform->setLifecycle({[&app] { app.applicationDidEnterBackground(); },
                            [&app] { app.applicationWillEnterForeground(); }});
    app.applicationDidFinishLaunching(platform->surfaceSize());

    std::unique_ptr<automation::Monkey> monkey;
    if (monkeying) {
        monkey = std::make_unique<automation::Monkey>(options.monkey, options.seed, gameRoutes(),
                                                      gameHandOvers(), trace.get());
    }
    const bool scripted = !lines.empty() || monkey;
    auto note = [&trace](const std::string& line, const std::string& reason) {
        engine::logWarning("script: " + line + ": " + reason);
        if (trace) {
            trace->record(Director::instance().time(), "script",
                          {{"line", std::string_view(line)}, {"reason", std::string_view(reason)}});
        }
    };
    automation::ScriptRunner runner =
        monkey ? automation::ScriptRunner([&monkey] { return monkey->next(); }, note)
               : automation::ScriptRunner(std::move(lines), note);
    const bool paced = !platform->isHeadless() || options.realtime || !scripted;
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
    // Nobody sees a virtual-time run: only the frames a `shot` reads are drawn to the screen.
    Director::instance().setDrawOnDemand(!paced);
    platform->run({.paced = paced,
                   .beforeFrame = [&] { return !gStopAsked && (!scripted || runner.beforeFrame()); },
                   .afterFrame = [&] {
                       runner.afterFrame();
                       if (monkey) monkey->afterFrame();
                   }});

    int status = 0;
    if (monkey) {
        // The soak's verdict: a level-variant never shown, or input ignored too long, fails it.
        monkey->recordSummary();
        std::printf("%s\n", monkey->summary().c_str());
        if (monkey->unreachedTargets() > 0 || monkey->longestInputGap() > automation::Monkey::kMaxInputGap) {
            status = 3;
        }
    }
    if (trace) {
        const char* why = gStopAsked                                   ? "signal"
                          : engine::Services::current().endRequested() ? "app"
                          : Director::instance().isEnded()             ? "director"
                          : scripted                                   ? "script"
                                                                       : "window";
        trace->record(Director::instance().time(), "exit", {{"reason", std::string_view(why)}});
        engine::setWriteObserver(nullptr);
        files.setMissObserver(nullptr);
        bridge::setCallObserver(nullptr);
        if (tracing) engine::Services::install(tracing->release());
    }
    if (pageless) engine::Services::install(pageless->release());
    Director::instance().reset();
    if (monkey) {
        // Every scene the soak went through must be gone with the last one.
        const automation::Leftovers left = automation::countLeftovers();
        std::printf("monkey: %s\n", left.summary().c_str());
        if (!left.clean()) status = 3;
    }
    engine::AudioEngine::install(nullptr);
    return status;
}

int runAppFromArguments(const std::vector<std::string>& args) {
    std::string error;
    const auto options = parseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), kAppUsage);
        return 2;
    }
    return runApp(*options);
}

// Options, the surface, launch, the loop and the automation hooks of the desktop game.
#include "main/App.h"

#include "core/AppDelegate.h"
#include "main/InstallPaths.h"
#include "main/Leftovers.h"
#include "main/Monkey.h"
#include "main/Routes.h"
#include "main/ScriptRunner.h"
#include "main/Trace.h"
#include "main/TracingScope.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Random.h>
#include <engine/RecordingAudio.h>
#include <engine/Services.h>

#include <PlatformBackend.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// Decoded pictures (a screen's worth is 3 to 10 MB) come and go with every scene. glibc would
// raise its mmap threshold after the first one freed and keep the later ones in the heap, where
// freed holes stay resident; a fixed threshold maps each big block on its own and gives it back
// when it is freed.
void returnBigBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int kMappedFrom = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

using automation::Trace;
using engine::Director;

// Set by SIGINT or SIGTERM: the loop ends after the frame, as if the script had ended, so a soak
// stopped by `timeout` still reports, and the sanitizers still check the exit.
volatile std::sig_atomic_t gStopAsked = 0;
extern "C" void askToStop(int) {
    gStopAsked = 1;
}

// A variable that is set but empty counts as unset.
std::string envOr(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// Forwards to the platform's services but only logs the pages asked for: a soak taps the store
// and privacy buttons hundreds of times, and must not open a browser for each.
class PagelessServices final : public automation::ServicesLayer::Forwarding {
public:
    using Forwarding::Forwarding;
    void openUrl(std::string_view url) override {
        engine::logInfo("not opened (monkey): " + std::string(url));
    }
};

// Why the loop ended, for the trace.
std::string_view exitReason(bool scripted) {
    return gStopAsked                                    ? "signal"
           : engine::Services::instance().endRequested() ? "app"
           : Director::instance().isEnded()              ? "director"
           : scripted                                    ? "script"
                                                         : "window";
}

bool isMonkeyRun(const AppOptions& options) {
    return options.script.empty() && options.monkey > 0;
}

// The window, or the headless surface when asked for or when no window can be opened.
std::unique_ptr<engine::backend::Platform> openPlatform(const AppOptions& options) {
    using engine::backend::Platform;
    engine::PlatformOptions window{
        .title = "Wedding Day",
        .appId = "weddingday",
        .iconFile = windowIconFor(engine::FileSystem::instance().assetRoot()),
        .surface = isMonkeyRun(options) && !options.sized ? automation::monkeySurface(options.seed)
                                                          : options.surface,
        .headless = options.headless};
    auto platform = Platform::create(window);
    if (!platform && !options.headless) {
        engine::logWarning("no window could be opened: running headless");
        window.headless = true;
        platform = Platform::create(window);
    }
    return platform;
}

// Launches the game and runs its loop until it ends, with the script or the monkey driving it
// and the trace (if any) watching; returns the exit status. What it installs it takes out.
int play(const AppOptions& options, engine::backend::Platform& platform,
         std::vector<automation::ScriptLine> lines, Trace* trace) {
    const bool monkeying = isMonkeyRun(options);
    std::unique_ptr<automation::ServicesLayer> pageless;
    if (monkeying) pageless = automation::ServicesLayer::over<PagelessServices>();
    std::optional<automation::TracingScope> tracing;
    if (trace) tracing.emplace(*trace);

    installGameRoutes();
    AppDelegate& app = AppDelegate::start();
    platform.setLifecycle({[&app] { app.applicationDidEnterBackground(); },
                           [&app] { app.applicationWillEnterForeground(); }});
    app.applicationDidFinishLaunching(platform.surfaceSize());

    std::unique_ptr<automation::Monkey> monkey;
    if (monkeying) {
        monkey = std::make_unique<automation::Monkey>(options.monkey, options.seed, gameRoutes(),
                                                      gameHandOvers(), trace);
    }
    const bool scripted = !lines.empty() || monkey;
    auto note = [&tracing](const std::string& line, const std::string& reason) {
        engine::logWarning("script: " + line + ": " + reason);
        if (tracing) tracing->scriptNote(line, reason);
    };
    automation::ScriptRunner runner =
        monkey ? automation::ScriptRunner([&monkey] { return monkey->next(); }, note)
               : automation::ScriptRunner(std::move(lines), note);
    const bool paced = !platform.isHeadless() || options.realtime || !scripted;
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
    // Nobody sees a virtual-time run: only the frames a `shot` reads are drawn to the screen.
    Director::instance().setDrawOnDemand(!paced);
    int status = 0;
    // Once the loop has stopped (a page's loop stops long after play() handed it to the browser).
    auto finish = [&] {
        if (monkey) {
            // The soak's verdict: a level-variant never shown, or input ignored too long, fails it.
            monkey->recordSummary();
            std::printf("%s\n", monkey->summary().c_str());
            if (monkey->unreachedTargets() > 0 ||
                monkey->longestInputGap() > automation::Monkey::kMaxInputGap) {
                status = 3;
            }
        }
        if (tracing) tracing->exit(exitReason(scripted));
    };
    platform.run({.paced = paced,
                  .stopRequested = [] { return gStopAsked != 0; },
                  .beforeFrame = [&] { return !scripted || runner.beforeFrame(); },
                  .afterFrame =
                      [&] {
                          runner.afterFrame();
                          if (monkey) monkey->afterFrame();
                      },
                  .onEnd = finish});
    return status;
}

}  // namespace

int runApp(const AppOptions& options) {
    returnBigBlocksWhenFreed();
    auto& files = engine::FileSystem::instance();
    std::string looked;
    files.setAssetRoot(!options.assets.empty() ? options.assets
                                               : envOr("GAME_ASSETS", installedAssetRoot(looked)));
    // Without its assets the game would only show warnings on a blank screen.
    if (std::error_code ignored; !std::filesystem::is_directory(files.assetRoot(), ignored)) {
        std::fprintf(stderr, "no assets folder at %s\n",
                     files.assetRoot().empty() ? looked.c_str() : files.assetRoot().c_str());
        return 2;
    }
    std::vector<automation::ScriptLine> lines;
    if (!options.script.empty()) {
        auto loaded = automation::loadScript(options.script);
        if (!loaded) return 2;
        lines = std::move(*loaded);
    }
    // Opened before anything is installed, so that a trace that cannot be written leaves nothing
    // behind.
    std::unique_ptr<Trace> trace;
    if (!options.trace.empty()) {
        trace = std::make_unique<Trace>(options.trace);
        if (!trace->ok()) {
            std::fprintf(stderr, "cannot write the trace %s\n", options.trace.c_str());
            return 2;
        }
    }
    files.setWritableFolder(
        !options.writable.empty()
            ? options.writable
            : envOr("GAME_WRITABLE_DIR", engine::desktopDataFolder("weddingday")));
    engine::removeLeftoverTemporaries(files.writableFolder());
    if (options.seeded || isMonkeyRun(options)) engine::Random::instance().seed(options.seed);

    auto platform = openPlatform(options);
    if (!platform) return 1;
    // Audio calls are recorded only for a trace, and go into it as they are made.
    auto device = std::make_unique<engine::backend::DeviceAudio>();
    std::unique_ptr<engine::AudioEngine> tracedDevice;  // under the recording, for a trace
    if (trace) {
        auto recording = std::make_unique<engine::RecordingAudio>(
            device.get(), automation::audioCallWriter(*trace));
        tracedDevice = std::move(device);
        engine::AudioEngine::install(std::move(recording));
    } else {
        engine::AudioEngine::install(std::move(device));
    }
    int status = play(options, *platform, std::move(lines), trace.get());
    Director::instance().reset();
    if (isMonkeyRun(options)) {
        // Every scene the soak went through must be gone with the last one.
        const automation::Leftovers left = automation::countLeftovers();
        std::printf("monkey: %s\n", left.summary().c_str());
        if (!left.clean()) status = 3;
    }
    engine::AudioEngine::install(nullptr);
    return status;
}

int runAppFromArguments(const std::vector<std::string>& args) {
    const CommandLine line = parseCommandLine(args);
    switch (line.action) {
        case CommandLine::Action::Help:
            std::fputs(usageText("weddingday").c_str(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::fputs(versionText().c_str(), stdout);
            return 0;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "%s\n%s", line.error.c_str(), usageText("weddingday").c_str());
            return 2;
        case CommandLine::Action::Run:
            break;
    }
    return runApp(line.options);
}

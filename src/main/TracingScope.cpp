// Observers of one traced run, and the services layers of the automation.
#include "main/TracingScope.h"

#include "main/SceneName.h"
#include "platform/JavaBridge.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Scene.h>

namespace automation {
namespace {

// Every line written from here takes its time from this one clock.
double now() {
    return engine::Director::instance().time();
}

// Writes the pages and message boxes the game asks for into the trace, then forwards them.
class TracingServices final : public ServicesLayer::Forwarding {
public:
    // Keeps a reference, so the trace has to outlive the installed services.
    TracingServices(std::unique_ptr<Services> inner, Trace& trace)
        : Forwarding(std::move(inner)), trace_(trace) {}
    void openUrl(std::string_view url) override {
        // Recorded before forwarding, so the request is in the trace even if the call never
        // returns.
        trace_.record(now(), "url", {{"name", url}});
        Forwarding::openUrl(url);
    }
    void showMessageBox(std::string_view text, std::string_view title) override {
        trace_.record(now(), "messagebox", {{"name", title}, {"text", text}});
        Forwarding::showMessageBox(text, title);
    }

private:
    Trace& trace_;
};

}  // namespace

// The raw pointer is taken before the move gives ownership away; the destructor needs it to reach
// the layer again.
ServicesLayer::ServicesLayer(std::unique_ptr<Forwarding> layer) : layer_(layer.get()) {
    engine::Services::install(std::move(layer));
}

ServicesLayer::~ServicesLayer() {
    // The argument is evaluated first, so the layer is still installed when it gives up what it
    // wraps.
    engine::Services::install(layer_->release());
}

TracingScope::TracingScope(Trace& trace) : trace_(trace) {
    // The observers capture this object, so they must be removed before it goes, which the
    // destructor does. The temporary name string lives until record returns, long enough for the
    // view of it.
    engine::Director::instance().setSceneObserver([this](engine::Scene* scene) {
        trace_.record(now(), "scene", {{"name", std::string_view(sceneLayerName(scene))}});
    });
    bridge::setCallObserver([this](std::string_view method, std::string_view argument) {
        trace_.record(now(), "bridge", {{"name", method}, {"arg", argument}});
    });
    engine::FileSystem::instance().setMissObserver([this](std::string_view name) {
        trace_.record(now(), "missing-asset", {{"name", name}});
    });
    // The platform may watch writes too (a page keeps its writable folder in storage).
    platformObserver_ = engine::setWriteObserver(nullptr);
    engine::setWriteObserver([this](const std::string& path) {
        trace_.record(now(), "file", {{"name", std::string_view(path)}});
        // The observer that was there before still hears of each write, after the trace; it may be
        // empty.
        if (platformObserver_) platformObserver_(path);
    });
    // Installed last and taken off first in the destructor.
    services_ = ServicesLayer::over<TracingServices>(trace_);
}

TracingScope::~TracingScope() {
    services_.reset();
    // Gives back the earlier write observer, where the other observers are simply cleared.
    engine::setWriteObserver(std::move(platformObserver_));
    engine::FileSystem::instance().setMissObserver(nullptr);
    bridge::setCallObserver(nullptr);
    engine::Director::instance().setSceneObserver(nullptr);
}

engine::RecordingAudio::Sink audioCallWriter(Trace& trace) {
    // The sink holds the trace by reference and must not be called after the trace is gone.
    return [&trace](const engine::AudioCall& call) {
        // The music calls come first in the kinds' order.
        const bool music = call.kind <= engine::AudioCall::Kind::MusicDuck;
        trace.record(
            now(), music ? "music" : "sound",
            {{"action", engine::audioCallName(call.kind)}, {"name", std::string_view(call.file)}});
    };
}

// Takes the same arguments as the runner's Note, so it can serve as one.
void TracingScope::scriptNote(const std::string& line, const std::string& reason) {
    trace_.record(now(), "script",
                  {{"line", std::string_view(line)}, {"reason", std::string_view(reason)}});
}

void TracingScope::exit(std::string_view why) {
    trace_.record(now(), "exit", {{"reason", why}});
}

}  // namespace automation

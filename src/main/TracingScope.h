// The automation trace of one run: while a TracingScope lives, scene switches, bridge calls,
// missing assets, files written, pages and message boxes asked for, and the sounds played go into
// the trace file; its end takes every observer back out.
#pragma once

#include "main/Trace.h"

#include <engine/FileSystem.h>
#include <engine/RecordingAudio.h>
#include <engine/Services.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace automation {

// Puts a layer over the installed platform services while it lives; the end puts the services
// underneath back.
class ServicesLayer {
public:
    // What a layer forwards to, and gives back at the end.
    class Forwarding : public engine::Services {
    public:
        explicit Forwarding(std::unique_ptr<Services> inner) : inner_(std::move(inner)) {}
        std::unique_ptr<Services> release() { return std::move(inner_); }
        void openUrl(std::string_view url) override { inner_->openUrl(url); }
        void showMessageBox(std::string_view text, std::string_view title) override {
            inner_->showMessageBox(text, title);
        }
        void endApp() override { inner_->endApp(); }
        bool endRequested() const override { return inner_->endRequested(); }

    private:
        std::unique_ptr<Services> inner_;
    };

    // Installs the layer made from the services installed now.
    template <class Layer, class... Args>
    static std::unique_ptr<ServicesLayer> over(Args&... args) {
        return std::unique_ptr<ServicesLayer>(new ServicesLayer(
            std::make_unique<Layer>(engine::Services::install(nullptr), args...)));
    }
    ~ServicesLayer();
    ServicesLayer(const ServicesLayer&) = delete;
    ServicesLayer& operator=(const ServicesLayer&) = delete;

private:
    explicit ServicesLayer(std::unique_ptr<Forwarding> layer);
    Forwarding* layer_;
};

// Writes each audio call into the trace as it is made: the sink of the RecordingAudio a traced
// run plays through (the trace must outlive it).
engine::RecordingAudio::Sink audioCallWriter(Trace& trace);

class TracingScope {
public:
    // Writes to the trace, which must be open.
    explicit TracingScope(Trace& trace);
    ~TracingScope();
    TracingScope(const TracingScope&) = delete;
    TracingScope& operator=(const TracingScope&) = delete;

    Trace& trace() { return trace_; }
    // A script line the runner could not carry out, and why.
    void scriptNote(const std::string& line, const std::string& reason);
    void exit(std::string_view why);

private:
    Trace& trace_;
    std::unique_ptr<ServicesLayer> services_;
    engine::WriteObserver platformObserver_;  // what watched writes before the trace
};

}  // namespace automation

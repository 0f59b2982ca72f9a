// Log lines go to the installed sink, or to stderr.
#include <engine/Log.h>

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Sends each message to one process-wide sink, or to stderr while none is set. The sink is a
// function-local static, built on first use, so it exists even when another static's constructor
// logs.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void log(LogLevel level, std::string_view message) {
    if (const auto& sink = currentSink()) {
        sink(level, message);
        return;
    }
    // The precision bounds the print, because a string_view need not end in a terminator.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()),
                 message.data());
}

LogSink setLogSink(LogSink sink) {
    // Returns the previous sink, so a caller can put it back later.
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace engine

// The engine's log: one line per message, to stderr by default. Tests and the trace writer
// install a sink to see what was warned about.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view message)>;

void log(LogLevel level, std::string_view message);
inline void logWarning(std::string_view message) {
    log(LogLevel::Warning, message);
}
inline void logInfo(std::string_view message) {
    log(LogLevel::Info, message);
}

// Replaces the sink (an empty function restores stderr); returns the previous one.
LogSink setLogSink(LogSink sink);

}  // namespace engine

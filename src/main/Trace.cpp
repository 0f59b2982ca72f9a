// Writing trace lines as JSON.
#include "main/Trace.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace automation {

namespace {
// `text` as a JSON string literal, quotes included; bytes that are not UTF-8 become U+FFFD so every
// line stays valid JSON.
std::string jsonString(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string jsonValue(const Trace::Value& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) return jsonString(*text);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    const double number = std::get<double>(value);
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(number)) return "null";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", number);
    return buffer;
}
}  // namespace

Trace::Trace(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

void Trace::record(double time, std::string_view kind, std::initializer_list<Field> fields) {
    if (!file_) return;
    std::string line =
        "{\"t\":" + jsonValue(std::round(time * 1e4) / 1e4) + ",\"kind\":" + jsonString(kind);
    for (const auto& [name, value] : fields)
        line += "," + jsonString(name) + ":" + jsonValue(value);
    line += "}\n";
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
}

}  // namespace automation

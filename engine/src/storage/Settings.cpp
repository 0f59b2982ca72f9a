// The persistent key-value store, kept as a JSON object.
#include <engine/Settings.h>

#include <engine/FileSystem.h>
#include <engine/Log.h>

#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>

#include "storage/FileIo.h"

namespace engine {
namespace {

using nlohmann::json;

// Keeps settings in memory as bool, int and string values and mirrors them to a JSON file. The
// constructor reads the file once; getters then answer from memory, while setters change the map
// and rewrite the whole file through save(). An unusable file is moved aside, and
// corruptFileInPlace_ records that the move failed, so that save() tries it again before replacing
// the file.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;  // far beyond any real store
const std::string kCorruptSuffix = ".corrupt-";

// Expects an integer value. Parsed non-negative integers are held as unsigned and must be compared
// as such: 18446744073709551615 read as int64 would become -1 and pass. A value such as -5 takes
// the signed path.
bool fitsInt(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
    const auto number = value.get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX;
}

// Fills `values` from the file's text; returns what is wrong with the whole of it, or empty.
// Values of a type the store does not hold are left out, their keys listed in `dropped`.
template <typename Values>
std::string readValues(const std::string& text, Values& values, std::string& dropped) {
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return "not valid JSON";
    if (!document.is_object()) return "not a JSON object";
    for (const auto& item : document.items()) {
        const std::string& key = item.key();
        const json& value = item.value();
        if (value.is_boolean()) {
            values.emplace(key, value.get<bool>());
        } else if (value.is_number_integer() && fitsInt(value)) {
            values.emplace(key, value.get<int>());
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            dropped += (dropped.empty() ? "\"" : ", \"") + key + "\"";
        }
    }
    return {};
}

std::unique_ptr<Settings>& sharedSettings() {
    static std::unique_ptr<Settings> settings;
    return settings;
}

}  // namespace

Settings& Settings::instance() {
    auto& settings = sharedSettings();
    if (!settings) {
        settings = std::make_unique<Settings>(FileSystem::instance().writablePath(kFileName));
    }
    return *settings;
}

void Settings::resetInstance() {
    sharedSettings().reset();
}

Settings::Settings(std::string path) : path_(std::move(path)) {
    load();
}

void Settings::load() {
    if (path_.empty()) return;
    std::string text;
    const int error = readFile(path_, text, kMaxFileBytes);
    if (error == ENOENT) return;
    std::string dropped;
    const std::string fault = error != 0 ? errorText(error) : readValues(text, values_, dropped);
    if (fault.empty()) {
        if (!dropped.empty()) {
            logWarning("settings file " + path_ +
                       ": dropped the values of unsupported type under " + dropped);
        }
        // The parser stops at a NUL byte.
        if (text.find('\0') != std::string::npos) {
            logWarning("settings file " + path_ + ": ignored what follows a NUL byte");
        }
        return;
    }
    values_.clear();
    setAside(error == EFBIG, fault);
}

void Settings::setAside(bool oversized, const std::string& fault) {
    // Dealt with now, so the next run starts clean and the first write cannot destroy it. Only the
    // latest unusable file is kept, and one too large to read is not kept at all.
    std::string fate;
    if (oversized) {
        corruptFileInPlace_ = ::unlink(path_.c_str()) != 0;
        fate = corruptFileInPlace_ ? "could not remove it: " + errorText(errno)
                                   : "removed it (too large to keep)";
    } else {
        const std::string kept = keepAsOnlyCopy(path_, kCorruptSuffix);
        corruptFileInPlace_ = kept.empty();
        fate = kept.empty() ? "could not keep a copy: " + errorText(errno) : "kept it as " + kept;
    }
    logWarning("settings file " + path_ + " is unusable (" + fault + "); using defaults, " + fate);
}

template <typename T>
T Settings::get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // A value of another type counts as absent: an integer stored under the key gives getBool()
    // its fallback, with no conversion.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

int Settings::getInteger(std::string_view key, int fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    // The fallback becomes a std::string so that T is the type the map holds; get_if looks for
    // exactly that type.
    return get(key, std::string(fallback));
}

bool Settings::setBool(std::string_view key, bool value) {
    return set(key, value);
}

bool Settings::setInteger(std::string_view key, int value) {
    return set(key, value);
}

bool Settings::setString(std::string_view key, std::string_view value) {
    return set(key, std::string(value));
}

// The new value stays in memory even when save() fails, so false means "not on disk", not "not
// set".
bool Settings::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    return save();
}

bool Settings::save() {
    if (path_.empty()) {
        logWarning("settings have no file; the value lasts only for this run");
        return false;
    }
    if (corruptFileInPlace_) {
        if (keepAsOnlyCopy(path_, kCorruptSuffix).empty()) {
            logWarning("not replacing corrupt settings file " + path_ +
                       " that could not be kept: " + errorText(errno));
            return false;
        }
        corruptFileInPlace_ = false;
    }
    json document = json::object();
    for (const auto& entry : values_) {
        std::visit([&document, &entry](const auto& held) { document[entry.first] = held; },
                   entry.second);
    }
    // Invalid UTF-8 in a string is stored as U+FFFD rather than failing the whole write.
    const std::string text = document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    return writeFileAtomically(
        path_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace engine

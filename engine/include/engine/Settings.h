// The persistent key-value store: bools, integers and strings by key, kept as one JSON object in
// a file of the writable folder. Every set rewrites the file atomically. A missing file reads as
// defaults; a corrupt one reads as defaults with one warning and is kept beside it as
// "<file>.corrupt-1" (the latest only; one over 1 MB is removed). A value of a type the store
// does not hold is dropped with a warning naming its key; the other keys are kept. Used from the
// rendering thread.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // The store in FileSystem's writable folder, opened on first use.
    static Settings& instance();
    // Forgets the store; the next instance() opens the file of the writable folder set then.
    static void resetInstance();

    // Opens the store kept at `path` (an empty path keeps values in memory only; sets then fail).
    explicit Settings(std::string path);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A key that is missing or holds another type reads as the fallback.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInteger(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    // Returns whether the file was written; on failure (warned about) the value is still set
    // in memory for the rest of the run.
    bool setBool(std::string_view key, bool value);
    bool setInteger(std::string_view key, int value);
    // UTF-8; bytes that are not valid UTF-8 are stored in the file as U+FFFD.
    bool setString(std::string_view key, std::string_view value);

    const std::string& path() const { return path_; }

private:
    using Value = std::variant<bool, int, std::string>;

    void load();
    // Moves the unusable file out of the way (or removes it when oversized) and warns.
    void setAside(bool oversized, const std::string& fault);
    bool set(std::string_view key, Value value);
    bool save();
    template <typename T>
    T get(std::string_view key, T fallback) const;

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    // The corrupt file found at open could not be moved aside yet; no write may replace it.
    bool corruptFileInPlace_ = false;
};

}  // namespace engine

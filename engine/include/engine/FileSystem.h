// Where assets are found by bare name and where the game may write. One process-wide instance,
// set up by the application at launch and used from the rendering thread. Paths are plain
// filesystem paths; names are relative ("Bride.png", "sub/Bride.png").
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

using MissObserver = std::function<void(std::string_view name)>;

class FileSystem {
public:
    static FileSystem& instance();
    // Back to the start state: no root (the current folder), no search paths, no writable folder,
    // no miss observer, empty cache.
    void reset();

    // Search locations: the asset root first, then the search paths in the order they were added.
    void setAssetRoot(std::string folder);
    const std::string& assetRoot() const { return assetRoot_; }
    // A relative folder is taken under the asset root; adding a folder already listed does nothing.
    void addSearchPath(std::string folder);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The path of `name` in the first location holding it as a regular file, or empty. A name
    // that is empty, absolute or has a ".." component is rejected with a warning. Answers are
    // cached until the locations change or purgeCache().
    std::string fullPath(std::string_view name);
    // Like fullPath but a probe: a miss is not reported to the miss observer.
    bool exists(std::string_view name);
    // Null (with a warning) when the name is missing or unreadable.
    std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name);
    std::optional<std::string> readText(std::string_view name);
    void purgeCache() { cache_.clear(); }

    // Called once for every fullPath, readBytes or readText that finds nothing; keep it cheap.
    // Returns the previous observer.
    MissObserver setMissObserver(MissObserver observer);

    // The folder the game writes into; unset (empty) until the application sets it.
    void setWritableFolder(std::string folder);
    // The writable folder, created if missing (a failure to create it is warned about, and the
    // write that follows reports the error).
    std::string writableFolder();
    // The path of `bareName` in the writable folder, or empty with a warning when no folder is
    // set or the name has a separator, is empty, "." or "..".
    std::string writablePath(std::string_view bareName);

private:
    FileSystem() = default;
    std::string resolve(std::string_view name);
    void locationsChanged();

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> locations_ = {std::string()};  // root, then each search path under it
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> cache_;
    MissObserver missObserver_;
    std::string writableFolder_;
};

// Replaces the file at `path` with `bytes` so that a reader sees the old or the new content,
// never a mix: writes a temporary file in the same folder, flushes it to disk, renames it over.
// Returns false with a warning (full disk, read-only folder, the file-size limit, ...); the old
// file is then untouched and no temporary file is left behind.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Removes from `folder` the temporary files that writeFileAtomically leaves behind when a
// process ends in the middle of a write, unless the process that wrote them still runs. Called
// once at start on the writable folder. Returns how many were removed.
int removeLeftoverTemporaries(const std::string& folder);

// Told the path of every file writeFileAtomically wrote (the automation trace lists pictures
// written). Returns the previous observer.
using WriteObserver = std::function<void(const std::string& path)>;
WriteObserver setWriteObserver(WriteObserver observer);

// The per-user data folder of the app on the desktop: $XDG_DATA_HOME/<appName>, or
// $HOME/.local/share/<appName>; empty when neither is usable.
std::string desktopDataFolder(std::string_view appName);

}  // namespace engine

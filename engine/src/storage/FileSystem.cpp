// Asset lookup over the search locations, and the writable folder.
#include <engine/FileSystem.h>

#include <engine/Log.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "storage/FileIo.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Finds assets by trying the root first, then the search paths in the order they were added, and
// caches each answer, misses included, until the locations change. Reads go through fullPath,
// which tells the observer about misses, and then load the whole file. Saving is separate:
// writablePath joins a bare name to a single folder that is created on demand.
bool hasNul(std::string_view name) {
    return name.find('\0') != std::string_view::npos;
}

// Relative, and no ".." component: the name cannot climb out of the location it is joined to.
bool staysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || hasNul(name)) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        // Compares whole components: "a/../b" is refused, "a..b" passes. After a trailing slash
        // start equals the size and the piece is empty.
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool isBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && !hasNul(name);
}

template <typename Bytes>
std::optional<Bytes> readAsset(FileSystem& files, std::string_view name) {
    const std::string path = files.fullPath(name);
    if (path.empty()) {
        logWarning("asset not found: " + std::string(name));
        return std::nullopt;
    }
    // An empty file yields an empty value, not nullopt.
    Bytes bytes;
    if (const int error = readFile(path, bytes); error != 0) {
        logWarning("could not read " + path + ": " + errorText(error));
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

FileSystem& FileSystem::instance() {
    static FileSystem files;
    return files;
}

// Also drops the observer, the writable folder and the cache. The object is assigned in place, so
// references from instance() stay valid.
void FileSystem::reset() {
    *this = FileSystem();
}

void FileSystem::setAssetRoot(std::string folder) {
    assetRoot_ = std::move(folder);
    locationsChanged();
}

void FileSystem::addSearchPath(std::string folder) {
    // Folders are compared as text; a repeat keeps its earlier place and the cache.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) != searchPaths_.end()) return;
    searchPaths_.push_back(std::move(folder));
    locationsChanged();
}

void FileSystem::locationsChanged() {
    locations_.assign(1, assetRoot_);
    for (const std::string& folder : searchPaths_) {
        // An absolute folder stands alone; a relative one lies under the root.
        locations_.push_back((fs::path(assetRoot_) / folder).string());
    }
    // Cached paths and misses may both be wrong for the new list.
    cache_.clear();
}

std::string FileSystem::resolve(std::string_view name) {
    if (const auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
    std::string found;
    if (staysInside(name)) {
        for (const std::string& location : locations_) {
            fs::path candidate = fs::path(location) / name;
            std::error_code error;
            // With the error argument, a folder that cannot be examined counts as no match instead
            // of throwing.
            if (fs::is_regular_file(candidate, error)) {
                found = candidate.string();
                break;
            }
        }
    } else {
        logWarning("rejected asset name that leaves the search paths: " + std::string(name));
    }
    // Misses and rejected names are stored as empty, so a rejection is logged once per cache
    // lifetime, and a file created after a miss stays unseen until the cache is cleared.
    cache_.emplace(name, found);
    return found;
}

std::string FileSystem::fullPath(std::string_view name) {
    std::string path = resolve(name);
    // Runs for cached misses too; exists bypasses it by calling resolve directly.
    if (path.empty() && missObserver_) missObserver_(name);
    return path;
}

bool FileSystem::exists(std::string_view name) {
    return !resolve(name).empty();
}

std::optional<std::vector<std::uint8_t>> FileSystem::readBytes(std::string_view name) {
    return readAsset<std::vector<std::uint8_t>>(*this, name);
}

std::optional<std::string> FileSystem::readText(std::string_view name) {
    return readAsset<std::string>(*this, name);
}

// Hands back the previous observer so that a caller can restore it.
MissObserver FileSystem::setMissObserver(MissObserver observer) {
    return std::exchange(missObserver_, std::move(observer));
}

void FileSystem::setWritableFolder(std::string folder) {
    writableFolder_ = std::move(folder);
}

std::string FileSystem::writableFolder() {
    if (writableFolder_.empty()) return {};
    std::error_code error;
    fs::create_directories(writableFolder_, error);
    // The path is still returned after a failure.
    if (error) logWarning("could not create " + writableFolder_ + ": " + error.message());
    return writableFolder_;
}

std::string FileSystem::writablePath(std::string_view bareName) {
    // Checked first, so a bad name creates no folder.
    if (!isBareName(bareName)) {
        logWarning("not a bare file name for the writable folder: " + std::string(bareName));
        return {};
    }
    const std::string folder = writableFolder();
    if (folder.empty()) {
        logWarning("no writable folder is set; cannot place " + std::string(bareName));
        return {};
    }
    return (fs::path(folder) / bareName).string();
}

std::string desktopDataFolder(std::string_view appName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored and HOME is tried; with HOME "/home/u" and appName
    // "game" the result is "/home/u/.local/share/game".
    if (dataHome != nullptr && dataHome[0] == '/') return (fs::path(dataHome) / appName).string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return (fs::path(home) / ".local" / "share" / appName).string();
    }
    return {};
}

}  // namespace engine

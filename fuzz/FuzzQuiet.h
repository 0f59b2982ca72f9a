// Shared by the fuzz targets: warnings about bad input are expected by the million, so they are
// dropped; a scratch folder per target for the parsers that read files.
#pragma once

#include <engine/Log.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline void silenceLog() {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
}

// Removes the scratch folders when the fuzzer exits.
struct ScratchFolders {
    std::vector<std::filesystem::path> made;
    ~ScratchFolders() {
        std::error_code ignored;
        for (const auto& folder : made) std::filesystem::remove_all(folder, ignored);
    }
};

// An empty folder of its own under /dev/shm when there is one (no disk writes), else under
// TMPDIR; removed at exit.
inline std::filesystem::path scratchFolder(const std::string& name) {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    static ScratchFolders folders;
    folders.made.push_back(folder);
    return folder;
}

}  // namespace fuzz

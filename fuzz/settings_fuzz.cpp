// Fuzzes the settings store: the input is the settings file found at start. Whatever it holds,
// the store opens (a corrupt file is moved aside), reads, writes a value, and a second open of
// the file it wrote reads that value and every other one back. Seeds: fuzz/seeds/settings.
#include <engine/Settings.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzQuiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const std::filesystem::path folder =
        (fuzz::silenceLog(), fuzz::scratchFolder("settings-fuzz"));
    // A fresh folder each run: no corrupt copies of earlier inputs pile up beside the file.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "settings.json").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));

    engine::Settings first(path);
    const bool music = first.getBool("music", true);
    const int stars = first.getInteger("stars", 3);
    const std::string name = first.getString("name", "x");
    if (!first.setInteger("fuzz", 7)) std::abort();  // the folder is writable: the save must land

    const engine::Settings second(path);
    if (second.getInteger("fuzz") != 7 || second.getBool("music", true) != music ||
        second.getInteger("stars", 3) != stars || second.getString("name", "x") != name) {
        std::abort();  // what was saved is read back
    }
    return 0;
}

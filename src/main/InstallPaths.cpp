// The module's own path: dladdr names a shared library by the path it was loaded from; the main
// program's link map has no name, and /proc/self/exe gives it.
#include "main/InstallPaths.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path moduleFile() {
#ifdef __EMSCRIPTEN__
    return {};  // a page names its assets folder itself
#else
    Dl_info info{};
    link_map* map = nullptr;
    static const int anchor = 0;
    if (dladdr1(&anchor, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) != 0 && map &&
        map->l_name && *map->l_name) {
        return map->l_name;
    }
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
#endif
}

}  // namespace

std::string installedAssetRoot(std::string& looked) {
    std::error_code ignored;
    const fs::path folder = fs::weakly_canonical(moduleFile(), ignored).parent_path();
    // Beside the module (the build tree), then bin/../share and lib/weddingday/../../share.
    const fs::path candidates[] = {folder / "Resources",
                                   folder / ".." / "share" / "weddingday" / "Resources",
                                   folder / ".." / ".." / "share" / "weddingday" / "Resources"};
    looked.clear();
    for (const fs::path& candidate : candidates) {
        const fs::path path = candidate.lexically_normal();
        if (fs::is_directory(path, ignored)) return path.string();
        looked += (looked.empty() ? "" : ", ") + path.string();
    }
    return {};
}

std::string windowIconFor(const std::string& assetRoot) {
    const fs::path icon = fs::path("icons") / "hicolor" / "128x128" / "apps" / "weddingday.png";
    const fs::path root(assetRoot);
    std::error_code ignored;
    for (const fs::path& candidate : {root / ".." / icon, root / ".." / ".." / icon}) {
        if (fs::is_regular_file(candidate, ignored)) return candidate.lexically_normal().string();
    }
    return {};
}

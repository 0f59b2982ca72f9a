// FontCache: fonts opened once per (file, size, outline) and shared by every label using them.
// Each file is read once; a file that is missing or not a usable font is warned about once and
// remembered as unusable for the rest of the process. Rendering thread only.
#pragma once

#include <engine/FontRasterizer.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

class FontCache {
public:
    static FontCache& instance();

    // The font, or null when the file is unusable or no rasterizer is installed.
    std::shared_ptr<const Font> font(std::string_view file, int size, int outline);
    // Forgets every file and font (labels keep the fonts they hold): files are read afresh.
    void purge() {
        files_.clear();
        fonts_.clear();
    }

private:
    FontCache() = default;
    // The file's bytes, or null when it could not be read or opened (warned about once).
    FontBytes bytes(std::string_view file);

    std::map<std::string, FontBytes, std::less<>> files_;  // null: unusable
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<const Font>> fonts_;
    bool warnedNoRasterizer_ = false;
};

}  // namespace engine

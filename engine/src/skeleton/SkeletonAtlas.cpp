// Atlas text parsing (legacy and current field forms), page loading and region UVs.
#include <engine/SkeletonAtlas.h>

#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/TextureCache.h>

#include "core/Strings.h"
#include "render/Pixels.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Reads atlas text into pages and regions, loads the page textures and works out texture
// coordinates. parse runs AtlasReader, which fills the SkeletonAtlas directly; a malformed field
// throws AtlasError, which parse turns into a warning and a null result. load adds the textures
// after parsing, and a page whose text gave no size takes it from its texture. cornerUvs depends
// on that size. Regions name their page by index, and byName_ holds indices into regions_, so both
// lists can grow while reading.
struct AtlasError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// Reads the atlas line by line: a name line after a blank line (or at the start) opens a page,
// any later name line a region of that page; field lines belong to what was opened last.
class AtlasReader {
public:
    explicit AtlasReader(SkeletonAtlas& atlas) : atlas_(atlas) {}

    void read(std::string_view text) {
        forEachLine(text, [this](std::string_view line) {
            // Counted before the line is read, so that an error names the line it occurred on,
            // starting from 1.
            ++lineNumber_;
            readLine(trim(line));
        });
        // The last region may have no blank line or name after it to close it.
        finishRegion();
    }

private:
    // Decides where a field line goes and what a name line opens; in BetweenPages fields are
    // dropped and a name starts a page.
    enum class Section { BetweenPages, Page, Region };

    // The views point into the text being parsed, so whatever outlives the line is copied into a
    // string.
    struct Field {
        std::string_view name;
        std::vector<std::string_view> values;
    };

    void readLine(std::string_view line) {
        if (line.empty()) {
            finishRegion();
            section_ = Section::BetweenPages;
            return;
        }
        // A colon is what tells a field from a name.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            // The open region must be stored before emplace below replaces it.
            finishRegion();
            if (section_ == Section::BetweenPages) {
                atlas_.pages_.emplace_back().file = std::string(line);
                section_ = Section::Page;
            } else {
                region_.emplace();
                region_->name = std::string(line);
                // Outside BetweenPages at least one page exists, so the subtraction cannot wrap.
                region_->page = static_cast<int>(atlas_.pages_.size() - 1);
                section_ = Section::Region;
            }
            return;
        }
        // "xy: 2, 4" becomes the name "xy" with the values "2" and "4".
        Field field{trim(line.substr(0, colon)), split(line.substr(colon + 1), ',')};
        for (std::string_view& value : field.values) value = trim(value);
        // Header lines of the current format (and stray fields after a blank line) belong to no
        // page: they carry nothing a skeleton needs.
        if (section_ == Section::Page) readPageField(field);
        // Section::Region is set only together with region_, which makes the dereference in
        // readRegionField valid.
        if (section_ == Section::Region) readRegionField(field);
    }

    void readPageField(const Field& field) {
        AtlasPage& page = atlas_.pages_.back();
        if (field.name == "size") {
            expectCount(field, 2);
            page.width = size(field, 0);
            page.height = size(field, 1);
        } else if (field.name == "pma") {
            expectCount(field, 1);
            page.premultiplied = flag(field, 0);
        }
        // format, filter, repeat: the renderer decides the texture's sampling.
    }

    void readRegionField(const Field& field) {
        AtlasRegion& r = *region_;
        if (field.name == "xy") {
            expectCount(field, 2);
            r.x = integer(field, 0);
            r.y = integer(field, 1);
        } else if (field.name == "size") {
            expectCount(field, 2);
            r.width = size(field, 0);
            r.height = size(field, 1);
        } else if (field.name == "bounds") {
            expectCount(field, 4);
            r.x = integer(field, 0);
            r.y = integer(field, 1);
            r.width = size(field, 2);
            r.height = size(field, 3);
        } else if (field.name == "offset") {
            expectCount(field, 2);
            r.offsetX = integer(field, 0);
            r.offsetY = integer(field, 1);
        } else if (field.name == "orig") {
            expectCount(field, 2);
            // Held apart from the region, because finishRegion must know whether an original size
            // was given at all.
            original_ = {size(field, 0), size(field, 1)};
        } else if (field.name == "offsets") {
            expectCount(field, 4);
            r.offsetX = integer(field, 0);
            r.offsetY = integer(field, 1);
            original_ = {size(field, 2), size(field, 3)};
        } else if (field.name == "rotate") {
            expectCount(field, 1);
            r.rotated = rotation(field);
        } else if (field.name == "index") {
            expectCount(field, 1);
            r.index = integer(field, 0);
        }
        // split, pad and custom fields: nine-patch and tool data, not used by skeletons.
    }

    // Completes the open region and moves it into the atlas; does nothing when none is open, so
    // callers need not check.
    void finishRegion() {
        if (!region_) return;
        AtlasRegion& r = *region_;
        // Without an original size the image counts as untrimmed and takes the packed one.
        r.originalWidth = original_ ? original_->first : r.width;
        r.originalHeight = original_ ? original_->second : r.height;
        const AtlasPage& page = atlas_.pages_[static_cast<std::size_t>(r.page)];
        // Width and height describe the upright image, so a 30 by 10 region that is rotated covers
        // 10 by 30 on the page.
        const int packedWidth = r.rotated ? r.height : r.width;
        const int packedHeight = r.rotated ? r.width : r.height;
        const bool pageKnown = page.width > 0 && page.height > 0;
        // Subtracting from the page size, rather than adding to x and y, avoids integer overflow
        // with huge coordinates. The region is kept despite the warning, and the test is skipped
        // while the page size is unknown.
        if (pageKnown && (r.x < 0 || r.y < 0 || r.x > page.width - packedWidth ||
                          r.y > page.height - packedHeight)) {
            logWarning("atlas " + atlas_.name_ + ": region '" + r.name + "' reaches outside page " +
                       page.file);
        }
        // The stored index is the place the region is about to take, so this must come before
        // push_back. try_emplace keeps an existing entry, which makes the first region of a name
        // the one findRegion returns.
        const auto [at, inserted] = atlas_.byName_.try_emplace(r.name, atlas_.regions_.size());
        // The same name with different indices is accepted silently; only a repeat of the first
        // one's index is reported.
        if (!inserted && atlas_.regions_[at->second].index == r.index) {
            logWarning("atlas " + atlas_.name_ + ": region '" + r.name +
                       "' is listed twice; the first one is used");
        }
        atlas_.regions_.push_back(std::move(r));
        region_.reset();
        // Otherwise the next region would inherit this one's original size.
        original_.reset();
    }

    [[noreturn]] void fail(const Field& field, std::string_view problem) const {
        throw AtlasError("line " + std::to_string(lineNumber_) + ", field '" +
                         std::string(field.name) + "': " + std::string(problem));
    }

    // Has to run before the values are read, as integer, flag and rotation index them without a
    // bounds check.
    void expectCount(const Field& field, std::size_t count) const {
        if (field.values.size() != count) {
            fail(field, "expected " + std::to_string(count) + " values, found " +
                            std::to_string(field.values.size()));
        }
    }

    int integer(const Field& field, std::size_t i) const {
        const std::string_view text = field.values[i];
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed, so "12px" and "1.5" are refused, as are an empty value
        // and one too large for an int.
        if (error != std::errc() || end != text.data() + text.size()) {
            fail(field, "'" + std::string(text) + "' is not an integer");
        }
        return value;
    }

    int size(const Field& field, std::size_t i) const {
        const int value = integer(field, i);
        if (value < 0) fail(field, "a size cannot be negative");
        return value;
    }

    bool flag(const Field& field, std::size_t i) const {
        if (field.values[i] == "true") return true;
        if (field.values[i] == "false") return false;
        fail(field, "expected true or false");
    }

    // Only upright and a quarter turn can be represented, so a value such as 180 fails the whole
    // parse.
    bool rotation(const Field& field) const {
        const std::string_view v = field.values[0];
        if (v == "true" || v == "90") return true;
        if (v == "false" || v == "0") return false;
        fail(field, "expected true, false, 0 or 90");
    }

    SkeletonAtlas& atlas_;
    Section section_ = Section::BetweenPages;
    int lineNumber_ = 0;
    std::optional<AtlasRegion> region_;
    std::optional<std::pair<int, int>> original_;
};

SkeletonAtlas* SkeletonAtlas::parse(std::string_view text, std::string_view sourceName) {
    auto* atlas = autoreleased(new SkeletonAtlas());
    atlas->name_ = std::string(sourceName);
    try {
        AtlasReader(*atlas).read(text);
    } catch (const AtlasError& error) {
        logWarning("atlas " + atlas->name_ + ": " + error.what());
        return nullptr;
    }
    return atlas;
}

SkeletonAtlas* SkeletonAtlas::load(std::string_view file) {
    const std::optional<std::string> text = FileSystem::instance().readText(file);
    if (!text) return nullptr;
    SkeletonAtlas* atlas = parse(*text, file);
    // Page files are looked for beside the atlas file, not relative to the working folder.
    if (atlas) atlas->loadPages(folderOf(file));
    return atlas;
}

namespace {

// The renderer premultiplies every texture on upload, so a premultiplied page goes back to
// straight alpha first.
Texture* loadPremultipliedPage(const std::string& file) {
    const std::optional<std::vector<std::uint8_t>> bytes = FileSystem::instance().readBytes(file);
    if (!bytes) return nullptr;
    std::string problem;
    std::optional<Image> image = decodeImage(*bytes, problem);
    if (!image) {
        logWarning(problem + ": " + file);
        return nullptr;
    }
    // Must happen before the texture is created, since creation takes the pixels over.
    pixels::unpremultiply(image->rgba);
    return Texture::create(std::move(*image), file);
}

}  // namespace

void SkeletonAtlas::loadPages(std::string_view folder) {
    for (AtlasPage& page : pages_) {
        // Joined without a separator, so a folder that is not empty has to end in one.
        const std::string file = std::string(folder) + page.file;
        // The cache is given only the file name and cannot know that a page is premultiplied, so
        // such pages are decoded separately.
        page.texture =
            page.premultiplied ? loadPremultipliedPage(file) : TextureCache::instance().get(file);
        // The page stays in the list without a texture, which keeps the regions' page indices
        // valid; Skeleton::draw skips its slots.
        if (!page.texture) continue;
        // A size given in the text wins, because region coordinates are measured in it; a texture
        // of another resolution still gets the right fractions.
        if (page.width <= 0 || page.height <= 0) {
            page.width = page.texture->pixelWidth();
            page.height = page.texture->pixelHeight();
        }
    }
}

// With several regions of one name this finds the first listed. The pointer leads into regions_
// and lasts no longer than the atlas.
const AtlasRegion* SkeletonAtlas::findRegion(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &regions_[found->second];
}

std::array<Vec2, 4> SkeletonAtlas::cornerUvs(const AtlasRegion& r) const {
    const AtlasPage& page = pages_[static_cast<std::size_t>(r.page)];
    // Without a page size there is nothing to divide by, so all four corners become zero.
    if (page.width <= 0 || page.height <= 0) return {};
    const auto w = static_cast<float>(page.width);
    const auto h = static_cast<float>(page.height);
    const auto x = static_cast<float>(r.x);
    const auto y = static_cast<float>(r.y);
    const auto packedWidth = static_cast<float>(r.rotated ? r.height : r.width);
    const auto packedHeight = static_cast<float>(r.rotated ? r.width : r.height);
    // Clamping keeps a region that reaches outside its page from sampling beyond the texture. On a
    // 100 by 50 page, a rotated 20 by 10 region at (10, 5) packs as 10 by 20, so u runs from 0.1
    // to 0.2 and v from 0.1 to 0.5.
    const float u = std::clamp(x / w, 0.0f, 1.0f);
    const float v = std::clamp(y / h, 0.0f, 1.0f);
    const float u2 = std::clamp((x + packedWidth) / w, 0.0f, 1.0f);
    const float v2 = std::clamp((y + packedHeight) / h, 0.0f, 1.0f);
    // Turned counter-clockwise in the page, the image's top edge lies along the packed
    // rectangle's left side.
    if (r.rotated) return {{{u2, v2}, {u, v2}, {u, v}, {u2, v}}};
    // Corners run BL, TL, TR, BR, the order Skeleton::draw expects. v grows downwards, so v is the
    // top edge and v2 the bottom.
    return {{{u, v2}, {u, v}, {u2, v}, {u2, v2}}};
}

}  // namespace engine

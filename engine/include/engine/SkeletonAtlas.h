// SkeletonAtlas: the text atlas that accompanies a skeleton: page images and the named regions
// packed in them, with trim offsets and the packing rotation. An immutable definition shared by
// every skeleton built on it (see SkeletonCache). Region values are page pixels, origin at the
// page's top-left, y down; sizes are in the image's original orientation.
#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <engine/Texture.h>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct AtlasPage {
    std::string file;  // image name as the atlas lists it (relative to the atlas' folder)
    int width = 0;     // pixels; 0 until known from the image
    int height = 0;
    bool premultiplied = false;  // the image's colours are already multiplied by alpha
    RefPtr<Texture> texture;     // null until loaded, and when the image is missing
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0;  // top-left corner of the packed rectangle
    int y = 0;
    int width = 0;  // stored (trimmed) size
    int height = 0;
    int offsetX = 0;  // pixels trimmed on the left of the original image
    int offsetY = 0;  // pixels trimmed at its bottom
    int originalWidth = 0;
    int originalHeight = 0;
    bool rotated = false;  // stored turned 90 degrees counter-clockwise
    int index = -1;        // frame number, -1 for none
};

class SkeletonAtlas : public Ref {
public:
    // Parses atlas text; null with one warning naming `sourceName`, the line and the field when
    // the text is malformed. Pages have no textures yet.
    static SkeletonAtlas* parse(std::string_view text, std::string_view sourceName);
    // Reads the atlas file (a bare name on the search paths), parses it and loads its pages from
    // the atlas' folder. Null with one warning when the file is missing or malformed; a missing
    // page image is one warning, and its regions draw nothing.
    static SkeletonAtlas* load(std::string_view file);

    // Loads each page image, `folder` + page file, through the texture cache (premultiplied
    // pages are decoded here and turned back to straight alpha, which the renderer expects).
    // A page whose size the atlas left at 0 takes the image's size.
    void loadPages(std::string_view folder);

    const std::string& name() const { return name_; }
    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    // The first region listed under the name (case-sensitive, folders included); null if none.
    const AtlasRegion* findRegion(std::string_view name) const;
    // Texture coordinates (0..1, v down the page) of the region's corners bottom-left, top-left,
    // top-right, bottom-right of the original-orientation image; clamped to the page.
    std::array<Vec2, 4> cornerUvs(const AtlasRegion& region) const;

private:
    SkeletonAtlas() = default;
    friend class AtlasReader;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::string name_;
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> byName_;
};

}  // namespace engine

// Tint layers (see TintLayer.h).
#include "TintLayer.h"

#include "Canvas.h"
#include "Figures.h"

#include <algorithm>
#include <cstdint>

namespace art {

// Works in place on whole 32-bit pixels: each keeps the alpha of `lit` and gets the difference of
// its colour channels. Only `lit` is measured, so `plain` must be at least as wide and as high.
bool subtractPlain(cairo_surface_t* lit, cairo_surface_t* plain) {
    // Cairo must finish pending drawing before the pixels are touched directly; the mark_dirty at
    // the end tells it that they changed.
    cairo_surface_flush(lit);
    cairo_surface_flush(plain);
    const int w = cairo_image_surface_get_width(lit), h = cairo_image_surface_get_height(lit);
    const int litStride = cairo_image_surface_get_stride(lit);
    const int plainStride = cairo_image_surface_get_stride(plain);
    unsigned char* to = cairo_image_surface_get_data(lit);
    const unsigned char* from = cairo_image_surface_get_data(plain);
    bool any = false;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(to + y * litStride);
        const auto* below = reinterpret_cast<const std::uint32_t*>(from + y * plainStride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = row[x] >> 24;
            std::uint32_t out = a << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const int l = static_cast<int>((row[x] >> shift) & 0xFF);
                // With alpha 255, a channel of 200 over 50 leaves 150; one of 50 over 200 is held
                // at 0.
                const int p = static_cast<int>((below[x] >> shift) & 0xFF);
                // Premultiplied: a channel never exceeds its alpha.
                const auto c =
                    static_cast<std::uint32_t>(std::clamp(l - p, 0, static_cast<int>(a)));
                out |= c << shift;
                // A difference of 1 stays in the pixel but does not by itself make the result
                // true.
                any = any || c > 1;
            }
            // Where the colour adds nothing the layer is clear, so that it can be cut to size.
            row[x] = (out & 0xFFFFFF) == 0 ? 0 : out;
        }
    }
    cairo_surface_mark_dirty(lit);
    return any;
}

void drawCoupleLayer(Canvas& c, int layer, const CoupleScene& scene) {
    const Rgb black{}, white = kWhite;
    const Person plainBride = bride(black, black), plainGroom = groom(black, black);
    if (layer < 1 || layer > 4) {
        scene(c.cr(), plainBride, plainGroom);
        return;
    }
    // Odd layers light the dress or coat, even ones the drape or turban: layer 3 gives the groom a
    // white coat and a black turban.
    const Rgb dress = layer % 2 ? white : black, drape = layer % 2 ? black : white;
    const bool ofBride = layer <= 2;
    Canvas lit(c.width(), c.height()), plain(c.width(), c.height());
    scene(lit.cr(), ofBride ? bride(dress, drape) : plainBride,
          ofBride ? plainGroom : groom(dress, drape));
    scene(plain.cr(), plainBride, plainGroom);
    subtractPlain(lit.surface(), plain.surface());
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Both pictures were drawn at the full size of `c`, so the layer goes back pixel on pixel,
    // whatever transformation `c` carries.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, lit.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace art

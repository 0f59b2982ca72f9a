// Contact sheets drawn with cairo: pictures scaled into cells on a warm paper, names below.
#include "TourSheet.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

namespace tour {

namespace {
// Draws a labelled grid of pictures into one PNG. writeSheet loads every cell's file first, takes
// the cell shape from the first one that loads, then paints picture and label cell by cell onto a
// single cairo surface. Cairo objects sit in owning pointers, so the early returns release them
// too.
constexpr int kPad = 8, kLabel = 24;
constexpr double kFontSize = 15;

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Context = std::unique_ptr<cairo_t, ContextFree>;

Surface load(const std::string& path) {
    // Cairo returns a surface in an error state, not null, for a missing or unreadable file, so
    // the status has to be asked.
    Surface s(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s;
}
}  // namespace

bool writeSheet(const std::vector<Cell>& cells, int columns, int cellWidth, const std::string& path,
                std::string& error) {
    std::vector<Surface> pictures;
    double aspect = 0;  // height over width, from the first picture found
    for (const Cell& cell : cells) {
        // A failed load still adds a null entry: pictures and cells share their indices below.
        pictures.push_back(load(cell.picture));
        if (const auto& p = pictures.back(); p && aspect == 0) {
            aspect = static_cast<double>(cairo_image_surface_get_height(p.get())) /
                     cairo_image_surface_get_width(p.get());
        }
    }
    // An empty cell list ends here as well.
    if (aspect == 0) {
        error = "no pictures for " + path;
        return false;
    }
    // A 1664x768 picture at cellWidth 300 gives 138 (138.46 cut down), so a cell is 316 wide and
    // 138 + 16 + 24 = 178 high.
    const int pictureHeight = static_cast<int>(cellWidth * aspect);
    const int cellW = cellWidth + 2 * kPad, cellH = pictureHeight + 2 * kPad + kLabel;
    // Rounds up, so a part-filled last row counts: 48 cells in 12 columns give 59 / 12 = 4 rows,
    // 49 give 5. columns must be above zero.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cellW, rows * cellH));
    Context cr(cairo_create(sheet.get()));
    cairo_set_source_rgb(cr.get(), 0.97, 0.95, 0.92);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr.get(), kFontSize);
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        const double x = (k % columns) * cellW + kPad;
        const double y = (k / columns) * cellH + kPad;
        const auto index = static_cast<std::size_t>(k);
        if (const Surface& p = pictures[index]) {
            // Only the width is fitted; a picture proportionally taller than the first one reaches
            // down into its label.
            const double scale =
                static_cast<double>(cellWidth) / cairo_image_surface_get_width(p.get());
            cairo_save(cr.get());
            cairo_translate(cr.get(), x, y);
            cairo_scale(cr.get(), scale, scale);
            cairo_set_source_surface(cr.get(), p.get(), 0, 0);
            // The filter belongs to the current source pattern, so it can only be set after the
            // source surface.
            cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
            cairo_paint(cr.get());
            cairo_restore(cr.get());
        } else {
            cairo_rectangle(cr.get(), x, y, cellWidth, pictureHeight);
            cairo_set_source_rgb(cr.get(), 0.8, 0.78, 0.75);
            cairo_fill(cr.get());
        }
        // Set again for each label, because the blank cell's grey is set outside any save and
        // restore.
        cairo_set_source_rgb(cr.get(), 0.25, 0.15, 0.1);
        cairo_move_to(cr.get(), x, y + pictureHeight + kLabel - 6);
        cairo_show_text(cr.get(), cells[index].label.c_str());
    }
    cairo_surface_flush(sheet.get());
    if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tour

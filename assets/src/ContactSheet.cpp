// Contact sheet: every catalogue image scaled into a labelled cell on a checkerboard, 96 a page.
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Art.h"
#include "Canvas.h"
#include "Catalogue.h"
#include "ThreadPool.h"

namespace gen {

namespace {
// Lays the expanded catalogue out in a fixed grid, one runAll() task a page. Each task owns its
// sheet canvas, draws its own slice of the shared file list into it and writes one PNG. The cell
// sizes here drive both the page size and the placing of picture and label, so they must be
// changed together with the label offset and font size.
constexpr int kCols = 12, kRows = 8, kCellW = 170, kCellH = 190, kPad = 6, kLabel = 22;
}

int writeContactSheets(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return -1;
    }
    std::vector<catalogue::ImageFile> files = catalogue::expandImages();
    size_t perPage = kCols * kRows;
    // Rounds up so a part-filled last page counts: 97 files give 2 pages, and none give 0.
    size_t pages = (files.size() + perPage - 1) / perPage;
    bool ok = true;
    runAll(pages, [&](size_t page) {
        art::Canvas sheet(kCols * kCellW, kRows * kCellH);
        cairo_t* cr = sheet.cr();
        // Drops the canvas's y-up frame: cells are counted from the top-left, and text and pasted
        // pictures would come out upside down in it.
        cairo_identity_matrix(cr);
        cairo_set_source_rgb(cr, 0.97, 0.95, 0.92);
        cairo_paint(cr);
        // The second test ends the last page early, leaving its remaining cells as plain
        // background.
        for (size_t k = 0; k < perPage && page * perPage + k < files.size(); ++k) {
            const catalogue::ImageFile& f = files[page * perPage + k];
            double x0 = static_cast<double>(k % kCols) * kCellW + kPad;
            double y0 = static_cast<double>(k / kCols) * kCellH + kPad;
            // Leaves a 158 x 156 picture box inside the padding, with the label strip below it.
            double cw = kCellW - 2 * kPad, ch = kCellH - 2 * kPad - kLabel;
            for (int cy = 0; cy < 12; ++cy)
                for (int cx = 0; cx < 12; ++cx) {
                    cairo_rectangle(cr, x0 + cx * cw / 12, y0 + cy * ch / 12, cw / 12, ch / 12);
                    double g = ((cx + cy) % 2 == 0) ? 0.86 : 0.93;
                    cairo_set_source_rgb(cr, g, g, g);
                    cairo_fill(cr);
                }
            // The picture is drawn at full size on its own canvas, in the frame its draw function
            // expects, and only then scaled.
            art::Canvas img(f.entry->width, f.entry->height);
            f.entry->draw(img, f.entry->variant, f.args);
            // The tighter side decides, so proportions hold: a 316x156 picture gets min(0.5, 1) =
            // 0.5. Pictures smaller than the box are enlarged.
            double s = std::min(cw / img.w(), ch / img.h());
            // Keeps the shift and scale from leaking into the label and the next cell.
            cairo_save(cr);
            cairo_translate(cr, x0 + (cw - img.w() * s) / 2, y0 + (ch - img.h() * s) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, img.surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 11);
            cairo_set_source_rgb(cr, 0.25, 0.15, 0.1);
            // The text baseline sits 15 below the picture box, within the 22 kept for the label.
            cairo_move_to(cr, x0, y0 + ch + 15);
            std::string label = f.name + " " + std::to_string(f.entry->width) + "x" +
                                std::to_string(f.entry->height);
            cairo_show_text(cr, label.c_str());
        }
        char name[64];
        // Page numbers in names start at 1, and the leading slash joins the name to dir.
        std::snprintf(name, sizeof name, "/contact-%02zu.png", page + 1);
        std::string error;
        // A failed page is reported and turns the final result into -1, but its task still returns
        // normally and pages already written stay.
        if (!art::writePng(sheet.surface(), dir + name, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            ok = false;
        }
    });
    return ok ? static_cast<int>(pages) : -1;
}

}  // namespace gen

/*
 * Draws the unlettered logo afresh for each icon size and saves it in that size's folder, stopping
 * at the first failure and leaving the icons already written.
 */
#include "Icons.h"

#include "Art.h"
#include "Canvas.h"

#include <filesystem>

namespace icons {
namespace {
constexpr int kSizes[] = {64, 128, 256};
constexpr double kLogoSize = 360;  // the logo's own canvas
constexpr int kUnlettered = 3;
}  // namespace

bool write(const std::string& dir, std::string& error) {
    for (const int size : kSizes) {
        const std::string folder =
            dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder + ": " + ec.message();
            return false;
        }
        art::Canvas canvas(size, size);
        // Fits the logo's 360 units to the icon: at 64 pixels one unit is about 0.18 pixel.
        cairo_scale(canvas.cr(), size / kLogoSize, size / kLogoSize);
        art::drawLogo(canvas, kUnlettered, {});
        if (!art::writePng(canvas.surface(), folder + "/weddingday.png", error)) return false;
    }
    return true;
}

}  // namespace icons

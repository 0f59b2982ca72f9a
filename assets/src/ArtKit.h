// Helpers shared by the art files: outline width, cards, scaled copies of other catalogue images
// (thumbnails show the very image they stand for) and the room backdrops.
#pragma once

#include <functional>
#include <string_view>

#include "Art.h"
#include "Canvas.h"
#include "Paint.h"
#include "Theme.h"

namespace art {

// Outline width that reads the same at every image size.
double lineWidth(const Canvas& c);

// A rounded card filling the canvas (thumbnails, buttons), or inset by `inset` pixels on every
// side.
void card(Canvas& c, Rgb base, double radius = 18, double inset = 0);
// The same card over the image's left `width` pixels only (the rest stays transparent).
void cardOfWidth(Canvas& c, Rgb base, double width, double radius = 18);
// A round button body with a soft highlight; the icon is drawn on top by the caller.
void roundButton(Canvas& c, Rgb base);
// Deep button colours for the tools on the light side panels: a dimmed tool (opacity 150) then
// plainly shows the panel through.
namespace deep {
constexpr Rgb kGreen = hex(0x2E7D32), kMagenta = hex(0xAD1457), kBlue = hex(0x1565C0),
              kIndigo = hex(0x4527A0), kTeal = hex(0x00695C);
}  // namespace deep
// A tool's icon on a deep button of its own: `icon` draws into the canvas as if alone, shrunk
// to `fit` of its size about the centre to stay inside the button.
void onDeepButton(Canvas& c, Rgb base, double fit, const std::function<void()>& icon);

// Renders the catalogue image of pattern (first row whose first range holds n.a) and paints the
// part of it inside crop (pixels from its top-left; zero size = all) into the canvas rectangle
// (x, y, w, h) of the y-up pixel frame, keeping its aspect ratio.
struct Crop {
    double x = 0, y = 0, w = 0, h = 0;
};
void paintImage(Canvas& c, std::string_view pattern, const Args& n, Crop crop, double x, double y,
                double w, double h);

// Paints the part [x0, x1] x [y0, y1] of the design space of a catalogue image that the scene
// shows centred at (imgCx, imgCy) into the canvas rectangle (x, y, w, h); images drawn this way
// with the same design rectangle line up as they do in the scene.
struct DesignRect {
    double x0, y0, x1, y1;
};
void paintPlaced(Canvas& c, std::string_view pattern, const Args& n, double imgCx, double imgCy,
                 DesignRect r, double x, double y, double w, double h);

// Thumbnail card showing an item image.
void thumbnail(Canvas& c, std::string_view pattern, const Args& n, Crop crop, Rgb cardColour);

// The rooms of the scene backgrounds.
enum class RoomStyle {
    Mehndi,
    Makeup,
    Dressing,
    Groom,
    Garden,
    RingGame,
    Courtyard,
    LagoonTerrace,
    PalaceHall
};
// A room: wall, arches or windows, floor; the style picks the furniture (a garden has none of
// them: lawn, trees and fairy lights under a dusk sky).
void room(Canvas& c, const Theme& t, RoomStyle style);

}  // namespace art

// Tint layers: what one outfit colour adds to an image. Drawn once with every outfit colour
// black (the plain image) and once with only that colour white (the lit image), the image is
// linear in the colour, so the lit image less the plain one, tinted by any colour and added over
// the plain image, draws the image in that colour. The game tints the couple this way.
#pragma once

#include <cairo.h>

#include <functional>

namespace art {

class Canvas;
struct Person;

// Replaces `lit` by lit − plain (premultiplied ARGB surfaces of one size), clear wherever the
// difference is nothing. False when it is nothing everywhere: the colour does not show.
bool subtractPlain(cairo_surface_t* lit, cairo_surface_t* plain);

// A picture of the couple as one of five images: 0 the picture with both outfits black, 1 to 4
// the tint layers of the bride's dress, her drape, the groom's coat and his turban. `scene`
// draws the picture in the canvas's own frame with the bride and the groom it is given.
using CoupleScene = std::function<void(cairo_t*, const Person& bride, const Person& groom)>;
void drawCoupleLayer(Canvas& c, int layer, const CoupleScene& scene);

}  // namespace art

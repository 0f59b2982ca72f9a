// The couple's clothes in the scenes from the rites on: each wedding has its own outfit pair, and
// some scenes dress the couple in what the child chose in the dress-ups of the same wedding. The
// couple's skeletons carry their outfit as tint layers (slots "b_…_dress", "b_…_drape",
// "g_…_dress", "g_…_drape"), which take these colours; pictures of the couple have theirs as
// images of their own.
#pragma once

#include "core/OutfitColours.h"

#include <string>

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

// The current wedding's own pair (SubNo; the first wedding's outside 1 to 4).
outfit::Couple weddingCouple();
// The wedding's pair, with the bride's dress, the groom's sherwani and his turban as the child
// left them in this wedding's dress-ups (a bride without a dress, or a dress-up not played in
// this wedding, keeps the wedding's).
outfit::Couple chosenCouple();
// Tints every outfit layer of the couple's skeleton.
void dressCouple(engine::Skeleton* couple, const outfit::Couple& clothes);
// Lays the tint layers "<stem>1.png" to "<stem>4.png" (the bride's dress and drape, the groom's
// coat and turban) over a picture of the couple drawn with their outfits black, "<stem>.png",
// each in its colour; they show and hide with the picture.
void dressCouple(engine::Sprite* picture, const std::string& stem, const outfit::Couple& clothes);

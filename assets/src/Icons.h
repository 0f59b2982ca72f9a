// The desktop icon: the logo's badge without its lettering, drawn at each size the desktop asks
// for rather than scaled from one picture.
#pragma once

#include <string>

namespace icons {

// Writes DIR/hicolor/<n>x<n>/apps/weddingday.png for n = 64, 128, 256; false with `error` set
// when a file cannot be written.
bool write(const std::string& dir, std::string& error);

}  // namespace icons

// Renders every catalogue image with its name into a few review pages.
#pragma once

#include <string>

namespace gen {

// Writes contact-NN.png pages into dir; returns the number of pages, or -1 on error.
int writeContactSheets(const std::string& dir);

}  // namespace gen

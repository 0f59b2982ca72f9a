// Where the game's own files are, found from where its code was loaded: the executable, or the
// library the Java host loaded. In the build tree `Resources` sits beside both; installed, the
// assets are in share/weddingday beside bin/ and lib/.
#pragma once

#include <string>

// The first asset folder that exists among those beside this module, or "" with `looked` set to
// the places tried.
std::string installedAssetRoot(std::string& looked);

// The desktop icon that goes with an asset folder (beside it in the build tree, in the icon theme
// when installed), or "" when there is none.
std::string windowIconFor(const std::string& assetRoot);

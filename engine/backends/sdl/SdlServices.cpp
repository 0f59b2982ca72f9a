// Links through SDL.
#include <sdl/SdlServices.h>

#include <engine/Log.h>

#include <SDL.h>

#include <string>

namespace engine {

void SdlServices::openWebAddress(const std::string& url) {
    // Zero means success; otherwise the failure is logged and the base class tries the same
    // address.
    if (SDL_OpenURL(url.c_str()) == 0) return;
    logWarning("SDL could not open " + url + ": " + SDL_GetError());
    DesktopServices::openWebAddress(url);
}

}  // namespace engine

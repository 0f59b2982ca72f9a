// Message boxes and links through SDL.
#include <sdl/SdlServices.h>

#include <engine/Log.h>

#include <string>

namespace engine {

void SdlServices::showMessageBox(std::string_view text, std::string_view title) {
    if (window_) {
        const std::string body(text), caption(title);
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), body.c_str(),
                                     window_) == 0) {
            return;
        }
        logWarning(std::string("message box failed: ") + SDL_GetError());
    }
    DesktopServices::showMessageBox(text, title);
}

void SdlServices::openWebAddress(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return;
    logWarning("SDL could not open " + url + ": " + SDL_GetError());
    DesktopServices::openWebAddress(url);
}

}  // namespace engine

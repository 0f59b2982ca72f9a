// SdlServices: the desktop services with real message boxes: SDL's simple message box over the
// window when there is one to show it on, the log otherwise (headless runs). Web addresses open
// through SDL_OpenURL, the platform's own way (the opener program where that fails).
#pragma once

#include <engine/Services.h>

#include <SDL.h>

namespace engine {

class SdlServices final : public DesktopServices {
public:
    // `window` may be null: messages then go to the log.
    explicit SdlServices(SDL_Window* window) : window_(window) {}
    void showMessageBox(std::string_view text, std::string_view title) override;

protected:
    void openWebAddress(const std::string& url) override;

private:
    SDL_Window* window_;
};

}  // namespace engine

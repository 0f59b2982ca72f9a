// SdlServices: the desktop services with web addresses opened through SDL_OpenURL, the
// platform's own way (the opener program where that fails). Messages stay the desktop's: never a
// modal dialog, which would stop the frame loop.
#pragma once

#include <engine/Services.h>

namespace engine {

class SdlServices final : public DesktopServices {
protected:
    void openWebAddress(const std::string& url) override;
};

}  // namespace engine

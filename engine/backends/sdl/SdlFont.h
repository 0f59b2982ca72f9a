// SdlFontRasterizer: the FontRasterizer on SDL2_ttf. The application creates one and installs it
// with FontRasterizer::install; it needs no window or video. Fonts it opens keep SDL2_ttf
// initialised (and their file bytes alive) for as long as they live, even past the rasterizer.
#pragma once

#include <engine/FontRasterizer.h>

#include <memory>

namespace engine {

class TtfSession;

class SdlFontRasterizer final : public FontRasterizer {
public:
    SdlFontRasterizer();
    ~SdlFontRasterizer() override;

    // False when SDL2_ttf could not start (warned about): every font then fails to open.
    bool isReady() const { return session_ != nullptr; }
    std::unique_ptr<Font> open(FontBytes bytes, int size, int outline) override;

private:
    std::shared_ptr<TtfSession> session_;
};

}  // namespace engine

// Fonts on SDL2_ttf: glyph coverage is the alpha of text rendered blended in white.
#include <sdl/SdlFont.h>

#include <engine/Log.h>

#include <SDL_ttf.h>

#include <climits>
#include <string>

namespace engine {

// Holds SDL2_ttf initialised; its init and quit are counted, so sessions may overlap.
class TtfSession {
public:
    // Does not call TTF_Init itself: create one only after a successful TTF_Init, which the
    // destructor's TTF_Quit then balances.
    TtfSession() = default;
    // A copy would call TTF_Quit a second time for a single TTF_Init.
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    ~TtfSession() { TTF_Quit(); }
};

namespace {

struct CloseFont {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// An open font with everything it depends on. Sharing the session keeps SDL2_ttf running for fonts
// that outlive the rasterizer that opened them.
class SdlFont final : public Font {
public:
    // Members are destroyed in reverse: the font closes before its bytes and the session go.
    SdlFont(std::shared_ptr<TtfSession> session, FontBytes bytes, TTF_Font* font)
        : session_(std::move(session)), bytes_(std::move(bytes)), font_(font) {}

    int height() const override { return TTF_FontHeight(font_.get()); }
    int lineSkip() const override { return TTF_FontLineSkip(font_.get()); }

    int measure(std::string_view text) const override {
        int width = 0;
        int height = 0;
        // The view need not end in a null character, so it is copied into a string for the C call.
        // Empty text and a failed measurement both give 0.
        if (text.empty() ||
            TTF_SizeUTF8(font_.get(), std::string(text).c_str(), &width, &height) != 0) {
            return 0;
        }
        return width;
    }

    GlyphMask render(std::string_view text) const override {
        if (text.empty()) return {};
        const std::unique_ptr<SDL_Surface, FreeSurface> surface(TTF_RenderUTF8_Blended(
            font_.get(), std::string(text).c_str(), SDL_Color{255, 255, 255, 255}));
        // The loop below reads alpha from the top byte of 32-bit pixels, which holds only for this
        // format; anything else yields an empty mask.
        if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return {};
        GlyphMask mask{surface->w, surface->h, {}};
        mask.alpha.resize(static_cast<std::size_t>(mask.width) *
                          static_cast<std::size_t>(mask.height));
        SDL_LockSurface(surface.get());
        for (int y = 0; y < mask.height; ++y) {
            // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4
            // pixels: a pitch of 32 means 8 pixels per row even if the text is 5 wide. The mask
            // itself is packed without padding.
            const auto* row = static_cast<const Uint32*>(surface->pixels) +
                              static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4);
            for (int x = 0; x < mask.width; ++x) {
                // Example: the pixel 0x80FFFFFF gives a coverage of 128.
                mask.alpha[static_cast<std::size_t>(y * mask.width + x)] =
                    static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
        SDL_UnlockSurface(surface.get());
        return mask;
    }

private:
    std::shared_ptr<TtfSession> session_;
    FontBytes bytes_;
    std::unique_ptr<TTF_Font, CloseFont> font_;
};

}  // namespace

SdlFontRasterizer::SdlFontRasterizer() {
    // On failure session_ stays null, and open then returns null for every font.
    if (TTF_Init() != 0) {
        logWarning(std::string("SDL2_ttf could not start, labels draw nothing: ") + TTF_GetError());
        return;
    }
    session_ = std::make_shared<TtfSession>();
}

SdlFontRasterizer::~SdlFontRasterizer() = default;

std::unique_ptr<Font> SdlFontRasterizer::open(FontBytes bytes, int size, int outline) {
    // The size limit is there because SDL_RWFromConstMem takes its length as an int.
    if (!session_ || !bytes || bytes->size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    // The stream reads the bytes in place without copying, and the font goes on reading from it
    // after opening, which is why the bytes are handed to SdlFont below.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (stream == nullptr) return nullptr;
    // The 1 hands the stream to SDL2_ttf, which closes it with the font or when opening fails.
    TTF_Font* font = TTF_OpenFontRW(stream, 1, size);
    if (font == nullptr) return nullptr;
    TTF_SetFontOutline(font, outline);
    return std::make_unique<SdlFont>(session_, std::move(bytes), font);
}

}  // namespace engine

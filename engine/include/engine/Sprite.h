// Sprite: a node that draws a rectangle of a texture (by default the whole image), tinted by the
// node's colour and faded by its displayed opacity. Anchor (0.5, 0.5). Content size is the
// rectangle's size in texels (one texel = one design unit). A sprite whose image is missing or
// unreadable is empty (content size 0, draws nothing) and never null. Of a sparse picture it
// draws one quad for each part within its rectangle, all in one call: the same pixels, less fill.
#pragma once

#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Texture.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite: no texture, content size 0.
    static Sprite* create();
    // The image file `file` (a bare name on the search paths) through the texture cache.
    static Sprite* create(std::string_view file);
    // The texture (null gives an empty sprite), whole or the rectangle in texels.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rectInTexels);

    // A new image: the rectangle becomes the whole image and the content size follows it.
    // A missing file leaves the sprite empty (one warning names the file).
    void setTexture(std::string_view file);
    void setTexture(Texture* texture);
    Texture* texture() const { return texture_.get(); }
    // The bare name of the image file last given (created from or set), or the texture's name.
    const std::string& fileName() const { return fileName_; }

    // The part of the texture drawn, in texels: origin at the image's top-left corner, y down.
    // May reach past the image (the edge texels stretch). Sets the content size to its size.
    void setTextureRect(const Rect& rectInTexels);
    const Rect& textureRect() const { return rect_; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc blendFunc() const { return blend_; }

    // The sprite's rectangle in its own space (corners as Quad orders them) with texture
    // coordinates; colours white. For nodes drawing part of a sprite (progress bars). Of a
    // picture stored trimmed, the texture coordinates reach past 0..1 over the margins it does
    // not store: only shownPart() of the quad (normalised, as quadPart takes it) is drawn.
    const Quad& localQuad() const { return quad_; }
    const Rect& shownPart() const { return shown_; }

    // Stretches the rectangle over the new size.
    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) override;

protected:
    Sprite();
    ~Sprite() override;

private:
    void updateQuad();
    void updateParts();

    RefPtr<Texture> texture_;
    std::string fileName_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_ = kBlendNormal;
    Quad quad_{};
    Rect shown_{{0, 0}, {1, 1}};
    // Of a sparse picture, its parts within the rectangle, normalised as shown_ (drawn instead
    // of shown_ when byParts_).
    std::vector<Rect> parts_;
    bool byParts_ = false;
};

}  // namespace engine

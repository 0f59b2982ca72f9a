// Capturing, saving and handing on the finished picture.
#include "core/PictureShare.h"

#include "core/GrownUpGate.h"
#include "core/Helpers.h"
#include "core/Notice.h"
#include "platform/demoClass.h"

#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/RenderTarget.h>
#include <engine/TextureCache.h>

#include <vector>

using namespace engine;

namespace {
constexpr const char* kPictureFile = "Kalvenor.png";
constexpr float kTapGuard = 3.0f;
constexpr float kHandOnDelay = 0.3f;
constexpr const char* kNotSaved = "Could not save the picture";  // the host's words for it
}  // namespace

void showPictureNotSaved() {
    showNotice(kNotSaved);
}

bool takeCaptureTap(Node* button, Vec2 p) {
    if (!button->boundingBox().containsPoint(p) || button->numberOfRunningActions() != 0) {
        return false;
    }
    button->runAction(DelayTime::create(kTapGuard));
    return true;
}

bool takeShareTap(Node* shareButton, Vec2 p) {
    if (!takeCaptureTap(shareButton, p)) return false;
    buttonSound();
    SimpleEffect(shareButton);
    return true;
}

namespace {
void capture(Node* scene, std::span<const PictureLayer> layers, PictureUse use) {
    // Room for the window-sized target.
    TextureCache::instance().purge();
    const Size window = Director::instance().visibleSize();
    RenderTarget* picture =
        RenderTarget::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!picture) return;

    // The target draws each layer as if it were its parent, so the scene layer's aspect scale
    // stays out of the picture; only stretched backgrounds need their true width for a moment.
    std::vector<float> stretched;
    for (const PictureLayer& layer : layers) {
        stretched.push_back(layer.node->scaleX());
        if (layer.scaleX) layer.node->setScaleX(*layer.scaleX);
    }
    picture->begin();
    for (const PictureLayer& layer : layers) picture->visit(layer.node);
    picture->end();
    for (std::size_t i = 0; i < layers.size(); ++i) layers[i].node->setScaleX(stretched[i]);

    // Sharing a stale file would mislead: the child is told instead (the save logged why).
    if (!picture->saveToFile(kPictureFile)) {
        showPictureNotSaved();
        return;
    }
    scene->runAction(Sequence::create(DelayTime::create(kHandOnDelay), CallFunc::create([use] {
                                          if (use == PictureUse::SaveToGallery) {
                                              demoClass::SaveImageToJNI(kPictureFile);
                                          } else {
                                              demoClass::ShareImageToJNI(kPictureFile);
                                          }
                                      })));
}
}  // namespace

void capturePicture(Node* scene, std::span<const PictureLayer> layers, PictureUse use) {
    if (use == PictureUse::SaveToGallery) {
        capture(scene, layers, use);
        return;
    }
    // Sharing leaves the game: a grown-up opens the gate first.
    GrownUpGate::open(scene, [scene, kept = std::vector(layers.begin(), layers.end()), use] {
        capture(scene, kept, use);
    });
}

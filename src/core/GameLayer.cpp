// The shared scene skeleton: listeners, input blocking, music, scaling and the bottom strip.
#include "core/GameLayer.h"

#include "core/Globals.h"
#include "core/Helpers.h"

#include <engine/Actions.h>
#include <engine/AudioEngine.h>
#include <engine/Director.h>
#include <engine/Sprite.h>

#include <string>

using engine::Director;
using engine::Vec2;

namespace {
constexpr int kStripZ = 5000;
constexpr float kStripScale = 2;
}  // namespace

void GameLayer::playSceneMusic(const char* file) {
    auto& audio = engine::AudioEngine::instance();
    // The track last started here; when it is the one asked for and still playing (the loading
    // hop's music going on in the level book) it plays on instead of starting over.
    static std::string started;
    if (started == file && audio.isBackgroundMusicPlaying()) return;
    started = file;
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(file, true);
}

// The point goes from view to GL coordinates and then into this layer's own space. The last step
// undoes the layer's (iSx, iSy) scale, so handlers can compare the result with the positions of
// the layer's children even when the layer is shrunk.
Vec2 GameLayer::toLayer(const engine::Touch& touch) const {
    return convertToNodeSpace(Director::instance().convertToGL(touch.locationInView()));
}

void GameLayer::listenForTouches() {
    touchListener = engine::TouchListener::create();
    // The answer of touchDown is handed back to the engine. lastTouch is set before the handler
    // runs, so an override may read the member or its argument.
    touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
        lastTouch = toLayer(*t);
        return touchDown(lastTouch);
    };
    touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event*) {
        lastTouch = toLayer(*t);
        touchMove(lastTouch);
    };
    // This has to be assigned before onTouchCancelled takes its value from it below.
    touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event*) {
        lastTouch = toLayer(*t);
        touchUp(lastTouch);
    };
    // A touch taken away (the window loses focus mid-drag) ends like a release, so nothing held
    // stays stuck to a finger that is gone.
    touchListener->onTouchCancelled = touchListener->onTouchEnded;
    Director::instance().eventDispatcher().addListener(touchListener, this);
}

bool GameLayer::touchDown(Vec2) {
    return true;
}

void GameLayer::touchStop(float t) {
    if (!touchListener) return;
    touchListener->setEnabled(false);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(t),
        engine::CallFunc::create([this] { touchListener->setEnabled(true); })));
}

void GameLayer::keybackOn() {
    // A second call, for example a direct one followed by the timer of armBackKey, keeps the first
    // listener, so one release of Back calls onBackKey once.
    if (keyListener) return;
    keyListener = engine::KeyboardListener::create();
    keyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back) onBackKey();
    };
    Director::instance().eventDispatcher().addListener(keyListener, this);
}

void GameLayer::armBackKey(float delay) {
    scheduleOnce([this](float) { keybackOn(); }, delay, "keybackOn");
}

void GameLayer::startFrameUpdates(Scaling scaling) {
    scaling_ = scaling;
    // Scaled here as well as in update(), so the layer does not wait for the first callback to get
    // its size.
    setScale(iSx, iSy);
    scheduleUpdate();
}

// The globals are read anew each frame because iSy can be written from another thread at any time.
// Scaling comes before the check: with UntilShrunk, an iSy already at 0.9 when the frame starts is
// applied first, and then the callback stops.
void GameLayer::update(float) {
    setScale(iSx, iSy);
    if (scaling_ == Scaling::UntilShrunk && iSy != 1.0f) unscheduleUpdate();
}

void GameLayer::addBottomStrip() {
    engine::Sprite* strip = createSprite(this, "Strip.png", {512, 0}, kStripZ);
    // The top-centre anchor puts the strip's upper edge on y = 0. The scale works from that
    // anchor, so doubling the size extends the strip down and sideways but not up into the scene.
    strip->setAnchorPoint({0.5f, 1});
    strip->setScale(kStripScale);
}

// GameLayer: the skeleton every scene class of the game shares. A scene derives from it,
// builds its content in init(), and gets createScene, the touch handlers that record the last
// touch point in layer coordinates, touchStop, keybackOn with its arming delay, the per-frame
// scaling to (iSx, iSy), the scene music and the bottom strip.
#pragma once

#include <engine/EventListener.h>
#include <engine/Layer.h>
#include <engine/Scene.h>

namespace engine {
class Sprite;
}

// A child of a scene layer with this tag is a modal popup: the scene ignores touches meanwhile.
constexpr int kPopupTag = 1010;

class GameLayer : public engine::Layer {
public:
    // A new scene holding one new T (built by T::init, autoreleased; a failed build leaves the
    // scene empty).
    template <class T>
    static engine::Scene* createSceneWith() {
        engine::Scene* scene = engine::Scene::create();
        if (T* layer = engine::makeAutoreleased<T>()) scene->addChild(layer);
        return scene;
    }

    // Disables the touch listener now and enables it again t seconds later.
    void touchStop(float t);
    // Creates the keyboard listener; the Back key then reaches onBackKey().
    void keybackOn();

protected:
    // How the per-frame callback treats the layer's scale.
    enum class Scaling {
        Always,       // re-scale to (iSx, iSy) every frame for as long as the scene runs
        UntilShrunk,  // stop the per-frame callback once iSy differs from 1
    };

    // Stops the current music (keeping it loaded) and loops the scene's own; the same track
    // already playing plays on.
    static void playSceneMusic(const char* file);
    // Creates the one-by-one touch listener bound to touchDown/touchMove/touchUp.
    void listenForTouches();
    // Schedules keybackOn after the arming delay (seconds).
    void armBackKey(float delay);
    // Sets the layer's scale to (iSx, iSy) and starts the per-frame callback.
    void startFrameUpdates(Scaling scaling);
    // "Strip.png" hanging below the design space; it shows when the layer is shrunk vertically.
    void addBottomStrip();
    bool hasPopup() const { return childByTag(kPopupTag) != nullptr; }

    // Handlers, given the touch point in layer coordinates (already stored in lastTouch).
    virtual bool touchDown(engine::Vec2 p);
    virtual void touchMove(engine::Vec2) {}
    virtual void touchUp(engine::Vec2) {}
    virtual void onBackKey() {}
    // Per frame: keeps the layer scaled (call it from overrides).
    void update(float dt) override;

    engine::TouchListener* touchListener = nullptr;
    engine::KeyboardListener* keyListener = nullptr;
    engine::Vec2 lastTouch;

private:
    engine::Vec2 toLayer(const engine::Touch& touch) const;
    Scaling scaling_ = Scaling::Always;
};

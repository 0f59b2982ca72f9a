// Launch, background and foreground.
#include "core/AppDelegate.h"

#include "core/Globals.h"
#include "core/GrownUpChoices.h"
#include "core/Loading.h"
#include "core/Notice.h"
#include "core/ScreenMetrics.h"
#include "core/SpokenLine.h"

#include <engine/AudioEngine.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Scene.h>

#include <memory>

namespace {

// Sole owner of the application object: null until start() runs, so instance() returns null before
// then.
std::unique_ptr<AppDelegate> gApp;

// Launch values of SetItem slots 1..24; the rest start at 0.
constexpr int kSetItemSeed[25] = {
    0,                             // slot 0 is unused
    1, 0, 1, 0, 1, 0, 1, 1, 1, 1,  // 1..10
    0, 1, 1, 1, 0, 0, 0, 0, 0, 0,  // 11..20
    1, 1, 1, 1,                    // 21..24
};

}  // namespace

void seedSetItem() {
    // The i < 25 test keeps the read inside the table when kItemSlots is larger: slot 24 gets its
    // 1 from the table, slot 25 gets 0.
    for (int i = 1; i < kItemSlots; ++i) SetItem[i] = i < 25 ? kSetItemSeed[i] : 0;
}

AppDelegate& AppDelegate::start() {
    // The new object is built before the old one is destroyed, and a reference kept from an
    // earlier start() dangles from here on.
    gApp = std::make_unique<AppDelegate>();
    return *gApp;
}

AppDelegate* AppDelegate::instance() {
    return gApp.get();
}

bool AppDelegate::applicationDidFinishLaunching(engine::Size surface) {
    computeScreenMetrics(surface.width, surface.height);
    engine::Director& director = engine::Director::instance();
    director.setFrameSize(surface);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.setDesignResolution({kDesignWidth, kDesignHeight}, engine::ResolutionPolicy::ExactFit);
    for (const char* folder : kAssetFolders) engine::FileSystem::instance().addSearchPath(folder);
    // Seeding writes every slot from 1 up, so it has to come before restoreChoices; the other way
    // round it would wipe any slot that call had restored.
    seedSetItem();
    isHandMehndi = false;
    restoreChoices();
    forgetSpokenLines();
    watchNotices();
    // createScene runs at once, as the argument, so whatever the first scene reads must be set
    // above this line.
    director.runWithScene(Loading::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().pause();
    // Sound has its own pause calls beside the director's. applicationWillEnterForeground undoes
    // the same three, so a pause added here needs its resume there.
    auto& audio = engine::AudioEngine::instance();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().resume();
    auto& audio = engine::AudioEngine::instance();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
}

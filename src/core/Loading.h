// The loading scene: the splash on the first visit of the process, and on every later visit the
// animated "Loading Ad." caption for 4 s (plus 0.5 s for an interstitial) before the router
// builds the scene of tempNext. A grown-up who chose to play without ads gets a short hop with no
// caption, no banner and no interstitial.
#pragma once

#include "core/GameLayer.h"

class Loading : public GameLayer {
public:
    static constexpr float kSplashFill = 2.0f;    // the logo fills in
    static constexpr float kSplashPause = 0.5f;   // then rests before the home screen
    static constexpr float kHopWait = 4.0f;       // the caption shows this long
    static constexpr float kAdWait = 0.5f;        // extra time an interstitial gets
    static constexpr float kQuickHopWait = 1.0f;  // the hop without ads

    static engine::Scene* createScene() { return createSceneWith<Loading>(); }
    bool init() override;

private:
    void showSplash();
    void showRoutingHop();
    void showAdCaption();
    void showAdsThenRoute();
};

// The loading scene: the splash on the first visit of the process, and on every later visit the
// animated "Loading Ad." caption for 4 s (plus 0.5 s for an interstitial) before the router
// builds the scene of tempNext.
#pragma once

#include "core/GameLayer.h"

class Loading : public GameLayer {
public:
    static engine::Scene* createScene() { return createSceneWith<Loading>(); }
    bool init() override;

private:
    void showSplash();
    void showRoutingHop();
};

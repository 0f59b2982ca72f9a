// The application object: the launch sequence, and pausing and resuming when the app goes to
// the background and comes back. One exists at a time.
#pragma once

#include <engine/Geometry.h>

class AppDelegate {
public:
    // The native start-up entry: makes a new application object, destroying any earlier one.
    static AppDelegate& start();
    static AppDelegate* instance();

    // Once the surface (in pixels) exists: metrics, design resolution, asset folders, seeding,
    // then the loading scene. Returns true.
    bool applicationDidFinishLaunching(engine::Size surface);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
};

// Gives SetItem its launch values (the characters' starting clothes and the mandap's parts).
void seedSetItem();

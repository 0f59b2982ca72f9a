// The spoken line of an activity: what to do, said by the praise voice (the music ducks under
// it) the first time the activity opens after launch, and not again until the next launch.
#pragma once

#include <string_view>

// Says "say<Activity>.mp3" unless it was said since launch.
void sayOnce(std::string_view activity);
// A new launch: every line may be said again.
void forgetSpokenLines();

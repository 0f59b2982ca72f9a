// The activities' spoken lines, each once a launch.
#include "core/SpokenLine.h"

#include <engine/AudioEngine.h>

#include <set>
#include <string>

namespace {
std::set<std::string, std::less<>>& saidSinceLaunch() {
    static std::set<std::string, std::less<>> said;
    return said;
}
}  // namespace

void sayOnce(std::string_view activity) {
    // The insertion reports false for a name already held, so a repeat stays silent.
    if (!saidSinceLaunch().emplace(activity).second) return;
    engine::AudioEngine::instance().playVoice("say" + std::string(activity) + ".mp3");
}

// Empties the set that sayOnce tests, so each line can play once more.
void forgetSpokenLines() {
    saidSinceLaunch().clear();
}

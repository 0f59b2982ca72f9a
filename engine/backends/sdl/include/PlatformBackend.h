// The desktop backend under the names the app uses for whichever backend it is built with.
#pragma once

#include <sdl/SdlAudio.h>
#include <sdl/SdlPlatform.h>

namespace engine::backend {
using Platform = SdlPlatform;
using DeviceAudio = SdlAudio;
}  // namespace engine::backend

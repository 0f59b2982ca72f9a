// The browser backend under the names the app uses for whichever backend it is built with.
#pragma once

#include <web/WebAudio.h>
#include <web/WebPlatform.h>

namespace engine::backend {
using Platform = WebPlatform;
using DeviceAudio = WebAudio;
}  // namespace engine::backend

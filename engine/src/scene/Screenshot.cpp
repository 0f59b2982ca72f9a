// Reading back the last frame drawn.
#include <engine/Screenshot.h>

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Renderer.h>

namespace engine {

std::optional<Image> captureFrame() {
    Director& director = Director::instance();
    director.drawFrameIfSkipped();
    Renderer* renderer = director.renderer();
    return renderer ? renderer->readFrame() : std::nullopt;
}

bool saveFrame(const std::string& path) {
    const std::optional<Image> frame = captureFrame();
    if (!frame) {
        logWarning("cannot capture " + path + ": nothing is drawn without a graphics device");
        return false;
    }
    return savePng(*frame, path);
}

}  // namespace engine

// The services handed to web_page.js.
#include <web/WebServices.h>

#include <engine/Log.h>

#include <string>

extern "C" {
// Passes requests on to functions supplied by the page, copying each string view into a string
// because C strings need a terminator. Only the end request is remembered.
void web_page_open_url(const char* url);
void web_page_message_box(const char* text, const char* title);
void web_page_ended();
}

namespace engine {

void WebServices::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        logWarning("refusing to open a non-web address: " + std::string(url));
        return;
    }
    web_page_open_url(std::string(url).c_str());
}

void WebServices::showMessageBox(std::string_view text, std::string_view title) {
    logInfo("message box \"" + std::string(title) + "\": " + std::string(text));
    web_page_message_box(std::string(text).c_str(), std::string(title).c_str());
}

void WebServices::endApp() {
    // WebPlatform::frame() checks this flag after each step, so the current step still completes
    // before the loop stops.
    endRequested_ = true;
    web_page_ended();
}

}  // namespace engine

// WebServices: the page's services. Web pages open in a new tab (http and https only); a message
// box is a dialog drawn by the page over the canvas, which does not stop the game; ending the
// app stops the loop and tells the page.
#pragma once

#include <engine/Services.h>

namespace engine {

class WebServices final : public Services {
public:
    void openUrl(std::string_view url) override;
    void showMessageBox(std::string_view text, std::string_view title) override;
    void endApp() override;
    bool endRequested() const override { return endRequested_; }

private:
    bool endRequested_ = false;
};

}  // namespace engine

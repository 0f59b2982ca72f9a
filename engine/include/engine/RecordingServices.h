// The recording double of Services for tests and automation: remembers every request, in order,
// and does nothing else. endApp() also sets endRequested(), so a loop under test stops as it would.
#pragma once

#include <engine/Services.h>

#include <string>
#include <vector>

namespace engine {

class RecordingServices : public Services {
public:
    struct MessageBox {
        std::string text;
        std::string title;
        friend bool operator==(const MessageBox&, const MessageBox&) = default;
    };

    void openUrl(std::string_view url) override { openedUrls_.emplace_back(url); }
    void showMessageBox(std::string_view text, std::string_view title) override {
        messageBoxes_.push_back({std::string(text), std::string(title)});
    }
    void endApp() override { ++endRequests_; }
    bool endRequested() const override { return endRequests_ > 0; }

    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<MessageBox>& messageBoxes() const { return messageBoxes_; }
    int endRequests() const { return endRequests_; }

private:
    std::vector<std::string> openedUrls_;
    std::vector<MessageBox> messageBoxes_;
    int endRequests_ = 0;
};

}  // namespace engine

// Seams to the platform: open a web page, show a message box, end the app. Game code calls
// Services::instance(); the desktop implementation is current unless another is installed
// (RecordingServices in tests). Used from the rendering thread. A message never stops the frame
// loop: the desktop hands it to the presenter the game set, which shows it inside the scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Services {
public:
    virtual ~Services() = default;

    static Services& instance();
    // Makes `services` current and returns the previous one; null brings the desktop default back.
    static std::unique_ptr<Services> install(std::unique_ptr<Services> services);

    virtual void openUrl(std::string_view url) = 0;
    virtual void showMessageBox(std::string_view text, std::string_view title) = 0;
    // Asks the main loop to stop; it reads endRequested() after each frame.
    virtual void endApp() = 0;
    virtual bool endRequested() const = 0;
};

// An http or https address and nothing else: no other scheme handler is started, no
// option-like argument ("-...") reaches an opener, no control characters.
bool isWebAddress(std::string_view url);
// Shows a message without waiting for an answer; null (the default) leaves it to the log.
using MessagePresenter = std::function<void(std::string_view text, std::string_view title)>;
void setMessagePresenter(MessagePresenter presenter);

class DesktopServices : public Services {
public:
    struct Options {
        std::string opener = "xdg-open";  // found on PATH, given the URL as its only argument
    };

    DesktopServices();
    explicit DesktopServices(Options options);

    // Only http and https addresses are opened; others are refused with a warning. Returns at
    // once: the opener runs on its own and is reaped when it exits.
    void openUrl(std::string_view url) override;
    // Written to the log, then handed to the presenter; returns at once.
    void showMessageBox(std::string_view text, std::string_view title) override;
    void endApp() override { endRequested_ = true; }
    bool endRequested() const override { return endRequested_; }

protected:
    // Opens an address already checked to be a web address: the opener, on its own.
    virtual void openWebAddress(const std::string& url);

private:
    Options options_;
    bool endRequested_ = false;
};

}  // namespace engine

// The current platform services, and the desktop implementation.
#include <engine/Log.h>
#include <engine/Services.h>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <system_error>
#include <thread>
#include <utility>

#include "storage/FileIo.h"

namespace engine {
namespace {

MessagePresenter& messagePresenter() {
    static MessagePresenter shown;
    return shown;
}

// Holds the process-wide Services object and falls back to DesktopServices when none is installed.
// On the desktop, openUrl() filters the address, starts the opener as a child process and returns
// without waiting for it, while showMessageBox() writes to the log. The holder is a function-local
// static, so it exists from its first use, whatever the order of other static objects.
std::unique_ptr<Services>& installed() {
    static std::unique_ptr<Services> services;
    return services;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

Services& Services::instance() {
    auto& services = installed();
    if (!services) services = std::make_unique<DesktopServices>();
    return *services;
}

void setMessagePresenter(MessagePresenter presenter) {
    messagePresenter() = std::move(presenter);
}

std::unique_ptr<Services> Services::install(std::unique_ptr<Services> services) {
    instance();  // the desktop default counts as the previous one, so wrappers always get one
    return std::exchange(installed(), std::move(services));
}

// A web address and nothing else: no other scheme handler is started, no option-like argument
// ("-...") reaches the opener, no control characters.
bool isWebAddress(std::string_view url) {
    const bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    return web && std::none_of(url.begin(), url.end(), [](char c) {
               return std::iscntrl(static_cast<unsigned char>(c)) != 0;
           });
}

DesktopServices::DesktopServices() : DesktopServices(Options{}) {}

DesktopServices::DesktopServices(Options options) : options_(std::move(options)) {}

void DesktopServices::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        logWarning("refusing to open a non-web address: " + std::string(url));
        return;
    }
    openWebAddress(std::string(url));
}

void DesktopServices::openWebAddress(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // A page starts no programs: the browser backend's services open pages themselves.
    logWarning("no opener in a browser for " + url);
#else
    // No shell: the URL is one argument however it is spelled.
    std::string program = options_.opener;
    std::string argument(url);
    char* const argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
        error != 0) {
        logWarning("could not start " + program + " for " + argument + ": " + errorText(error));
        return;
    }
    try {
        std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    } catch (const std::system_error& error) {
        logWarning(std::string("could not watch the opener; it stays a zombie: ") + error.what());
    }
#endif
}

void DesktopServices::showMessageBox(std::string_view text, std::string_view title) {
    logInfo("message box \"" + std::string(title) + "\": " + std::string(text));
    if (const MessagePresenter& present = messagePresenter()) present(text, title);
}

}  // namespace engine

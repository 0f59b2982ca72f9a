// The platform service seams: the recording double and the desktop implementation.
#include <engine/RecordingServices.h>
#include <engine/Services.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "StorageFixtures.h"

namespace engine {
namespace {

using harness::LogCapture;
using storage_test::TempFolder;

// Checks the replaceable platform services: installing and handing back an implementation, then
// the desktop one with its end flag, message boxes and URL opener. Services::install passes
// ownership both ways, so a test that swaps the current object has to put the former one back. The
// opener tests run a small script as a separate process, so they poll its log or the process table
// instead of expecting results as soon as openUrl returns.
TEST(Services, InstalledServicesAreCurrentUntilReplaced) {
    auto recording = std::make_unique<RecordingServices>();
    // install() takes ownership, so this raw pointer is the only way to read the recording. It is
    // valid until the next install, whose discarded result destroys the object.
    RecordingServices* installed = recording.get();
    auto previous = Services::install(std::move(recording));

    Services::instance().openUrl("https://example.org/store");
    Services::instance().showMessageBox("No video yet.", "Alert");
    Services::instance().openUrl("https://example.org/privacy");
    EXPECT_FALSE(installed->endRequested());
    Services::instance().endApp();

    EXPECT_EQ(installed->openedUrls(), (std::vector<std::string>{"https://example.org/store",
                                                                 "https://example.org/privacy"}));
    EXPECT_EQ(installed->messageBoxes(),
              (std::vector<RecordingServices::MessageBox>{{"No video yet.", "Alert"}}));
    EXPECT_EQ(installed->endRequests(), 1);
    EXPECT_TRUE(installed->endRequested());

    Services::install(nullptr);
    // Installing null selects the desktop default. That default is itself returned by the
    // following install, so a caller can wrap it.
    EXPECT_NE(dynamic_cast<DesktopServices*>(&Services::instance()), nullptr);
    EXPECT_NE(Services::install(nullptr), nullptr) << "the default is handed on, for wrappers";
    Services::install(std::move(previous));
}

TEST(DesktopServices, EndAppRaisesTheFlagTheLoopReads) {
    DesktopServices services;
    EXPECT_FALSE(services.endRequested());
    services.endApp();
    EXPECT_TRUE(services.endRequested());
}

TEST(DesktopServices, MessageBoxGoesToTheLogAndThePresenter) {
    std::vector<std::string> shown;
    // The list is shared by both rounds, so its single entry at the end shows that the round
    // without a presenter only logged.
    for (const bool presenting : {false, true}) {
        SCOPED_TRACE(presenting);
        if (presenting) {
            setMessagePresenter([&shown](std::string_view text, std::string_view title) {
                shown.push_back(std::string(title) + ": " + std::string(text));
            });
        }
        LogCapture log;
        DesktopServices().showMessageBox("Check your connection.", "Alert");
        const auto lines = log.linesAt(LogLevel::Info);
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_NE(lines[0].find("Alert"), std::string::npos);
        EXPECT_NE(lines[0].find("Check your connection."), std::string::npos);
    }
    // The presenter refers to the local list and must be gone before the test returns.
    setMessagePresenter(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"Alert: Check your connection."}));
}

// An opener that appends its argument count and first argument to "<script>.log".
class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp.write("opener", "#!/bin/sh\nprintf '%s %s\\n' \"$#\" \"$1\" >> \"$0.log\"\n");
        // A newly written file is normally not executable, and the script has to be to run as a
        // program.
        std::filesystem::permissions(temp.file("opener"), std::filesystem::perms::owner_all);
    }

    // The log once it has `lines` lines, or what it has after a generous wait.
    std::string waitForLog(std::size_t lines) const {
        std::string text;
        // At most 1000 waits of 10 ms, about ten seconds. Counting line ends keeps a half-written
        // line from passing as complete, and after a timeout the caller's comparison shows what
        // did arrive.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            text = temp.read("opener.log");
            if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }

    TempFolder temp;
    // Declared after the folder because members are initialised in order and this one needs its
    // path.
    DesktopServices services{{.opener = temp.file("opener")}};
};

TEST_F(OpenerTest, UrlReachesTheOpenerAsOneArgumentWithoutAShell) {
    const std::string url = "https://example.org/a b?x=1&y=$(touch " + temp.file("pwned") +
                            ");`touch " + temp.file("pwned") + "`|echo";
    services.openUrl(url);
    EXPECT_EQ(waitForLog(1), "1 " + url + "\n");
    // Checked after the log has arrived: before that, the file could be absent merely because the
    // opener had not run yet.
    EXPECT_FALSE(std::filesystem::exists(temp.file("pwned")));
}

TEST_F(OpenerTest, NonWebAddressesAreRefused) {
    const std::string refused[] = {"",
                                   "-h",
                                   "--help https://x.org",
                                   "file:///etc/passwd",
                                   "javascript:alert(1)",
                                   "https://x.org/\n--version",
                                   "ftp://x.org",
                                   "http:"};
    LogCapture log;
    for (const std::string& url : refused) services.openUrl(url);
    EXPECT_EQ(log.warnings().size(), std::size(refused));
    services.openUrl("HTTPS://Example.org/ok");
    EXPECT_EQ(waitForLog(1), "1 HTTPS://Example.org/ok\n");
}

// Children of this process that have exited but were never waited for.
int zombieChildren() {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Entries that are not processes, and processes that ended during the walk, have no
        // readable stat file.
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...: comm may hold spaces, so read after the last ')'.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        int parent = 0;
        // From "812 (my app) Z 400" the text after the bracket is " Z 400", giving state Z and
        // parent 400.
        rest >> state >> parent;
        if (parent == ::getpid() && state == 'Z') ++zombies;
    }
    return zombies;
}

TEST_F(OpenerTest, ExitedOpenerIsReaped) {
    services.openUrl("https://example.org/");
    waitForLog(1);
    // Starts at 1 so that the loop counts at least once. The log was awaited first, since before
    // the opener has started there would be no zombie to find either.
    int zombies = 1;
    for (int attempt = 0; attempt < 500 && zombies > 0; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        zombies = zombieChildren();
    }
    EXPECT_EQ(zombies, 0);
}

TEST(DesktopServicesOpener, MissingOpenerIsWarnedAbout) {
    LogCapture log;
    DesktopServices({.opener = "/nonexistent/opener"}).openUrl("https://example.org/");
    EXPECT_EQ(log.warnings().size(), 1U);
}

}  // namespace
}  // namespace engine

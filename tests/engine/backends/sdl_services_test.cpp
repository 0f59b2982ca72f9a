// Links open through SDL_OpenURL, which runs the desktop's xdg-open: a stand-in on PATH records
// what it was given. Addresses other than web ones never reach it.
#include <sdl/SdlServices.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

class SdlServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sdl-services-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` then
        // holds the real name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The temporary stream closes at the end of the statement, so the script is complete
        // before anything runs it. It logs its argument count and first argument, which shows an
        // address split in two.
        std::ofstream(folder / "xdg-open")
            << "#!/bin/sh\nprintf '%s %s\\n' \"$#\" \"$1\" >> \"$(dirname \"$0\")/opened.log\"\n";
        fs::permissions(folder / "xdg-open", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied, because the setenv below may invalidate the pointer from getenv.
        savedPath = path ? path : "";
        ::setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(folder);
    }
    // The opener runs in a process of its own, so its log is polled every 10 ms: for up to 5 s
    // when a line is expected, or for 200 ms to give an unwanted launch time to show.
    std::string opened(bool wait) const {
        std::string text;
        for (int attempt = 0; attempt < (wait ? 500 : 20); ++attempt) {
            std::ifstream in(folder / "opened.log");
            std::stringstream read;
            read << in.rdbuf();
            text = read.str();
            if (!text.empty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }

    fs::path folder;
    std::string savedPath;
};

TEST_F(SdlServicesTest, AWebAddressOpensWithTheDesktopsOpener) {
    engine::SdlServices().openUrl("https://example.org/store?id=1&x=$(true)");
    // The text $(true) arrives unchanged and as one argument, so no shell has expanded it or split
    // the address at the ampersand.
    EXPECT_EQ(opened(true), "1 https://example.org/store?id=1&x=$(true)\n");
}

TEST_F(SdlServicesTest, OtherAddressesNeverReachIt) {
    engine::SdlServices services;
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)"}) {
        services.openUrl(url);
    }
    EXPECT_EQ(opened(false), "");
}

}  // namespace

// A process killed while it writes its settings leaves the old file or the new one, never a
// broken one: a child rewrites the store in a loop and is killed (SIGKILL) at random moments.
#include <engine/FileSystem.h>
#include <engine/Settings.h>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <random>
#include <string>

#include "StorageFixtures.h"

namespace engine {
namespace {

using harness::LogCapture;
using storage_test::TempFolder;

constexpr int kKills = 40;
// Each write carries this much, so a kill often lands inside one.
constexpr std::size_t kPaddingBytes = 32 * 1024;
constexpr long kMaxDelayMicroseconds = 20'000;

// Rewrites the store until killed; the first write is announced on `ready`.
[[noreturn]] void writeForever(const std::string& path, int ready) {
    Settings settings(path);
    const std::string padding(kPaddingBytes, 'p');
    settings.setString("padding", padding);
    for (int round = settings.getInteger("round") + 1;; ++round) {
        settings.setInteger("round", round);
        if (ready >= 0) {
            (void)::write(ready, "x", 1);
            ::close(ready);
            ready = -1;
        }
    }
}

TEST(SettingsKilledWhileWriting, LeavesTheOldOrTheNewFileNeverABrokenOne) {
    TempFolder temp;
    const std::string path = temp.file("settings.json");
    std::mt19937 random(21);
    std::uniform_int_distribution<long> delay(0, kMaxDelayMicroseconds);
    int lastRound = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            writeForever(path, ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child wrote once";
        ::close(ready[0]);
        const timespec pause{0, delay(random) * 1000};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        LogCapture log;
        const Settings reopened(path);
        EXPECT_TRUE(log.warnings().empty()) << "the file reads whole";
        const int round = reopened.getInteger("round");
        EXPECT_GE(round, lastRound + 1) << "the old value or a newer one";
        EXPECT_EQ(reopened.getString("padding").size(), kPaddingBytes);
        lastRound = round;
    }
    // What the kills left half-written is only ever a temporary, removed at the next start.
    const int removed = removeLeftoverTemporaries(temp.path());
    RecordProperty("killsMidWrite", removed);
    EXPECT_EQ(temp.list(), std::vector<std::string>{"settings.json"});
}

}  // namespace
}  // namespace engine

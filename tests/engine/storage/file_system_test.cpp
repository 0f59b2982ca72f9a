// Asset lookup over the search locations, the writable folder and atomic writes.
#include <engine/FileSystem.h>

#include <gtest/gtest.h>

#include "StorageFixtures.h"

#include <sys/wait.h>

namespace engine {
namespace {

using harness::LogCapture;
using storage_test::TempFolder;

// Checks how asset names resolve to files and how files are placed, replaced and cleaned up in a
// writable folder. The fixture works on the process-wide FileSystem instance, so it resets that
// object before and after each test, then points it at a small tree in a temporary folder. The
// same names sit in several locations there, and a file's content tells which location answered.
// Refusals show in the returned value and often also in the warnings that LogCapture collects.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.reset();
        files.setAssetRoot(temp.file("root"));
        temp.write("root/RootOnly.png", "root");
        temp.write("root/Shared.png", "root");
        temp.write("root/Common/Shared.png", "common");
        temp.write("root/Common/Twice.png", "common");
        temp.write("root/Common/sub/Deep.png", "deep");
        temp.write("root/Haldi/Twice.png", "haldi");
        temp.write("root/Haldi/HaldiOnly.png", "haldi");
    }
    void TearDown() override { files.reset(); }

    TempFolder temp;
    FileSystem& files = FileSystem::instance();
};

TEST_F(FileSystemTest, FirstLocationHoldingTheNameWins) {
    files.addSearchPath("Common");
    files.addSearchPath("Haldi");
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"Shared.png", "root"},      // the root comes before every search path
        {"Twice.png", "common"},     // earlier search path before later
        {"HaldiOnly.png", "haldi"},  // later paths are still searched
        {"sub/Deep.png", "deep"},    // a relative name below a location
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.readText(c.name), c.content);
    }
    EXPECT_EQ(files.fullPath("Twice.png"), temp.file("root/Common/Twice.png"));
    EXPECT_EQ(files.fullPath("Nowhere.png"), "");
}

TEST_F(FileSystemTest, AbsoluteSearchPathIsNotJoinedToTheRoot) {
    temp.write("elsewhere/Far.png", "far");
    files.addSearchPath(temp.file("elsewhere"));
    EXPECT_EQ(files.fullPath("Far.png"), temp.file("elsewhere/Far.png"));
}

TEST_F(FileSystemTest, RepeatedSearchPathIsListedOnce) {
    files.addSearchPath("Common");
    files.addSearchPath("Haldi");
    // The second "Common" is dropped and the first keeps its place; moving it to the end would
    // give Haldi priority for names both hold, such as Twice.png.
    files.addSearchPath("Common");
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{"Common", "Haldi"}));
}

TEST_F(FileSystemTest, CachedMissIsForgottenWhenLocationsChange) {
    files.addSearchPath("Common");
    // This miss is cached, so addSearchPath has to drop the cached answers or the next lookup
    // would still say no.
    EXPECT_FALSE(files.exists("HaldiOnly.png"));
    files.addSearchPath("Haldi");
    EXPECT_TRUE(files.exists("HaldiOnly.png"));

    files.setAssetRoot(temp.file("other"));
    EXPECT_FALSE(files.exists("RootOnly.png"));
}

TEST_F(FileSystemTest, PurgeCacheSeesFilesAddedSince) {
    EXPECT_FALSE(files.exists("Late.png"));
    temp.write("root/Late.png", "late");
    EXPECT_FALSE(files.exists("Late.png")) << "answers are cached";
    files.purgeCache();
    EXPECT_TRUE(files.exists("Late.png"));
}

TEST_F(FileSystemTest, NamesLeavingTheSearchPathsAreRejected) {
    // Every one of these reaches a real file when joined naively to a location.
    temp.write("Secret.txt", "secret");
    files.addSearchPath("Common");
    // Below root/Common, "sub/../../../Secret.txt" climbs from sub to Common, to root and then to
    // the temporary folder, where Secret.txt lies. "sub/../Deep.png" never leaves its location but
    // is refused all the same, so the ".." part decides and not where the path ends.
    const std::string names[] = {"../Secret.txt",           "../../root/RootOnly.png",
                                 "sub/../../../Secret.txt", "sub/../Deep.png",
                                 temp.file("Secret.txt"),   temp.file("root/RootOnly.png")};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(files.fullPath(name), "");
        EXPECT_FALSE(files.readBytes(name).has_value());
        ASSERT_FALSE(log.warnings().empty());
        EXPECT_NE(log.warnings().front().find("rejected"), std::string::npos);
    }
}

TEST_F(FileSystemTest, FolderOrEmptyNameIsNotAFile) {
    files.addSearchPath("Common");
    EXPECT_EQ(files.fullPath("sub"), "");
    EXPECT_EQ(files.fullPath(""), "");
}

TEST_F(FileSystemTest, MissObserverHearsEveryFailedLookupButNotProbes) {
    std::vector<std::string> missed;
    files.setMissObserver([&missed](std::string_view name) { missed.emplace_back(name); });
    LogCapture log;

    // Four failed calls give four entries, whether or not the miss was cached. exists() merely
    // asks, so Probe.png is not reported, and RootOnly.png is found.
    files.fullPath("Missing.png");
    files.fullPath("Missing.png");  // a cached miss is still a miss
    files.readBytes("Other.png");
    files.readText("Third.plist");
    files.exists("Probe.png");
    files.fullPath("RootOnly.png");

    EXPECT_EQ(missed,
              (std::vector<std::string>{"Missing.png", "Missing.png", "Other.png", "Third.plist"}));
}

TEST_F(FileSystemTest, ReadBytesKeepsBinaryContent) {
    // The length is spelled out because the content holds a NUL: without it the string would end
    // after four bytes and the test would lose its point.
    const std::string binary("\x89PNG\0\r\n\x1a\xff", 9);
    temp.write("root/Binary.png", binary);
    const auto bytes = files.readBytes("Binary.png");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
}

TEST_F(FileSystemTest, WritableFolderIsCreatedOnDemand) {
    const std::string folder = temp.file("data/app");
    files.setWritableFolder(folder);
    // Setting the folder touches nothing on disk. The first writablePath call creates it, along
    // with the missing parent "data".
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(files.writablePath("Picture.png"), folder + "/Picture.png");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(FileSystemTest, WritablePathTakesOnlyBareNames) {
    files.setWritableFolder(temp.file("data"));
    // "." and ".." contain no separator yet name folders, so looking for a slash alone would let
    // them through.
    const std::string names[] = {"", ".", "..", "../Escape.png", "sub/Picture.png", "/tmp/x.png"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(files.writablePath(name), "");
        EXPECT_EQ(log.warnings().size(), 1U);
    }
}

TEST_F(FileSystemTest, WritablePathWithoutFolderIsEmptyAndWarned) {
    LogCapture log;
    EXPECT_EQ(files.writablePath("settings.json"), "");
    EXPECT_EQ(log.warnings().size(), 1U);
}

TEST(DesktopDataFolder, FollowsXdgDataHomeThenHome) {
    const auto restore = [](const char* name, const char* value) {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    };
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because a later setenv or unsetenv may invalidate what getenv
    // returned; the old pointers then serve only to tell unset from empty.
    const std::string keepData = savedData != nullptr ? savedData : "";
    const std::string keepHome = savedHome != nullptr ? savedHome : "";

    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(desktopDataFolder("Game"), "/data/Game");
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(desktopDataFolder("Game"), "/home/kid/.local/share/Game");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(desktopDataFolder("Game"), "");

    restore("XDG_DATA_HOME", savedData != nullptr ? keepData.c_str() : nullptr);
    restore("HOME", savedHome != nullptr ? keepHome.c_str() : nullptr);
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(WriteFileAtomically, ReplacesTheWholeFile) {
    TempFolder temp;
    // The old content is the longer one, so overwriting in place without truncating would leave
    // its tail behind the three new bytes.
    temp.write("out.bin", "a much longer old content");
    EXPECT_TRUE(writeFileAtomically(temp.file("out.bin"), bytesOf("new")));
    EXPECT_EQ(temp.read("out.bin"), "new");
    EXPECT_EQ(temp.list(), std::vector<std::string>{"out.bin"});
}

class WriteFileAtomicallyFailure : public ::testing::TestWithParam<storage_test::WriteFailure> {};

TEST_P(WriteFileAtomicallyFailure, OldContentStaysAndNoTemporaryIsLeft) {
    TempFolder temp;
    temp.write("out.bin", "old");
    LogCapture log;
    {
        // The failure lasts as long as this object, so the inner scope lifts it before the folder
        // is read back.
        const auto failing = GetParam().begin(temp.path());
        // Not every condition takes hold everywhere: a superuser, for instance, can write into a
        // read-only folder. Without a failure there is nothing to test.
        if (storage_test::canWriteIn(temp.path())) GTEST_SKIP() << "cannot bring this about here";
        EXPECT_FALSE(writeFileAtomically(temp.file("out.bin"), bytesOf(std::string(4096, 'n'))));
    }
    EXPECT_EQ(temp.read("out.bin"), "old");
    EXPECT_EQ(temp.list(), std::vector<std::string>{"out.bin"});
    EXPECT_EQ(log.warnings().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Storage, WriteFileAtomicallyFailure,
                         ::testing::ValuesIn(storage_test::writeFailures()),
                         storage_test::failureName);

// With SIGXFSZ left as the process starts, a write past the file-size limit would kill it.
TEST(WriteFileAtomicallyDeathTest, FileSizeLimitFailsTheWriteAndTheGamePlaysOn) {
    TempFolder temp;
    temp.write("Kalvenor.png", "old");
    const std::string target = temp.file("Kalvenor.png");
    // The block runs in a child process, so the signal disposition and the lowered limit do not
    // reach other tests. The soft limit of 1024 bytes stops a write of 200 * 1024 = 204800 bytes.
    // Exit code 0 means that writeFileAtomically returned false, and the pattern must appear on
    // stderr.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1024;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const bool written = writeFileAtomically(target, bytesOf(std::string(200 * 1024, 'p')));
            std::exit(written ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "could not write .*Kalvenor.png: File too large");
    EXPECT_EQ(temp.read("Kalvenor.png"), "old");
    EXPECT_EQ(temp.list(), std::vector<std::string>{"Kalvenor.png"});
}

TEST(RemoveLeftoverTemporaries, RemovesOnlyThoseOfProcessesThatEnded) {
    // A process that has ended: a child that exits at once.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    // A failed fork gives -1, which waitpid would take to mean any child. Waiting also reaps the
    // child, since the process id of a zombie still exists.
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string gone = std::to_string(ended);
    const std::string mine = std::to_string(::getpid());

    TempFolder temp;
    const std::vector<std::string> kept = {
        "Kalvenor.png",  "Kalvenor.png.tmp-" + mine + "-2", "notes.tmp-",
        "notes.tmp-x-1", "notes.tmp-" + gone + "-",         "a.tmp-" + gone + "-1b"};
    for (const std::string& name : kept) temp.write(name, "x");
    temp.write("Kalvenor.png.tmp-" + gone + "-1", "half a picture");
    temp.write("settings.xml.tmp-" + gone + "-12", "half the settings");
    std::filesystem::create_directory(temp.file("folder.tmp-" + gone + "-3"));

    EXPECT_EQ(removeLeftoverTemporaries(temp.path()), 2);
    std::vector<std::string> expected = kept;
    // The folder has a matching name and an ended process but is not a plain file, so it stays and
    // the count is 2. Sorting matches the order of list().
    expected.push_back("folder.tmp-" + gone + "-3");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(temp.list(), expected);
    EXPECT_EQ(removeLeftoverTemporaries(temp.file("absent")), 0);
}

TEST(WriteFileAtomically, MissingFolderOrFolderInTheWayIsReported) {
    TempFolder temp;
    temp.write("plain", "file");
    std::filesystem::create_directory(temp.file("folder"));
    const std::string targets[] = {temp.file("absent/out.bin"), temp.file("plain/out.bin"),
                                   temp.file("folder"), ""};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        LogCapture log;
        EXPECT_FALSE(writeFileAtomically(target, bytesOf("x")));
        EXPECT_EQ(log.warnings().size(), 1U);
    }
    // A failed write must leave no temporary either, neither beside the folder in the way nor
    // inside it.
    EXPECT_EQ(temp.list(), (std::vector<std::string>{"folder", "plain"}));
    EXPECT_TRUE(temp.list("folder").empty());
}

}  // namespace
}  // namespace engine

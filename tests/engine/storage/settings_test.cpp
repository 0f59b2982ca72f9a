// The persistent key-value store: round trips, corrupt files, failed writes.
#include <engine/FileSystem.h>
#include <engine/Settings.h>

#include <gtest/gtest.h>

#include <climits>

#include "StorageFixtures.h"

namespace engine {
namespace {

using harness::LogCapture;
using storage_test::TempFolder;

// Checks that values set in a Settings store reach settings.json, come back through a second store
// on the same path, and outlast damaged files and failed writes. The fixture gives each test an
// empty folder and a path in it. Damage is met when a store is opened, so those tests start
// LogCapture before constructing one. Write failures are met in the setters, which return false.
class SettingsTest : public ::testing::Test {
protected:
    std::string path() const { return temp.file("settings.json"); }

    TempFolder temp;
};

TEST_F(SettingsTest, EveryTypeSurvivesReopening) {
    {
        Settings settings(path());
        EXPECT_TRUE(settings.setBool("isRewardLevel[3]", true));
        EXPECT_TRUE(settings.setBool("off", false));
        EXPECT_TRUE(settings.setInteger("zero", 0));
        EXPECT_TRUE(settings.setInteger("low", INT_MIN));
        EXPECT_TRUE(settings.setInteger("high", INT_MAX));
        EXPECT_TRUE(settings.setString("empty", ""));
        EXPECT_TRUE(settings.setString("quoted", "say \"hi\"\n\tback\\slash"));
        EXPECT_TRUE(settings.setString("hindi", "शादी"));
        EXPECT_TRUE(settings.setInteger("replaced", 1));
        EXPECT_TRUE(settings.setInteger("replaced", 2));
    }
    LogCapture log;
    const Settings reopened(path());
    EXPECT_TRUE(reopened.getBool("isRewardLevel[3]"));
    // The fallbacks here differ from the stored values, so a lost key shows: a missing "off" would
    // read true, a missing "zero" 7.
    EXPECT_FALSE(reopened.getBool("off", true));
    EXPECT_EQ(reopened.getInteger("zero", 7), 0);
    EXPECT_EQ(reopened.getInteger("low"), INT_MIN);
    EXPECT_EQ(reopened.getInteger("high"), INT_MAX);
    EXPECT_EQ(reopened.getString("empty", "fallback"), "");
    EXPECT_EQ(reopened.getString("quoted"), "say \"hi\"\n\tback\\slash");
    EXPECT_EQ(reopened.getString("hindi"), "शादी");
    EXPECT_EQ(reopened.getInteger("replaced"), 2);
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SettingsTest, MissingKeyOrOtherTypeReadsTheFallback) {
    Settings settings(path());
    settings.setString("name", "text");
    EXPECT_TRUE(settings.getBool("absent", true));
    EXPECT_TRUE(settings.getBool("name", true));
    EXPECT_EQ(settings.getInteger("name", 5), 5);
    EXPECT_EQ(settings.getString("absent", "fallback"), "fallback");
}

TEST_F(SettingsTest, MissingFileReadsDefaultsSilentlyAndIsNotCreatedByReading) {
    LogCapture log;
    const Settings settings(path());
    EXPECT_FALSE(settings.getBool("isRewardLevel[3]"));
    EXPECT_TRUE(log.warnings().empty());
    EXPECT_TRUE(temp.list().empty());
}

TEST_F(SettingsTest, CorruptFileReadsDefaultsWithOneWarningAndIsKept) {
    // Some of these are valid JSON but no object, and two break off after a complete "good" entry.
    // The 100000 open brackets would exhaust the stack of a parser that recursed without a depth
    // limit.
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"truncated object", R"({"good": true, "isRewardLevel[3]": tr)"},
        {"truncated after key", R"({"good": true, "isRewa)"},
        {"empty file", ""},
        {"binary junk", std::string("\x00\xff\xfe\x89PNG\r\n\x1a\x00\x01", 11)},
        {"array", "[true, 1]"},
        {"bare number", "42"},
        {"bare string", R"("good")"},
        {"invalid UTF-8", "{\"good\": true, \"bad\": \"\xff\xfe\"}"},
        {"deep nesting", std::string(100000, '[')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string file = folder.file("settings.json");
        folder.write("settings.json", c.content);

        LogCapture log;
        Settings settings(file);
        // Even where "good": true comes before the damage it is not salvaged: a file that does not
        // parse counts as a whole.
        EXPECT_FALSE(settings.getBool("good"));
        EXPECT_EQ(log.warnings().size(), 1U);
        EXPECT_EQ(folder.read("settings.json.corrupt-1"), c.content);

        EXPECT_TRUE(settings.setBool("after", true));
        // The set has now replaced settings.json, so this copy is the only place where the
        // unreadable content survives.
        EXPECT_EQ(folder.read("settings.json.corrupt-1"), c.content);
        EXPECT_TRUE(Settings(file).getBool("after"));
        EXPECT_EQ(log.warnings().size(), 1U);
    }
}

TEST_F(SettingsTest, ValueOfUnsupportedTypeIsDroppedAloneWithOneWarningNamingIt) {
    // Here the file parses, so only the one entry is dropped and no corrupt copy is made.
    // 4294967296 is 2^32, which does not fit a 32-bit int; cut down to 32 bits it would silently
    // read as 0.
    for (const char* bad : {"null", "1.5", R"({"x": 1})", "[true]", "4294967296"}) {
        SCOPED_TRACE(bad);
        TempFolder folder;
        folder.write("settings.json",
                     std::string(R"({"good": true, "bad": )") + bad + R"(, "n": 3, "s": "x"})");
        LogCapture log;
        const Settings settings(folder.file("settings.json"));
        EXPECT_TRUE(settings.getBool("good"));
        EXPECT_EQ(settings.getInteger("n"), 3);
        EXPECT_EQ(settings.getString("s"), "x");
        ASSERT_EQ(log.warnings().size(), 1U);
        EXPECT_NE(log.warnings()[0].find("\"bad\""), std::string::npos) << log.warnings()[0];
        EXPECT_EQ(folder.list(), std::vector<std::string>{"settings.json"});
    }
}

TEST_F(SettingsTest, BytesAfterANulAreReportedAndWhatPrecedesIsKept) {
    // Adding the NUL as a char keeps it in the string, so the file holds two complete objects with
    // a NUL between them.
    temp.write("settings.json", std::string(R"({"good": true})") + '\0' + R"({"lost": true})");
    LogCapture log;
    const Settings settings(path());
    EXPECT_TRUE(settings.getBool("good"));
    ASSERT_EQ(log.warnings().size(), 1U);
    EXPECT_NE(log.warnings()[0].find("NUL"), std::string::npos) << log.warnings()[0];
}

TEST_F(SettingsTest, OnlyTheLatestCorruptCopyIsKeptAndNoneTooLarge) {
    temp.write("settings.json.corrupt-7", "kept by an earlier run");
    temp.write("settings.json", "first junk");
    Settings(path()).setBool("a", true);
    temp.write("settings.json", "second junk");
    Settings(path()).setBool("b", true);
    // Opening each junk file set it aside before the set wrote a new store. The second copy took
    // the place of the first under the same number, and the older corrupt-7 was removed as well.
    EXPECT_EQ(temp.list(), (std::vector<std::string>{"settings.json", "settings.json.corrupt-1"}));
    EXPECT_EQ(temp.read("settings.json.corrupt-1"), "second junk");
    const Settings settings(path());
    EXPECT_TRUE(settings.getBool("b"));
    EXPECT_FALSE(settings.getBool("a")) << "a was in the store that the second junk replaced";

    // The padding alone is 2^20 = 1048576 bytes. The text is well-formed JSON, so it is the size
    // that makes the store refuse it.
    temp.write("settings.json",
               R"({"good": true, "pad": ")" + std::string(std::size_t{1} << 20, 'x') + "\"}");
    LogCapture log;
    Settings oversized(path());
    EXPECT_FALSE(oversized.getBool("good"));
    EXPECT_EQ(log.warnings().size(), 1U);
    // Opening removed the oversized file without copying it, and the earlier, smaller copy was not
    // given up for it.
    EXPECT_EQ(temp.list(), std::vector<std::string>{"settings.json.corrupt-1"});
    EXPECT_EQ(temp.read("settings.json.corrupt-1"), "second junk");
    EXPECT_TRUE(oversized.setBool("c", true));
    EXPECT_TRUE(Settings(path()).getBool("c"));
}

TEST_F(SettingsTest, CorruptFileThatCannotBeKeptIsNeverReplaced) {
    temp.write("settings.json", "junk");
    auto failing = storage_test::writeFailures().front().begin(temp.path());
    if (storage_test::canWriteIn(temp.path())) GTEST_SKIP() << "cannot make a read-only folder";

    LogCapture log;
    Settings settings(path());
    EXPECT_EQ(log.warnings().size(), 1U);
    // The junk has to be set aside before it may be replaced. As the folder takes no copy, the set
    // fails and leaves the file as it was.
    EXPECT_FALSE(settings.setBool("a", true));
    EXPECT_EQ(temp.read("settings.json"), "junk");

    // With the failure lifted, the same store tries again: the next set first makes the copy and
    // then writes.
    failing.reset();
    EXPECT_TRUE(settings.setBool("a", true));
    EXPECT_EQ(temp.read("settings.json.corrupt-1"), "junk");
    EXPECT_TRUE(Settings(path()).getBool("a"));
}

class SettingsWriteFailure : public ::testing::TestWithParam<storage_test::WriteFailure> {};

TEST_P(SettingsWriteFailure, IsReportedAndTheValueStaysInMemory) {
    TempFolder temp;
    const std::string file = temp.file("settings.json");
    Settings settings(file);
    ASSERT_TRUE(settings.setString("kept", "before"));
    const std::string before = temp.read("settings.json");

    LogCapture log;
    {
        const auto failing = GetParam().begin(temp.path());
        if (storage_test::canWriteIn(temp.path())) GTEST_SKIP() << "cannot bring this about here";
        EXPECT_FALSE(settings.setString("kept", std::string(4096, 'a')));
    }
    EXPECT_EQ(log.warnings().size(), 1U);
    // After a failed write memory and disk differ: this store returns the new value, while one
    // opened afresh still reads "before".
    EXPECT_EQ(settings.getString("kept"), std::string(4096, 'a'));
    EXPECT_EQ(temp.read("settings.json"), before);
    EXPECT_EQ(temp.list(), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(Settings(file).getString("kept"), "before");
}

INSTANTIATE_TEST_SUITE_P(Storage, SettingsWriteFailure,
                         ::testing::ValuesIn(storage_test::writeFailures()),
                         storage_test::failureName);

TEST_F(SettingsTest, StoreWithoutFileKeepsValuesButReportsEverySet) {
    LogCapture log;
    // An empty path means there is no file to write to, so the set returns false and warns, yet
    // the value can be read back.
    Settings settings("");
    EXPECT_FALSE(settings.setBool("a", true));
    EXPECT_TRUE(settings.getBool("a"));
    EXPECT_EQ(log.warnings().size(), 1U);
}

TEST_F(SettingsTest, SharedStoreLivesInTheWritableFolder) {
    FileSystem::instance().reset();
    FileSystem::instance().setWritableFolder(temp.file("data/game"));
    // Dropped after the writable folder is set, so that the next instance() call opens a store
    // there instead of reusing one with another path.
    Settings::resetInstance();

    EXPECT_TRUE(Settings::instance().setBool("isRewardLevel[9]", true));
    EXPECT_EQ(Settings::instance().path(), temp.file("data/game/settings.json"));
    EXPECT_TRUE(Settings(temp.file("data/game/settings.json")).getBool("isRewardLevel[9]"));

    // Both objects outlive the test, whose folder is about to go, so neither may keep pointing
    // into it.
    Settings::resetInstance();
    FileSystem::instance().reset();
}

}  // namespace
}  // namespace engine

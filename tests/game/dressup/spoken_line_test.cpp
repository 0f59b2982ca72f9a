// The activities' spoken lines: each says what to do the first time it opens after launch, and
// not on a second visit.
#include "ActivityFixture.h"

namespace dressup_test {
namespace {

using SpokenLineTest = ActivityTest;

TEST_F(SpokenLineTest, EachActivitySaysItsLineOnceALaunch) {
    struct Case {
        int level;
        const char* scene;
    };
    constexpr Case kCases[] = {{1, "HaldiMaker"},  {2, "MehndiSelection"}, {4, "MakeUp"},
                               {5, "GirlDressup"}, {8, "BaratView"},       {10, "RingFind"},
                               {12, "PhotoShoot"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scene);
        const std::string line = std::string("say") + c.scene + ".mp3";
        open(c.level, c.scene);
        EXPECT_EQ(played(line), 1);
        NextScene(c.level);  // a second visit in the same launch
        game->wait(kHop + kSettled);
        ASSERT_EQ(game->sceneName(), c.scene);
        EXPECT_EQ(played(line), 1) << "said once a launch";
    }
    open(1, "HaldiMaker");
    EXPECT_EQ(played("sayHaldiMaker.mp3"), 1) << "a new launch says it again";
}

}  // namespace
}  // namespace dressup_test

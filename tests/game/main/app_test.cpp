// The desktop app's refusals leave the process as they found it.
#include "main/App.h"

#include <engine/FileSystem.h>
#include <engine/Services.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

namespace {

TEST(App, ATraceThatCannotBeWrittenLeavesTheServicesAsTheyWere) {
    game_test::GameHarness game;
    const engine::Services* before = &engine::Services::instance();
    AppOptions options;
    options.headless = true;
    options.monkey = 5;  // a soak layers its own services over the platform's
    options.assets = engine::FileSystem::instance().assetRoot();
    options.writable = game.writable;
    options.trace = game.writable + "/no such folder/trace.jsonl";
    EXPECT_EQ(runApp(options), 2);
    EXPECT_EQ(&engine::Services::instance(), before);
}

}  // namespace

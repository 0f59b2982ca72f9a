// One couple through the wedding: from the rites on (levels 9 to 12) the couple's skeleton wears
// the wedding's own outfit pair, or what the child left on in that wedding's dress-ups.
#include "CeremonyPlay.h"
#include "DressupPlay.h"

#include "core/Globals.h"
#include "core/OutfitColours.h"
#include "core/Router.h"

#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace outfit {
void PrintTo(const Couple& c, std::ostream* out) {
    *out << std::hex << "bride " << c.bride.dress << "/" << c.bride.drape << ", groom "
         << c.groom.dress << "/" << c.groom.drape;
}
}  // namespace outfit

namespace {

using engine::Node;
using engine::Skeleton;
using game_test::GameHarness;

constexpr int kLaterLevels[] = {9, 10, 11, 12};

std::uint32_t hexOf(const engine::SkeletonSlot* slot) {
    if (!slot) return 0;
    const auto channel = [](float c) { return static_cast<std::uint32_t>(std::lround(c * 255)); };
    return channel(slot->color.r) << 16 | channel(slot->color.g) << 8 | channel(slot->color.b);
}

// What the running scene's couple wears: the tints of their torsos' and heads' layers.
outfit::Couple worn(const GameHarness& game) {
    auto* couple = dynamic_cast<Skeleton*>(game.find([](Node& n) {
        auto* s = dynamic_cast<Skeleton*>(&n);
        return s && s->isVisible() && s->findSlot("b_torso_dress");
    }));
    if (!couple) return {};
    return {{hexOf(couple->findSlot("b_torso_dress")), hexOf(couple->findSlot("b_head_drape"))},
            {hexOf(couple->findSlot("g_torso_dress")), hexOf(couple->findSlot("g_head_drape"))}};
}

// What the couple of a picture wears: the colours of its tint layers "<stem>1.png" to "4.png".
outfit::Couple pictured(const GameHarness& game, const std::string& stem) {
    std::uint32_t tints[4] = {};
    for (int layer = 1; layer <= 4; ++layer) {
        const std::string file = stem + std::to_string(layer) + ".png";
        auto* tint = dynamic_cast<engine::Sprite*>(game.find([&file](Node& n) {
            auto* s = dynamic_cast<engine::Sprite*>(&n);
            return s && s->fileName() == file;
        }));
        if (!tint) return {};
        const engine::Color3B c = tint->color();
        tints[layer - 1] = std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
    }
    return {{tints[0], tints[1]}, {tints[2], tints[3]}};
}

TEST(CoupleOutfit, EachWeddingItsOwnPairOrWhatTheChildChose) {
    struct Case {
        const char* what;
        int subLevel;
        int dress, sherwani, turban;  // SetItem 11, 12, 14 as the dress-ups left them
        int dressedIn;                // the sub-level whose dress-ups were played (0: none)
        outfit::Couple expected;
    };
    const outfit::Couple chosen{outfit::brideDress(10), {outfit::sherwani(10), outfit::turban(4)}};
    // clang-format off
    const Case cases[] = {
        {"wedding 1, no dress-up played", 1, 0,  1,  1, 0, outfit::kWeddings[0]},
        {"wedding 2, no dress-up played", 2, 0,  1,  1, 0, outfit::kWeddings[1]},
        {"wedding 3, no dress-up played", 3, 0,  1,  1, 0, outfit::kWeddings[2]},
        {"wedding 4, no dress-up played", 4, 0,  1,  1, 0, outfit::kWeddings[3]},
        {"wedding 3, dressed in it",      3, 10, 10, 4, 3, chosen},
        {"wedding 2, dressed in wedding 1", 2, 10, 10, 4, 1, outfit::kWeddings[1]},
        {"wedding 4, her dress taken off", 4, 0,  6,  2, 4,
         {outfit::kWeddings[3].bride, {outfit::sherwani(6), outfit::turban(2)}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (int level : kLaterLevels) {
            SCOPED_TRACE(std::string(c.what) + ", level " + std::to_string(level));
            auto game = GameHarness::openLevel(level, c.subLevel, {1024, 768}, [&c] {
                SetItem[11] = c.dress, SetItem[12] = c.sherwani, SetItem[14] = c.turban;
                for (int slot : {11, 12, 13, 14}) ChosenIn[slot] = c.dressedIn;
            });
            EXPECT_EQ(worn(*game), c.expected);
            if (level == 9) {
                ceremony_test::reachFera(*game);
                EXPECT_EQ(pictured(*game, "VVuseFera"), c.expected) << "the fire rounds";
            }
        }
    }
}

// Played for real: the bride and the groom dressed through the panels of levels 5 and 6, the
// rites and the reception of the same wedding show them so.
TEST(CoupleOutfit, TheDressUpsChoicesReachTheRitesAndTheReception) {
    auto game = GameHarness::openLevel(5, 2);
    game->wait(dressup_test::kSwitched);
    dressup_test::dressBride(*game);  // dress 10
    for (int level : {6, 9, 11}) {
        NextScene(level);
        game->wait(game_test::kAdHop);
        if (level == 6) {
            game->wait(dressup_test::kSwitched);
            dressup_test::dressGroom(*game);  // sherwani 10, turban 4
            continue;
        }
        SCOPED_TRACE(level);
        EXPECT_EQ(worn(*game), (outfit::Couple{outfit::brideDress(10),
                                               {outfit::sherwani(10), outfit::turban(4)}}));
    }
}

}  // namespace

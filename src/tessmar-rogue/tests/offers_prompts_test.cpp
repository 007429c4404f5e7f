#include <gtest/gtest.h>

#include <algorithm>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/experience.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/offers/world_prompts.hpp"
#include "tessmar/rogue/game/simulation.hpp"

namespace tessmar::rogue::game::offers {
namespace {

constexpr uint16_t opcode_menu = 0x17D;
constexpr uint16_t opcode_close = 0x17E;
constexpr uint16_t opcode_text = 0x180;

struct PromptRun {
    FlatGround ground{0};
    Run run = zone_run_create(testing::start_values(8), ground);
    OfferState& offers = run.offers;
    PromptRun() {
        run.phase = RunPhase::playing;
        run.level = 2;
        run.pending_levelups = 1;
    }
    size_t sent(uint16_t opcode) const {
        return static_cast<size_t>(
            std::ranges::count_if(run.packets, [&](const proto::WorldPacket& p) { return p.opcode == opcode; }));
    }
    bool body_has(uint16_t opcode, std::string_view text) const {
        for (const proto::WorldPacket& p : run.packets) {
            if (p.opcode == opcode && std::string_view(reinterpret_cast<const char*>(p.body.data()), p.body.size())
                                              .find(text) != std::string_view::npos)
                return true;
        }
        return false;
    }
};

TEST(OffersPrompts, NothingWhileTheFlagIsClear) {
    PromptRun f;
    draw_offer(f.run, f.offers, OfferKind::levelup, true);
    reshow_prompt(f.run, f.offers, false);
    f.run.phase = RunPhase::dead;
    show_run_end_prompt(f.run, f.offers, false);
    EXPECT_EQ(f.sent(opcode_menu) + f.sent(opcode_text), 0u);
    EXPECT_EQ(f.offers.prompt.counter, 0u);
}

TEST(OffersPrompts, OfferPromptAndItsAnswers) {
    PromptRun f;
    f.offers.prompt.enabled = true;
    draw_offer(f.run, f.offers, OfferKind::levelup, true);
    EXPECT_EQ(f.sent(opcode_menu), 1u);
    EXPECT_EQ(f.offers.prompt.id, 1u);
    EXPECT_EQ(f.offers.prompt.text, "Level 2!$B$BChoose a spell. Its rarity decides how strong it is.");
    EXPECT_TRUE(f.body_has(opcode_menu, "Reroll (3 left)"));
    EXPECT_FALSE(f.body_has(opcode_menu, "Skip"));

    EXPECT_EQ(prompt_option_selected(f.run, f.offers, prompt_option_reroll), std::nullopt);
    EXPECT_EQ(f.run.free_rerolls, 2u);
    EXPECT_EQ(f.offers.prompt.id, 2u);  // a redraw sends a new prompt
    EXPECT_EQ(prompt_option_selected(f.run, f.offers, 12), std::nullopt);  // past the cards: ignored
    EXPECT_EQ(f.run.phase, RunPhase::choosing);
    EXPECT_EQ(prompt_option_selected(f.run, f.offers, 0), std::nullopt);
    EXPECT_EQ(f.run.phase, RunPhase::playing);
    EXPECT_FALSE(f.offers.prompt.open);
    EXPECT_EQ(f.sent(opcode_close), 1u);

    // Without skipping, free rerolls or gold enough: the cards only.
    f.run.packets.clear();
    f.run.free_rerolls = 0;
    f.run.gold = 99;
    f.run.pending_levelups = 1;
    f.offers.skip_allowed = false;
    draw_offer(f.run, f.offers, OfferKind::levelup, true);
    EXPECT_FALSE(f.body_has(opcode_menu, "Reroll"));
    f.run.gold = 100;
    f.offers.skip_allowed = true;
    f.run.chest_price = 100;
    reshow_prompt(f.run, f.offers, false);
    EXPECT_TRUE(f.body_has(opcode_menu, "Reroll (100 gold)"));
    EXPECT_TRUE(f.body_has(opcode_menu, "Skip (+25 gold)"));
}

TEST(OffersPrompts, RunEndPrompt) {
    struct Case {
        RunPhase phase;
        bool left;
        float clock;
        std::string title;
        bool keep_fighting;
    };
    const Case cases[]{
        {RunPhase::dead, false, 75.5f, "You have fallen.$B$BSurvived 01:15", false},
        {RunPhase::dead, true, 3600, "You left the run.$B$BSurvived 60:00", false},
        {RunPhase::victory, false, 0, "Victory! The zone is saved.$B$BSurvived 00:00", true},
    };
    for (const Case& c : cases) {
        PromptRun f;
        f.offers.prompt.enabled = true;
        f.run.phase = c.phase;
        f.run.clock = c.clock;
        f.run.kills = 12;
        reshow_prompt(f.run, f.offers, c.left);
        EXPECT_TRUE(f.offers.prompt.text.starts_with(c.title)) << f.offers.prompt.text;
        EXPECT_TRUE(f.offers.prompt.text.ends_with(", level 2, 12 kills, 0 bosses slain.")) << f.offers.prompt.text;
        EXPECT_EQ(f.body_has(opcode_menu, "Keep fighting (endless)"), c.keep_fighting);
        EXPECT_TRUE(f.body_has(opcode_menu, "Try again"));
    }
    PromptRun f;
    for (auto [option, code] : {std::pair{20u, 6u}, {21u, 8u}, {22u, 9u}}) {
        EXPECT_EQ(prompt_option_selected(f.run, f.offers, option), code);
    }
    EXPECT_EQ(run_clock_text(-1), "00:00");
    EXPECT_EQ(run_clock_text(std::numeric_limits<float>::quiet_NaN()), "00:00");
}

// A run whose server shows prompts in the world starts with the flag set: its level-ups open a menu.
TEST(OffersPrompts, TheStartValuesSetTheFlagAtRunStart) {
    for (const bool in_world : {false, true}) {
        FlatGround ground{0};
        StartValues start = testing::start_values(8);
        start.prompts_in_world = in_world;
        game::Run run = zone_run_create(start, ground);
        run.director_disabled = true;
        run_start(run);
        run.packets.clear();
        run_grant_xp(run, 5);
        ASSERT_EQ(run.offers.open, OfferKind::levelup);
        const auto menus = std::ranges::count_if(run.packets, [](const proto::WorldPacket& p) { return p.opcode == opcode_menu; });
        EXPECT_EQ(menus, in_world ? 1 : 0);
    }
}

}  // namespace
}  // namespace tessmar::rogue::game::offers

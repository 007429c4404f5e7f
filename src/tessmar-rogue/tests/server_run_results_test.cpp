#include <gtest/gtest.h>

#include "server/rogue_server.hpp"
#include "server/run_results.hpp"
#include "server/server_tick.hpp"
#include "server_test_hooks.hpp"
#include "server_test_run.hpp"

namespace tessmar::rogue::server {
namespace {

RogueServer server_with_tester_run() {
    HeroEntry tester{.name = "Tester", .id = UNSAVED_HERO_ID, .level = 3, .best_time = 900};
    auto server = server_init(testing::recording_hooks(std::make_shared<testing::HookLog>()),
                              {false, tester}, 7);
    server.logged_in_hero_id = UNSAVED_HERO_ID;
    server.talent_multiplier = 0.5f;  // never applies to a hero that is not kept
    auto& run = server.run.emplace(testing::server_test_run());
    run.phase = game::RunPhase::playing;
    run.clock = 600;
    run.kills = 1000;
    run.bosses_killed = 2;
    run.level = 7;
    return server;
}

TEST(RunResults, AnEndedRunIsRecordedOnce) {
    auto server = server_with_tester_run();
    finish_run(server);
    EXPECT_EQ(server.awarded_parts, (ExperienceParts{120, 100, 80, 0, 0, 0, 0}));
    EXPECT_EQ(server.extra_hero->level, 7u);
    EXPECT_EQ(server.extra_hero->best_time, 900u);  // the longer time stays
    EXPECT_TRUE(server.closed_once);

    server.run->clock = 1200;
    finish_run(server);
    EXPECT_EQ(server.awarded_parts[0], 240);
    EXPECT_EQ(server.extra_hero->best_time, 1200u);
}

TEST(RunResults, ARunThatNeverStartedRecordsNothing) {
    auto server = server_with_tester_run();
    server.run->phase = game::RunPhase::ready;
    finish_run(server);
    EXPECT_EQ(server.awarded_parts, ExperienceParts{});
    EXPECT_FALSE(server.closed_once);
    EXPECT_EQ(server.extra_hero->level, 3u);
}

TEST(RunResults, TheTickRecordsAnEndingWhenThePhaseFirstShowsIt) {
    auto server = server_with_tester_run();
    server_tick(server, 0);
    EXPECT_FALSE(server.closed_once);
    server.run->phase = game::RunPhase::dead;
    server_tick(server, 0.025);
    EXPECT_EQ(server.awarded_parts[0], 120);
    EXPECT_EQ(server.last_end_phase, 4);
    server.run->clock = 1200;
    server_tick(server, 0.05);
    EXPECT_EQ(server.awarded_parts[0], 120);  // the same ending is not handled twice
    server.run->phase = game::RunPhase::victory;
    server_tick(server, 0.075);
    EXPECT_EQ(server.awarded_parts, (ExperienceParts{240, 100, 80, 200, 0, 0, 0}));
}

}  // namespace
}  // namespace tessmar::rogue::server

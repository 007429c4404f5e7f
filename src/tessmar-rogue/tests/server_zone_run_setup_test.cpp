#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "server/rogue_server.hpp"
#include "server/zone_run_setup.hpp"
#include "server_test_hooks.hpp"

namespace tessmar::rogue::server {
namespace {

struct Rig {
    std::map<std::string, std::string, std::less<>> variables;
    int builds = 0;
    RogueServer server =
        server_init(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 7);

    Rig() {
        server.environment = [this](std::string_view name) -> std::optional<std::string> {
            auto it = variables.find(name);
            if (it == variables.end()) return std::nullopt;
            return it->second;
        };
        server.grid_builder = [this](const nav::WalkGridRequest& r) {
            ++builds;
            nav::WalkGrid grid;
            grid.default_height = r.centre[2];
            return grid;
        };
        server.player = PlayerRecord{HeroEntry{.name = "Ab", .id = 1}, "elwynn", {}, 0};
    }
};

TEST(ZoneRunSetup, GridsAreSharedByMapAndCentreAndReleasedWhenNoRunHoldsThem) {
    Rig rig;
    auto first = setup_zone_run(rig.server);
    ASSERT_TRUE(first);
    auto second = setup_zone_run(rig.server);
    EXPECT_EQ(rig.builds, 1);
    EXPECT_EQ(&first->ground->grid(), &second->ground->grid());
    EXPECT_NE(first->run.start.seed, second->run.start.seed);  // the seed is stepped each time

    const std::weak_ptr<const nav::WalkGrid> elwynn = rig.server.grid_cache.grid;
    rig.server.player->zone_key = std::string(content::zone_table()[1].key);
    ASSERT_FALSE(grid_cache_serves(rig.server.grid_cache, content::zone_table()[1]));
    auto other = setup_zone_run(rig.server);
    EXPECT_EQ(rig.builds, 2);
    EXPECT_FALSE(elwynn.expired());  // two runs still stand on it
    first.reset();
    second.reset();
    EXPECT_TRUE(elwynn.expired());
}

TEST(ZoneRunSetup, AFailedGridBuildGivesGroundWithoutTerrain) {
    Rig rig;
    rig.server.grid_builder = [](const nav::WalkGridRequest&) -> nav::WalkGrid {
        throw std::runtime_error("broken tile");
    };
    rig.server.grid_job = zone_grid_job(content::zone_table()[0]);
    grid_job_run_now(rig.server);
    ASSERT_TRUE(rig.server.grid_cache.grid);
    EXPECT_EQ(rig.server.grid_cache.grid->default_height, content::zone_table()[0].start_z);
    EXPECT_TRUE(setup_zone_run(rig.server));
}

TEST(ZoneRunSetup, NoRunWithoutAPlayer) {
    Rig rig;
    rig.server.player.reset();
    EXPECT_FALSE(setup_zone_run(rig.server));
    EXPECT_EQ(rig.builds, 0);
}

TEST(ZoneRunSetup, SwitchesAreOnOnlyForTheExactText) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        bool autostart, showcase, god_mode;
        std::optional<float> sink;
    };
    const std::vector<Case> cases{
        {{}, false, false, false, std::nullopt},
        {{{"ZAT_ROGUE_AUTOSTART", "1"}}, true, false, false, std::nullopt},
        {{{"ZAT_ROGUE_AUTOSTART", "true"}}, false, false, false, std::nullopt},
        {{{"ZAT_ROGUE_AUTOSTART", "01"}}, false, false, false, std::nullopt},
        {{{"ZAT_ROGUE_SHOWCASE", "1"}}, true, true, false, std::nullopt},
        {{{"ZAT_ROGUE_SINK", "2.5"}}, false, false, true, 2.5f},
        {{{"ZAT_ROGUE_SINK", "-3"}}, false, false, true, -3.0f},
        {{{"ZAT_ROGUE_SINK", "fast"}}, false, false, false, std::nullopt},
        {{{"ZAT_ROGUE_SINK", "2.5x"}}, false, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.variables = c.variables;
        auto made = setup_zone_run(rig.server);
        ASSERT_TRUE(made);
        const auto label = c.variables.empty() ? std::string("none") : c.variables.begin()->second;
        EXPECT_EQ(made->run.start_pending, c.autostart) << label;
        EXPECT_EQ(made->run.showcase, c.showcase) << label;
        EXPECT_EQ(made->run.god_mode, c.god_mode) << label;
        EXPECT_EQ(run_switches_read(rig.server.environment).sink, c.sink) << label;
    }
    Rig infinite;
    infinite.variables = {{"ZAT_ROGUE_SINK", "INFINITY"}};
    EXPECT_EQ(run_switches_read(infinite.server.environment).sink,
              std::numeric_limits<float>::infinity());
}

TEST(ZoneRunSetup, MapDirectories) {
    EXPECT_EQ(map_directory(0), "Velgard");
    EXPECT_EQ(map_directory(533), "Stratholme Raid");
    EXPECT_EQ(map_directory(489), "PVPZone03");
    const auto job = zone_grid_job(content::zone_table()[0]);
    EXPECT_EQ(job.request.radius, content::zone_table()[0].radius + 20);
}

}  // namespace
}  // namespace tessmar::rogue::server

#pragma once
// A new run for the logged-in player in the player's zone: start values, seed, the zone's
// walk grid (built once per map and centre, outside the server lock, and shared by later
// runs), the play settings and the run switches.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tessmar/rogue/content/zones.hpp"
#include "tessmar/rogue/game/run.hpp"
#include "tessmar/rogue/hero_entry.hpp"
#include "tessmar/rogue/nav/walk_grid_build.hpp"
#include "tessmar/rogue/nav/zone_ground.hpp"
#include "tessmar/rogue/server.hpp"

namespace tessmar::rogue::server {

// The hero in the world: who it is, where it plays and the run options it brings.
struct PlayerRecord {
    HeroEntry hero;
    std::string zone_key;
    mods::RunOptions options = mods::DEFAULT_RUN_OPTIONS;
    uint64_t seed = 0;
};

// The one grid kept between runs, by the map and centre it was built for.
struct GridCache {
    uint32_t map_id = 0;
    std::array<float, 3> centre{};
    std::shared_ptr<const nav::WalkGrid> grid;
};

// A grid the server wants and has not built: the thread builds it outside the server lock.
struct GridJob {
    uint32_t map_id = 0;
    nav::WalkGridRequest request;
};

using GridBuilder = std::function<nav::WalkGrid(const nav::WalkGridRequest&)>;
using rogue::EnvironmentLookup;

// The run switches, read anew at every setup.
struct RunSwitches {
    bool autostart = false;
    bool showcase = false;
    bool debug_loot = false;
    std::optional<float> sink;  // the periodic test mode's period in seconds
};

// One step of the server's seed (a 64-bit linear congruence); answers the new value.
uint64_t step_seed(uint64_t& seed);

[[nodiscard]] RunSwitches run_switches_read(const EnvironmentLookup& environment);

// The map folder a zone's grid is built from.
[[nodiscard]] std::string_view map_directory(uint32_t map_id);

// The grid the zone needs: the map's folder, the zone's centre, its outline when indoor and a
// radius 20 past the zone's.
[[nodiscard]] GridJob zone_grid_job(const content::ZoneDef& zone);

// Whether the cache holds the grid of the zone's map and centre (floats compared exactly).
[[nodiscard]] bool grid_cache_serves(const GridCache& cache, const content::ZoneDef& zone);

// A run with the ground it stands on; the ground is freed after the run.
struct ZoneRun {
    std::unique_ptr<nav::WalkGridGround> ground;
    game::Run run;
};

struct RogueServer;

// None without a player record. A grid the cache lacks is built here, under the caller's
// lock; the login avoids that by having the grid built first (`grid_job_take`).
[[nodiscard]] std::optional<ZoneRun> setup_zone_run(RogueServer& server);

// Replaces the current run and resets the per-run bookkeeping of the tick.
void install_zone_run(RogueServer& server, ZoneRun zone_run);

// The grid job waiting to be built, taken off the server (with the builder to run it).
[[nodiscard]] std::optional<std::pair<GridJob, GridBuilder>> grid_job_take(RogueServer& server);

// Runs the builder; a build that fails is logged and gives a grid without terrain at the
// centre's height, so the waiting login still goes on.
[[nodiscard]] nav::WalkGrid grid_job_build(const GridJob& job, const GridBuilder& builder);

// Puts a built grid in the cache, releasing the earlier one.
void grid_job_install(RogueServer& server, const GridJob& job, nav::WalkGrid grid);

// Takes, builds and installs the waiting grid in one go: for callers that tick by hand.
void grid_job_run_now(RogueServer& server);

}  // namespace tessmar::rogue::server

#include "server/zone_run_setup.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <utility>

#include "korvath/core/log.hpp"
#include "server/rogue_server.hpp"
#include "tessmar/rogue/game/run_create.hpp"

namespace tessmar::rogue::server {
namespace {

struct MapDirectory {
    uint32_t map_id;
    std::string_view directory;
};
constexpr std::array<MapDirectory, 6> MAP_DIRECTORIES{{
    {0, "Velgard"},
    {1, "Kalimdor"},
    {30, "PVPZone01"},
    {189, "MonasteryInstances"},
    {529, "PVPZone04"},
    {533, "Stratholme Raid"},
}};
constexpr std::string_view OTHER_MAP_DIRECTORY = "PVPZone03";

bool switch_on(const EnvironmentLookup& environment, std::string_view name) {
    auto value = environment ? environment(name) : std::nullopt;
    return value && *value == "1";
}

// The standard text form of a 32-bit float: the whole value must be the number.
std::optional<float> parse_float(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    const char* first = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(first, &end);
    if (end != first + text.size() || end == first) return std::nullopt;
    return value;
}

game::StartValues start_values(const PlayerRecord& player, uint64_t seed) {
    game::StartValues start;
    start.hero_name = player.hero.name;
    start.hero_guid = player.hero.id;
    start.class_id = player.hero.hero_class();
    start.race_id = player.hero.race();
    start.gender = player.hero.appearance[2];
    std::copy(player.hero.appearance.begin() + 3, player.hero.appearance.end(), start.looks.begin());
    start.zone_key = player.zone_key;
    start.options = player.options;
    start.seed = seed;
    return start;
}

}  // namespace

uint64_t step_seed(uint64_t& seed) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return seed;
}

RunSwitches run_switches_read(const EnvironmentLookup& environment) {
    RunSwitches s;
    s.autostart = switch_on(environment, "ZAT_ROGUE_AUTOSTART");
    s.showcase = switch_on(environment, "ZAT_ROGUE_SHOWCASE");
    s.debug_loot = switch_on(environment, "ZAT_ROGUE_DEBUG_LOOT");
    if (auto sink = environment ? environment("ZAT_ROGUE_SINK") : std::nullopt)
        s.sink = parse_float(*sink);
    return s;
}

std::string_view map_directory(uint32_t map_id) {
    for (const auto& row : MAP_DIRECTORIES)
        if (row.map_id == map_id) return row.directory;
    return OTHER_MAP_DIRECTORY;
}

GridJob zone_grid_job(const content::ZoneDef& zone) {
    GridJob job;
    job.map_id = zone.map_id;
    job.request.map_dir = std::string(map_directory(zone.map_id));
    job.request.centre = {zone.start_x, zone.start_y, zone.start_z};
    if (zone.indoor) {
        std::vector<nav::Point2> outline;
        for (const auto& p : zone.outline) outline.push_back({p.x, p.y});
        job.request.indoor_polygon = std::move(outline);
    }
    job.request.radius = zone.radius + 20;
    return job;
}

bool grid_cache_serves(const GridCache& cache, const content::ZoneDef& zone) {
    return cache.grid && cache.map_id == zone.map_id && cache.centre[0] == zone.start_x &&
           cache.centre[1] == zone.start_y && cache.centre[2] == zone.start_z;
}

std::optional<ZoneRun> setup_zone_run(RogueServer& server) {
    if (!server.player) return std::nullopt;
    const auto& player = *server.player;
    const uint64_t seed = step_seed(server.seed);
    const auto& zone = content::zone_by_key(player.zone_key);
    if (!grid_cache_serves(server.grid_cache, zone)) {
        auto job = zone_grid_job(zone);
        grid_job_install(server, job,
                         server.grid_builder ? grid_job_build(job, server.grid_builder)
                                             : nav::walk_grid_build(job.request));
    }
    ZoneRun out;
    out.ground = std::make_unique<nav::WalkGridGround>(server.grid_cache.grid);
    out.run = game::zone_run_create(start_values(player, seed), *out.ground);

    out.run.bank_levels = server.hold_level_ups;

    const auto switches = run_switches_read(server.environment);
    out.run.start_pending = switches.autostart || switches.showcase;
    out.run.showcase = switches.showcase;
    if (switches.sink) out.run.god_mode = true;
    return out;
}

void install_zone_run(RogueServer& server, ZoneRun zone_run) {
    // The new run takes the place of the old one before the old ground is freed.
    server.run = std::move(zone_run.run);
    server.run_ground = std::move(zone_run.ground);
    server.closed_once = false;
    server.awarded_parts = {};
    server.talent_multiplier = 0;  // the save's veteran bonus joins here with the save
    server.last_end_phase = 0xFF;
    server.recorded_counters = {};
    server.last_addon_payloads = {};
    server.selected_unit = 0;
}

std::optional<std::pair<GridJob, GridBuilder>> grid_job_take(RogueServer& server) {
    auto job = std::exchange(server.grid_job, std::nullopt);
    if (!job) return std::nullopt;
    GridBuilder builder = server.grid_builder;
    if (!builder) builder = [](const nav::WalkGridRequest& r) { return nav::walk_grid_build(r); };
    return std::pair{std::move(*job), std::move(builder)};
}

nav::WalkGrid grid_job_build(const GridJob& job, const GridBuilder& builder) {
    try {
        return builder(job.request);
    } catch (const std::exception& e) {
        korvath::log::logger("tessmar_rogue::server")
            .error("building the walk grid of {} failed: {}; the zone plays without terrain",
                   job.request.map_dir, e.what());
    }
    nav::WalkGrid grid;
    grid.default_height = job.request.centre[2];
    return grid;
}

void grid_job_install(RogueServer& server, const GridJob& job, nav::WalkGrid grid) {
    server.grid_cache.map_id = job.map_id;
    server.grid_cache.centre = job.request.centre;
    server.grid_cache.grid = std::make_shared<const nav::WalkGrid>(std::move(grid));
}

void grid_job_run_now(RogueServer& server) {
    if (auto taken = grid_job_take(server))
        grid_job_install(server, taken->first, grid_job_build(taken->first, taken->second));
}

}  // namespace tessmar::rogue::server

#pragma once
// The server record and the dials that reach it.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "korvath/srp/srp6.hpp"
#include "realmd/realm_connection.hpp"
#include "server/connections.hpp"
#include "server/run_experience.hpp"
#include "server/zone_run_setup.hpp"
#include "tessmar/rogue/game/run.hpp"
#include "tessmar/rogue/hero_entry.hpp"
#include "tessmar/rogue/server.hpp"
#include "tessmar/rogue/server_hooks.hpp"
#include "tessmar/rogue/server_host.hpp"

namespace tessmar::rogue::server {

// The hero the player last chose: name, zone, the four run options (percentages), then
// class, race, gender, skin, face, hair style, hair colour, facial hair.
struct HeroSelection {
    std::string name = "Hero";
    std::string zone_key = "elwynn";
    std::array<uint16_t, 4> options{100, 100, 100, 100};
    std::array<uint8_t, 8> bytes{1, 1, 0, 0, 0, 0, 0, 0};
};

// The add-on lines, in the order their last payloads are kept.
inline constexpr size_t ADDON_LINE_COUNT = 15;

// The character screen keeps at most this many heroes.
inline constexpr size_t ROSTER_LIMIT = 10;

struct RogueServer {
    std::optional<double> last_tick_time;
    // The ground of the current run; declared first so that it outlives the run.
    std::unique_ptr<nav::WalkGridGround> run_ground;
    std::optional<game::Run> run;
    // The hero in the world, from an accepted login to the logout.
    std::optional<PlayerRecord> player;
    // The heroes created on the character screen, in creation order.
    std::vector<HeroEntry> roster;
    GridCache grid_cache;
    std::optional<GridJob> grid_job;
    GridBuilder grid_builder;      // empty: built from the game data
    EnvironmentLookup environment;  // empty: every run switch is off
    std::vector<PendingConnection> pending;
    std::vector<realmd::RealmConnection> realm_connections;
    std::vector<ServerConnection> world_connections;
    HeroSelection selection;
    std::vector<AuraEntry> last_auras;
    std::vector<EffectScale> last_points;
    std::array<std::string, ADDON_LINE_COUNT> last_addon_payloads;
    std::optional<HeroEntry> extra_hero;
    std::unique_ptr<ServerHooks> hooks;
    uint64_t logged_in_hero_id = 0;
    double last_hud_time = 0;
    uint64_t selected_unit = 0;
    uint64_t seed = 0;
    std::array<uint32_t, 5> recorded_counters{};
    std::optional<korvath::srp::SessionKey> session_key;
    bool fixed_hero = false;
    uint8_t last_end_phase = 0xFF;
    // The current run's results: the experience parts awarded so far, whether the run has been
    // counted as closed, and its talent-experience multiplier.
    ExperienceParts awarded_parts{};
    bool closed_once = false;
    float talent_multiplier = 0;
    // The two play settings of the game screens.
    bool manual_caches = false;
    bool hold_level_ups = false;
};

struct ServerCell {
    std::mutex lock;
    RogueServer server;
};

RogueServer server_init(std::unique_ptr<ServerHooks> hooks, StartHero start, uint64_t seed);

// Queues a dial for the next tick and returns the client's end of the new link. Called by
// the host table's connector with the server locked.
korvath::protocol::LocalLink server_connect(RogueServer& server, uint16_t port);

// The heroes the character screen lists: the one fixed hero, or the start-up hero followed
// by the save's roster.
std::vector<HeroEntry> hero_list(const RogueServer& server);

// The zone a world connection plays: the selection's zone for a fixed-hero server, else the
// connection's own.
std::string connection_zone_key(const RogueServer& server, size_t index);

}  // namespace tessmar::rogue::server

#include "server/server_tick.hpp"

#include <algorithm>
#include <array>
#include <exception>

#include <fmt/format.h>

#include "korvath/core/log.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "realmd/realm_logon.hpp"
#include "server/client_messages.hpp"
#include "server/player_actions.hpp"
#include "server/run_results.hpp"
#include "server/world_entry.hpp"
#include "server/world_framing.hpp"
#include "tessmar/rogue/content/zones.hpp"
#include "tessmar/rogue/game/auras.hpp"
#include "tessmar/rogue/game/hud.hpp"
#include "tessmar/rogue/game/run_summary.hpp"
#include "tessmar/rogue/game/simulation.hpp"
#include "tessmar/rogue/proto/chat.hpp"
#include "tessmar/rogue/server_host.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;

std::vector<realmd::RealmEntry> realm_list(const RogueServer& server) {
    const auto characters = static_cast<uint8_t>(std::min<size_t>(hero_list(server).size(), 255));
    std::vector<realmd::RealmEntry> realms;
    const auto zones = content::zone_table();
    for (size_t i = 0; i < zones.size(); ++i) {
        const auto& zone = zones[i];
        realms.push_back({std::string(zone.name),
                          fmt::format("{}:{}", SERVER_HOST_NAME, WORLD_PORT_BASE + i),
                          zone.scaling * zone.scaling, characters});
    }
    return realms;
}

void accept(RogueServer& server) {
    auto pending = std::exchange(server.pending, {});
    for (auto& p : pending) {
        if (p.port == REALM_PORT) {
            realmd::RealmConnection realm;
            realm.end.emplace(std::move(p.end));
            realm.realms = realm_list(server);
            server.realm_connections.push_back(std::move(realm));
            continue;
        }
        const size_t offset = static_cast<size_t>(p.port) - WORLD_PORT_BASE;
        const size_t zone = p.port >= WORLD_PORT_BASE && offset < content::zone_count ? offset : 0;
        ServerConnection world;
        world.end.emplace(std::move(p.end));
        world.zone_key = std::string(content::zone_table()[zone].key);
        const uint32_t seed = AUTH_SEED;
        WorldPacket challenge{protocol::SMSG_AUTH_CHALLENGE,
                              {static_cast<uint8_t>(seed), static_cast<uint8_t>(seed >> 8),
                               static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 24)}};
        std::vector<uint8_t> out;
        world_write_packet(world, challenge, out);
        connection_write(world, out);
        server.world_connections.push_back(std::move(world));
    }
}

bool finished(protocol::Connection& end) {
    auto& rx = *end.link().rx;
    return protocol::pipe_is_closed(rx) && protocol::pipe_is_empty(rx);
}

void serve_realm_connections(RogueServer& server) {
    for (auto& realm : server.realm_connections) {
        auto bytes = protocol::pipe_take_all(*realm.end->link().rx);
        if (!bytes.empty()) {
            auto answer = realmd::realm_handle_bytes(realm, bytes);
            if (!answer.empty()) protocol::pipe_push(*realm.end->link().tx, answer);
        }
        if (realm.session_key) server.session_key = realm.session_key;
    }
    std::erase_if(server.realm_connections, [](auto& realm) { return finished(*realm.end); });
}

void serve_world_connections(RogueServer& server) {
    for (size_t index = 0; index < server.world_connections.size();) {
        {
            auto& c = server.world_connections[index];
            auto bytes = protocol::pipe_take_all(*c.end->link().rx);
            c.receive.insert(c.receive.end(), bytes.begin(), bytes.end());
        }
        // A handler may send on any connection; the list itself only shrinks below.
        while (auto packet = world_read_packet(server.world_connections[index]))
            handle_client_message(server, index, packet->opcode, packet->body);
        auto& c = server.world_connections[index];
        world_compact_receive(c);
        if (!finished(*c.end)) {
            ++index;
            continue;
        }
        const bool was_in_world = c.in_world;
        server.world_connections.erase(server.world_connections.begin() +
                                       static_cast<ptrdiff_t>(index));
        if (was_in_world) {
            finish_run(server);
            server.run.reset();
            server.player.reset();
        }
    }
}

// A run whose phase first shows defeat or victory has its results recorded once.
void end_of_run(RogueServer& server) {
    const auto phase = static_cast<uint8_t>(server.run->phase);
    const bool ended = server.run->phase == game::RunPhase::dead ||
                       server.run->phase == game::RunPhase::victory;
    if (!ended || phase == server.last_end_phase) return;
    server.last_end_phase = phase;
    finish_run(server);
}

// The run's packets go to the player in one write (dropped while nobody is in the world),
// then its event texts to the game screens, in order.
void flush_run(RogueServer& server) {
    auto packets = std::exchange(server.run->packets, {});
    auto events = std::exchange(server.run->events, {});
    auto player = std::ranges::find_if(server.world_connections, &ServerConnection::in_world);
    if (player != server.world_connections.end() && !packets.empty()) {
        std::vector<uint8_t> out;
        for (const auto& packet : packets) world_write_packet(*player, packet, out);
        connection_write(*player, out);
    }
    for (const auto& text : events) server.hooks->emit_event(text);
}

// The add-on lines whose payload writers exist, in the order of their kept payloads.
struct AddonLine {
    std::string_view prefix;
    std::string (*payload)(const game::Run&);
};
constexpr std::array<AddonLine, 1> ADDON_LINES{{{"QVX", game::run_summary_line}}};

// The HUD, then the aura and point lists and the add-on lines, each only when it changed.
// The add-on lines leave with the next tick's flush.
void publish(RogueServer& server) {
    if (server.run) server.hooks->publish_hud(game::hud_snapshot_json(*server.run));
    const auto auras = server.run ? game::hero_aura_entries(*server.run) : std::vector<AuraEntry>{};
    if (auras != server.last_auras) {
        server.hooks->publish_auras(auras);
        server.last_auras = auras;
    }
    // The run's effect scales join here once the simulation writes them.
    const std::vector<EffectScale> points;
    if (points != server.last_points) {
        server.hooks->publish_points(points);
        server.last_points = points;
    }
    if (!server.run) return;
    for (size_t i = 0; i < ADDON_LINES.size(); ++i) {
        auto payload = ADDON_LINES[i].payload(*server.run);
        if (payload == server.last_addon_payloads[i]) continue;
        server.run->packets.push_back(
            proto::build_addon_whisper(server.run->hero_guid, ADDON_LINES[i].prefix, payload));
        server.last_addon_payloads[i] = std::move(payload);
    }
}

}  // namespace

void server_tick(RogueServer& server, double t) {
    const double dt = server.last_tick_time ? std::clamp(t - *server.last_tick_time, 0.0, MAX_STEP)
                                            : 0.0;
    server.last_tick_time = t;

    accept(server);
    serve_realm_connections(server);
    serve_world_connections(server);
    resume_waiting_logins(server);
    for (const auto& action : server.hooks->take_actions()) apply_player_action(server, action);
    if (server.run) game::simulation_tick(*server.run, static_cast<float>(dt));
    if (server.run) end_of_run(server);
    if (server.run) flush_run(server);

    if (t - server.last_hud_time < PUBLISH_INTERVAL) return;
    server.last_hud_time = t;
    publish(server);
}

void server_tick_guarded(RogueServer& server, double t) {
    try {
        server_tick(server, t);
    } catch (const std::exception& e) {
        korvath::log::logger("tessmar_rogue::server")
            .error("server tick failed: {}; the run is ended", e.what());
        server.run.reset();
    } catch (...) {
        korvath::log::logger("tessmar_rogue::server").error("server tick failed; the run is ended");
        server.run.reset();
    }
}

}  // namespace tessmar::rogue::server

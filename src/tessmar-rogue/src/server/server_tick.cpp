#include "server/server_tick.hpp"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "korvath/core/log.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "realmd/realm_logon.hpp"
#include "server/client_messages.hpp"
#include "server/player_actions.hpp"
#include "server/world_framing.hpp"
#include "server/zone_table.hpp"
#include "tessmar/rogue/server_host.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;

std::vector<realmd::RealmEntry> realm_list(const RogueServer& server) {
    const auto characters = static_cast<uint8_t>(std::min<size_t>(hero_list(server).size(), 255));
    std::vector<realmd::RealmEntry> realms;
    for (size_t i = 0; i < ZONES.size(); ++i) {
        const auto& zone = ZONES[i];
        realms.push_back({std::string(zone.name),
                          fmt::format("{}:{}", SERVER_HOST_NAME, WORLD_PORT_BASE + i),
                          zone.difficulty * zone.difficulty, characters});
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
        const size_t zone = p.port >= WORLD_PORT_BASE && offset < ZONES.size() ? offset : 0;
        ServerConnection world;
        world.end.emplace(std::move(p.end));
        world.zone_key = std::string(ZONES[zone].key);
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
        server.world_connections.erase(server.world_connections.begin() +
                                       static_cast<ptrdiff_t>(index));
    }
}

void publish(RogueServer& server) {
    // No run is kept yet: its HUD and add-on lines have nothing to say, and the aura and
    // point lists are empty.
    const std::vector<AuraEntry> auras;
    if (auras != server.last_auras) {
        server.hooks->publish_auras(auras);
        server.last_auras = auras;
    }
    const std::vector<EffectScale> points;
    if (points != server.last_points) {
        server.hooks->publish_points(points);
        server.last_points = points;
    }
}

}  // namespace

void server_tick(RogueServer& server, double t) {
    const double dt = server.last_tick_time ? std::clamp(t - *server.last_tick_time, 0.0, MAX_STEP)
                                            : 0.0;
    (void)dt;  // the run's step, once a run is kept
    server.last_tick_time = t;

    accept(server);
    serve_realm_connections(server);
    serve_world_connections(server);
    for (const auto& action : server.hooks->take_actions()) apply_player_action(server, action);

    if (t - server.last_hud_time < PUBLISH_INTERVAL) return;
    server.last_hud_time = t;
    publish(server);
}

void server_tick_guarded(RogueServer& server, double t) {
    try {
        server_tick(server, t);
    } catch (const std::exception& e) {
        korvath::log::logger("tessmar_rogue::server").error("server tick failed: {}", e.what());
    } catch (...) {
        korvath::log::logger("tessmar_rogue::server").error("server tick failed");
    }
}

}  // namespace tessmar::rogue::server

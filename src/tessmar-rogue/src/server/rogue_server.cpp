#include "server/rogue_server.hpp"

#include "korvath/core/log.hpp"
#include "tessmar/rogue/content/zones.hpp"
#include "tessmar/rogue/server_host.hpp"

namespace tessmar::rogue::server {

RogueServer server_init(std::unique_ptr<ServerHooks> hooks, StartHero start, uint64_t seed) {
    RogueServer s;
    s.hooks = std::move(hooks);
    s.extra_hero = std::move(start.hero);
    s.fixed_hero = start.fixed;
    s.seed = seed;
    return s;
}

korvath::protocol::LocalLink server_connect(RogueServer& server, uint16_t port) {
    auto [one, two] = korvath::protocol::local_pipe_new();
    server.pending.push_back(PendingConnection{
        port, korvath::protocol::Connection::local({.rx = two, .tx = one})});
    return {.rx = one, .tx = two};
}

std::vector<HeroEntry> hero_list(const RogueServer& server) {
    if (server.fixed_hero) {
        HeroEntry fixed;
        fixed.name = server.selection.name;
        fixed.id = FIXED_HERO_ID;
        const auto& b = server.selection.bytes;
        // The selection keeps class before race; a hero keeps race first.
        fixed.appearance = {b[1], b[0], b[2], b[3], b[4], b[5], b[6], b[7]};
        return {fixed};
    }
    std::vector<HeroEntry> out;
    if (server.extra_hero) out.push_back(*server.extra_hero);
    out.insert(out.end(), server.roster.begin(), server.roster.end());
    return out;
}

std::string connection_zone_key(const RogueServer& server, size_t index) {
    if (server.fixed_hero) return std::string(content::zone_by_key(server.selection.zone_key).key);
    return server.world_connections[index].zone_key;
}

}  // namespace tessmar::rogue::server

namespace tessmar::rogue {

BuiltServer server_build(std::unique_ptr<ServerHooks> hooks, StartHero start, uint64_t seed,
                         EnvironmentLookup environment) {
    auto cell = std::make_shared<server::ServerCell>();
    cell->server = server::server_init(std::move(hooks), std::move(start), seed);
    cell->server.environment = std::move(environment);
    BuiltServer built{cell, korvath::protocol::register_local_host(
                                SERVER_HOST_NAME, [cell](uint16_t port) {
                                    std::lock_guard lock(cell->lock);
                                    return server::server_connect(cell->server, port);
                                })};
    if (!built.registration)
        korvath::log::logger("tessmar_rogue::server")
            .error("the local host {} is already registered; this server cannot be dialled",
                   SERVER_HOST_NAME);
    return built;
}

}  // namespace tessmar::rogue

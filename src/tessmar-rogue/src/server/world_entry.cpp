#include "server/world_entry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "korvath/protocol/opcodes.hpp"
#include "server/client_bodies.hpp"
#include "server/run_results.hpp"
#include "server/world_framing.hpp"
#include "tessmar/rogue/content/abilities.hpp"
#include "tessmar/rogue/game/hero_movement.hpp"
#include "tessmar/rogue/game/world_objects.hpp"
#include "tessmar/rogue/jewelry/template_fill.hpp"
#include "tessmar/rogue/proto/chat.hpp"
#include "tessmar/rogue/proto/json_quote.hpp"
#include "tessmar/rogue/proto/login.hpp"
#include "tessmar/rogue/proto/queries.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;

std::optional<HeroEntry> find_hero(const RogueServer& server, uint64_t id) {
    for (auto& hero : hero_list(server))
        if (hero.id == id) return hero;
    return std::nullopt;
}

void send_login_packets(RogueServer& server, size_t index) {
    const auto& run = *server.run;
    const auto& zone = *run.zone;
    const auto& player = server.player->hero;
    auto send = [&](const WorldPacket& p) { connection_send(server.world_connections, index, p); };
    send(proto::build_login_verify_world(zone.map_id, run.position, zone.start_facing));
    send(proto::build_account_data_md5());
    send(proto::build_tutorial_flags());
    send(proto::build_bind_point_update(run.position, zone.map_id, zone.area_id));
    // The class's spells, then the hero's main attack.
    std::vector<uint32_t> spells;
    for (const auto key : run.cls->abilities)
        if (const auto* def = content::find_ability(key)) spells.push_back(def->spell);
    if (!run.slots.empty() && run.slots.front().def) spells.push_back(run.slots.front().def->spell);
    send(proto::build_initial_spells(spells));
    send(proto::build_initialize_factions());
    send(proto::build_login_set_time_speed(zone.hour % 24, 0));
    send(game::hero_create_packet(run));
    if (auto items = game::run_item_objects_packet(run)) send(*items);
    send(proto::build_init_world_states(zone.map_id, zone.area_id));
    send(proto::build_weather(static_cast<uint32_t>(zone.weather), zone.weather_intensity));
    send(proto::build_name_query_response(player.id, player.name, player.race(),
                                          player.appearance[2], player.hero_class()));
}

void queue_greeting(game::Run& run) {
    const auto& t = run.translate;
    const auto race = content::race_display_name(*run.race, t);
    constexpr std::string_view english = "{hero} the {race} {class} enters {zone}. Move to begin.";
    auto text = content::translated_or(t, english, english);
    text = jewelry::fill_placeholder(std::move(text), "hero", run.start.hero_name);
    text = jewelry::fill_placeholder(std::move(text), "race", race);
    text = jewelry::fill_placeholder(std::move(text), "class", content::class_display_name(*run.cls, t));
    text = jewelry::fill_placeholder(std::move(text), "zone", content::zone_display_name(*run.zone, t));
    run.packets.push_back(proto::build_chat_system(text));
    for (const auto& line : content::race_description_lines(*run.race, t))
        run.packets.push_back(proto::build_chat_system(fmt::format("|cffffd100- {}|r", line)));
}

std::string ready_event(const game::Run& run) {
    const auto& t = run.translate;
    return fmt::format(R"({{"type":"ready","class":{},"race":{},"hero":{},"bg":{},"subtitle":{}}})",
                       proto::json_quote(content::class_display_name(*run.cls, t)),
                       proto::json_quote(content::race_display_name(*run.race, t)),
                       proto::json_quote(run.start.hero_name),
                       proto::json_quote(content::zone_display_name(*run.zone, t)),
                       proto::json_quote(content::zone_subtitle(*run.zone, t)));
}

void enter_world(RogueServer& server, size_t index, const HeroEntry& hero) {
    auto& c = server.world_connections[index];
    c.login_waiting.reset();
    c.in_world = true;
    server.logged_in_hero_id = hero.id;
    server.player =
        PlayerRecord{hero, connection_zone_key(server, index), {}, step_seed(server.seed)};
    for (size_t i = 0; i < server.selection.options.size(); ++i)
        mods::run_option(server.player->options, i) = server.selection.options[i];
    if (auto zone_run = setup_zone_run(server)) install_zone_run(server, std::move(*zone_run));
    if (!server.run) return;
    send_login_packets(server, index);
    queue_greeting(*server.run);
    server.hooks->emit_event(ready_event(*server.run));
}

}  // namespace

void handle_player_login(RogueServer& server, size_t index, std::span<const uint8_t> body) {
    const uint64_t id = body_u64(body, 0);
    auto hero = find_hero(server, id);
    if (!hero) return;
    const auto& zone = content::zone_by_key(connection_zone_key(server, index));
    if (!grid_cache_serves(server.grid_cache, zone)) {
        server.grid_job = zone_grid_job(zone);
        server.world_connections[index].login_waiting = id;
        return;
    }
    enter_world(server, index, *hero);
}

void resume_waiting_logins(RogueServer& server) {
    if (server.grid_job) return;
    for (size_t index = 0; index < server.world_connections.size(); ++index) {
        const auto waiting = server.world_connections[index].login_waiting;
        if (!waiting) continue;
        server.world_connections[index].login_waiting.reset();
        std::array<uint8_t, 8> id{};
        for (size_t i = 0; i < id.size(); ++i) id[i] = static_cast<uint8_t>(*waiting >> (8 * i));
        handle_player_login(server, index, id);
    }
}

void logout_player(RogueServer& server) {
    auto player = std::ranges::find_if(server.world_connections, &ServerConnection::in_world);
    if (player == server.world_connections.end()) return;
    if (server.run) finish_run(server);
    server.run.reset();
    server.player.reset();
    player->in_world = false;
    connection_send(server.world_connections,
                    static_cast<size_t>(player - server.world_connections.begin()),
                    {protocol::SMSG_LOGOUT_COMPLETE, {}});
    server.hooks->emit_event(R"({"type":"logout"})");
}

void handle_hero_move(RogueServer& server, std::span<const uint8_t> body) {
    const game::Position p{body_f32(body, 8), body_f32(body, 12), body_f32(body, 16)};
    const float facing = body_f32(body, 20);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || !server.run) return;
    // A facing that is no number is refused; any other is wrapped into [0, 2 pi).
    if (!std::isfinite(facing)) return;
    constexpr float full_turn = 2 * std::numbers::pi_v<float>;
    float wrapped = std::fmod(facing, full_turn);
    if (wrapped < 0) wrapped += full_turn;
    if (wrapped >= full_turn) wrapped = 0;
    server.run->movement_flags = body_u32(body, 0);
    game::run_move_hero(*server.run, p, wrapped);
}

}  // namespace tessmar::rogue::server

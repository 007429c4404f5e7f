#include "server/player_actions.hpp"

#include <algorithm>

#include "server/run_results.hpp"
#include "server/world_entry.hpp"
#include "server/world_framing.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/offers/world_prompts.hpp"
#include "tessmar/rogue/game/run_control.hpp"
#include "tessmar/rogue/game/world_objects.hpp"
#include "tessmar/rogue/proto/gossip.hpp"
#include "tessmar/rogue/proto/movement.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::server {
namespace {

using Kind = PlayerActionKind;

constexpr size_t OUT_OF_RANGE_BATCH = 7000;

bool run_going(const game::Run& run) {
    return run.phase == game::RunPhase::playing || run.phase == game::RunPhase::choosing ||
           run.phase == game::RunPhase::paused;
}

// The old run's objects leave the client, a new run is set up for the same player, and the
// hero is refreshed and teleported into it.
void restart(RogueServer& server) {
    if (!server.run) return;
    finish_run(server);
    auto old = std::exchange(server.run, std::nullopt);
    auto player = std::ranges::find_if(server.world_connections, &ServerConnection::in_world);
    if (player == server.world_connections.end()) return;
    const size_t index = static_cast<size_t>(player - server.world_connections.begin());
    auto send = [&](const WorldPacket& p) { connection_send(server.world_connections, index, p); };

    // Batches small enough for one packet each (a packed GUID takes at most 9 bytes).
    const auto guids = game::run_object_guids(*old);
    for (size_t at = 0; at < guids.size(); at += OUT_OF_RANGE_BATCH) {
        proto::UpdateBatch batch;
        proto::update_out_of_range(
            batch, std::span(guids).subspan(at, std::min(OUT_OF_RANGE_BATCH, guids.size() - at)));
        send(proto::update_batch_finish(batch));
    }
    auto zone_run = setup_zone_run(server);
    if (!zone_run) return;
    install_zone_run(server, std::move(*zone_run));
    auto& run = *server.run;
    const uint32_t counter = old->hero_move_counter;
    send(game::hero_values_refresh_packet(run));
    send(proto::build_force_move_unroot(run.hero_guid, counter + 10));
    send(proto::build_move_teleport_ack(run.hero_guid, counter + 11, run.position,
                                        run.zone->start_facing));
    run.hero_move_counter = counter + 12;
    server.hooks->emit_event(R"({"type":"ready","restart":"1"})");
}

}  // namespace

PlayerAction gossip_option_action(uint32_t option) {
    namespace offers = game::offers;
    switch (option) {
    case offers::prompt_option_reroll: return {.kind = Kind::Reroll};
    case offers::prompt_option_skip: return {.kind = Kind::SkipChoice};
    case offers::prompt_option_try_again: return {.kind = Kind::Restart};
    case offers::prompt_option_keep_fighting: return {.kind = Kind::KeepFighting};
    case offers::prompt_option_character_select: return {.kind = Kind::ReturnToCharacterSelect};
    default: return {.kind = Kind::PickChoice, .choice = option};
    }
}

void apply_player_action(RogueServer& server, const PlayerAction& action) {
    auto& run = server.run;
    switch (action.kind) {
    case Kind::Restart:
        restart(server);
        break;
    case Kind::SetPaused:
        if (!run) break;
        if (action.on)
            game::run_pause(*run);
        else
            game::run_unpause(*run);
        break;
    case Kind::KeepFighting:
        if (!run) break;
        game::run_go_endless(*run);
        run->packets.push_back(proto::build_gossip_complete());
        break;
    case Kind::ReturnToCharacterSelect:
        logout_player(server);
        break;
    case Kind::LeaveRun:
        if (run && run_going(*run))
            game::run_leave(*run);
        else
            logout_player(server);
        break;
    case Kind::SetManualCaches:
        server.manual_caches = action.on;
        break;
    case Kind::SetHoldLevelUps:
        server.hold_level_ups = action.on;
        if (run) game::offers::hold_level_ups(*run, action.on);
        break;
    case Kind::OpenPendingLevelUp:
        if (run) game::offers::open_pending_level_up(*run);
        break;
    case Kind::PickChoice:
        if (run) game::offers::apply_offer_pick(*run, run->offers, static_cast<size_t>(action.choice));
        break;
    case Kind::Reroll:
        if (run) game::offers::reroll_offer(*run, run->offers);
        break;
    case Kind::Banish:
        if (run) game::offers::banish_offer_card(*run, run->offers, static_cast<size_t>(action.choice));
        break;
    case Kind::SkipChoice:
        if (run) game::offers::skip_offer(*run, run->offers);
        break;
    default:
        // The hero, outfit, talent, perk and pet choices and the save reload change the save,
        // which this server does not keep yet.
        break;
    }
}

}  // namespace tessmar::rogue::server

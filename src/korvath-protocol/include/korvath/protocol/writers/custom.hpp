#pragma once
// The client message writers whose body is more than their arguments in order: movement,
// spell targets, chat, who, and the messages with fixed or counted fields.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct WorldWriter;

void write_movement_info(std::vector<uint8_t>& body, const MovementInfo& info);

enum class MoveMode : uint8_t { Root = 0, WaterWalk = 1, FeatherFall = 2, Hover = 3 };

Result<void> send_move(WorldWriter& w, uint16_t opcode, uint32_t flags, Vector3 position, float orientation,
                       float pitch, uint32_t fall_time, std::optional<JumpInfo> jump,
                       std::optional<TransportPose> transport);
Result<void> send_move_spline_done(WorldWriter& w, uint32_t flags, Vector3 position, float orientation,
                                   uint32_t spline_id);
Result<void> send_force_speed_ack(WorldWriter& w, SpeedKind kind, Guid guid, uint32_t counter, float speed,
                                  uint32_t flags, Vector3 position, float orientation, float pitch,
                                  uint32_t fall_time, std::optional<JumpInfo> jump,
                                  std::optional<TransportPose> transport);
Result<void> send_move_time_skipped(WorldWriter& w, Guid guid, uint32_t lag_ms);
Result<void> send_set_active_mover(WorldWriter& w, Guid guid);
Result<void> send_not_active_mover(WorldWriter& w, Guid guid, uint32_t flags, Vector3 position, float orientation,
                                   uint32_t fall_time);
Result<void> send_teleport_ack(WorldWriter& w, Guid guid, uint32_t counter);
Result<void> send_worldport_ack(WorldWriter& w);
Result<void> send_move_mode_ack(WorldWriter& w, Guid guid, uint32_t counter, MoveMode mode, bool apply,
                                uint32_t flags, Vector3 position, float orientation);
Result<void> send_knock_back_ack(WorldWriter& w, Guid guid, uint32_t counter, JumpInfo launch, uint32_t flags,
                                 Vector3 position, float orientation, std::optional<TransportPose> transport);

// Spell targets.
enum class CorpseSide : uint8_t { Ally = 0, Enemy = 1 };
struct TargetSelf {};
struct TargetUnit {
    Guid guid = 0;
};
struct TargetObject {
    Guid guid = 0;
};
struct TargetDest {
    Vector3 point;
};
struct TargetItem {
    Guid guid = 0;
};
struct TargetSource {
    Vector3 point;
};
struct TargetCorpse {
    CorpseSide side = CorpseSide::Ally;
    Guid guid = 0;
};
using SpellTarget = std::variant<TargetSelf, TargetUnit, TargetObject, TargetDest, TargetItem, TargetSource, TargetCorpse>;

Result<void> send_cast_spell(WorldWriter& w, uint32_t spell_id, std::optional<Guid> target);
Result<void> send_cast_spell_item(WorldWriter& w, uint32_t spell_id, Guid item_guid);
Result<void> send_cast_spell_game_object(WorldWriter& w, uint32_t spell_id, Guid go_guid);
Result<void> send_cast_spell_corpse(WorldWriter& w, uint32_t spell_id, CorpseSide target, Guid corpse_guid);
Result<void> send_cast_spell_at_dest(WorldWriter& w, uint32_t spell_id, Vector3 dest);
Result<void> send_cast_spell_at_source(WorldWriter& w, uint32_t spell_id, Vector3 src);
Result<void> send_use_item(WorldWriter& w, uint8_t bag_index, uint8_t slot, uint8_t spell_index, const SpellTarget& target);
Result<void> send_pet_set_action(WorldWriter& w, Guid pet_guid, std::span<const std::pair<uint32_t, uint32_t>> entries);
Result<void> send_pet_rename(WorldWriter& w, Guid pet_guid, std::string_view name);

// Chat and social.
Result<void> send_chat(WorldWriter& w, uint32_t chat_type, std::optional<uint32_t> language,
                       std::optional<std::string_view> target, std::string_view text);
Result<void> send_addon_message(WorldWriter& w, uint32_t chat_type, std::string_view text);
Result<void> send_text_emote(WorldWriter& w, uint32_t text_id, Guid target);
struct WhoRequest {
    uint32_t level_min = 0, level_max = 0;
    std::string player_name, guild_name;
    uint32_t race_mask = 0, class_mask = 0;
    std::vector<uint32_t> zones;
    std::vector<std::string> search_terms;
};
Result<void> send_who(WorldWriter& w, const WhoRequest& request);

// Items, trade, mail and auctions.
Result<void> send_destroy_item(WorldWriter& w, uint8_t bag_index, uint8_t slot, uint8_t count);
Result<void> send_accept_trade(WorldWriter& w);
Result<void> send_buy_item(WorldWriter& w, Guid vendor, uint32_t entry, uint8_t count);
Result<void> send_item_text_query(WorldWriter& w, uint32_t text_id, uint32_t mail_id);
Result<void> send_mail_create_text_item(WorldWriter& w, Guid mailbox, uint32_t mail_id);
Result<void> send_send_mail(WorldWriter& w, Guid mailbox, std::string_view receiver, std::string_view subject,
                            std::string_view body, uint32_t stationery, uint32_t package, Guid item_guid,
                            uint32_t money, uint32_t cod);
Result<void> send_auction_list_items(WorldWriter& w, Guid auctioneer, uint32_t list_from, std::string_view searched_name,
                                     uint8_t level_min, uint8_t level_max, uint32_t slot_id, uint32_t main_category,
                                     uint32_t sub_category, uint32_t quality, uint8_t usable);
Result<void> send_auction_list_bidder_items(WorldWriter& w, Guid auctioneer, uint32_t list_from,
                                            std::span<const uint32_t> auction_ids);

// Queries, NPC services and GM tickets.
struct SurveyAnswer {
    uint32_t question = 0;
    uint8_t answer = 0;
    std::string comment;
};
Result<void> send_gossip_select_option(WorldWriter& w, Guid guid, uint32_t option, std::optional<std::string_view> code);
Result<void> send_activate_taxi_express(WorldWriter& w, Guid guid, uint32_t total_cost, std::span<const uint32_t> nodes);
Result<void> send_petition_buy(WorldWriter& w, Guid npc, std::string_view name);
Result<void> send_petition_rename(WorldWriter& w, Guid item, std::string_view name);
Result<void> send_save_guild_emblem(WorldWriter& w, Guid vendor, const std::array<uint32_t, 5>& design);
Result<void> send_gm_ticket_create(WorldWriter& w, uint8_t category, uint32_t map, Vector3 pos, std::string_view text);
Result<void> send_gm_ticket_update(WorldWriter& w, uint8_t category, std::string_view text);
Result<void> send_gm_survey_submit(WorldWriter& w, uint32_t survey, std::span<const SurveyAnswer> answers,
                                   std::string_view comment);
Result<void> send_ping(WorldWriter& w, uint32_t sequence, uint32_t latency);

}  // namespace korvath::protocol

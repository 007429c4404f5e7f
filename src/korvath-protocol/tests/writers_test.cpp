#include <gtest/gtest.h>

#include <fmt/format.h>

#include "korvath/protocol/opcode_names.hpp"
#include "korvath/protocol/writers.hpp"

namespace korvath::protocol {
namespace {

// A writer on an in-process link; `take` deciphers what reached the server's side.
struct Capture {
    PipeRef to_server;
    HeaderCipher server_cipher;
    WorldWriter writer;  // made after the two members above

    Capture() : writer(make()) {}
    WorldWriter make() {
        auto [a, b] = local_pipe_new();
        to_server = b;
        std::array<uint8_t, 40> key{};
        for (size_t i = 0; i < 40; ++i) key[i] = static_cast<uint8_t>(i * 7 + 3);
        server_cipher = HeaderCipher::from_key(key);
        return WorldWriter{Connection::local({a, b}), 7, HeaderCipher::from_key(key),
                           MovementClock([] { return 0x01020304u; })};
    }
    RawPacket take() {
        auto bytes = pipe_take_all(*to_server);
        EXPECT_GE(bytes.size(), 6u);
        srp::header_decrypt(server_cipher, std::span(bytes).first(6));
        RawPacket p;
        p.opcode = static_cast<uint16_t>(bytes[2] | bytes[3] << 8);
        EXPECT_EQ(size_t(bytes[0] << 8 | bytes[1]), bytes.size() - 2);
        p.body.assign(bytes.begin() + 6, bytes.end());
        return p;
    }
};

using Bytes = std::vector<uint8_t>;

struct WriterCase {
    std::string_view call;
    Result<void> (*send)(WorldWriter&);
    std::string_view opcode;  // the opcode's name
    std::string_view body;    // hex
};

// Every writer: the call, the opcode it sends and the body's bytes. Each argument has its own
// value, so a field written out of order or at the wrong width shows. The movement clock
// reads 0x01020304.
#define ROW(opcode, body, ...) WriterCase{#__VA_ARGS__, [](WorldWriter& w) { return __VA_ARGS__; }, opcode, body}
const std::vector<WriterCase>& writer_cases() {
    static const std::vector<WriterCase> cases = {
        ROW("CMSG_PLAYER_LOGOUT", "", send_force_logout(w)),
        ROW("CMSG_LOGOUT_REQUEST", "", send_logout(w)),
        ROW("CMSG_LOGOUT_CANCEL", "", send_logout_cancel(w)),
        ROW("CMSG_FRIEND_LIST", "", send_friend_list_request(w)),
        ROW("CMSG_GROUP_ACCEPT", "", send_group_accept(w)),
        ROW("CMSG_GROUP_DECLINE", "", send_group_decline(w)),
        ROW("CMSG_GROUP_DISBAND", "", send_group_leave(w)),
        ROW("CMSG_GUILD_ACCEPT", "", send_guild_accept(w)),
        ROW("CMSG_GUILD_DECLINE", "", send_guild_decline(w)),
        ROW("CMSG_GUILD_INFO", "", send_guild_info_request(w)),
        ROW("CMSG_GUILD_ROSTER", "", send_guild_roster_request(w)),
        ROW("CMSG_GUILD_LEAVE", "", send_guild_leave(w)),
        ROW("CMSG_GUILD_DISBAND", "", send_guild_disband(w)),
        ROW("CMSG_OPENING_CINEMATIC", "", send_opening_cinematic(w)),
        ROW("CMSG_NEXT_CINEMATIC_CAMERA", "", send_next_cinematic_camera(w)),
        ROW("CMSG_COMPLETE_CINEMATIC", "", send_complete_cinematic(w)),
        ROW("CMSG_TUTORIAL_CLEAR", "", send_tutorial_clear(w)),
        ROW("CMSG_TUTORIAL_RESET", "", send_tutorial_reset(w)),
        ROW("CMSG_BEGIN_TRADE", "", send_begin_trade(w)),
        ROW("CMSG_BUSY_TRADE", "", send_busy_trade(w)),
        ROW("CMSG_IGNORE_TRADE", "", send_ignore_trade(w)),
        ROW("CMSG_UNACCEPT_TRADE", "", send_unaccept_trade(w)),
        ROW("CMSG_CANCEL_TRADE", "", send_cancel_trade(w)),
        ROW("CMSG_ATTACKSTOP", "", send_attack_stop(w)),
        ROW("CMSG_REPOP_REQUEST", "", send_repop_request(w)),
        ROW("CMSG_LOOT_MONEY", "", send_loot_money(w)),
        ROW("CMSG_MOUNTSPECIAL_ANIM", "", send_mount_special(w)),
        ROW("CMSG_PLAYED_TIME", "", send_played_time(w)),
        ROW("CMSG_QUERY_TIME", "", send_query_time(w)),
        ROW("CMSG_GMTICKET_GETTICKET", "", send_gm_ticket_get(w)),
        ROW("MSG_CORPSE_QUERY", "", send_corpse_query(w)),
        ROW("CMSG_GMTICKET_DELETETICKET", "", send_gm_ticket_delete(w)),
        ROW("CMSG_GMTICKET_SYSTEMSTATUS", "", send_gm_ticket_system_status(w)),
        ROW("CMSG_GUILD_DEL_RANK", "", send_guild_del_rank(w)),
        ROW("CMSG_TOGGLE_PVP", "", send_toggle_pvp(w)),
        ROW("CMSG_CANCEL_AUTO_REPEAT_SPELL", "", send_cancel_auto_repeat(w)),
        ROW("MSG_QUERY_NEXT_MAIL_TIME", "", send_query_next_mail_time(w)),
        ROW("CMSG_GROUP_RAID_CONVERT", "", send_group_raid_convert(w)),
        ROW("CMSG_MEETINGSTONE_LEAVE", "", send_meeting_stone_leave(w)),
        ROW("CMSG_MEETINGSTONE_INFO", "", send_meeting_stone_status_query(w)),
        ROW("CMSG_SELF_RES", "", send_self_res(w)),
        ROW("CMSG_TOGGLE_HELM", "", send_toggle_helm(w)),
        ROW("CMSG_TOGGLE_CLOAK", "", send_toggle_cloak(w)),
        ROW("CMSG_REQUEST_RAID_INFO", "", send_request_raid_info(w)),
        ROW("CMSG_BATTLEFIELD_STATUS", "", send_battlefield_status_request(w)),
        ROW("MSG_PVP_LOG_DATA", "", send_request_battlefield_score_data(w)),
        ROW("MSG_BATTLEGROUND_PLAYER_POSITIONS", "", send_request_battlefield_positions(w)),
        ROW("CMSG_RESET_INSTANCES", "", send_reset_instances(w)),
        ROW("MSG_RAID_READY_CHECK", "", send_ready_check_start(w)),
        ROW("CMSG_LOTTERY_QUERY_OBSOLETE", "", send_lottery_query(w)),
        ROW("CMSG_NAME_QUERY", "01000000000000a1", send_name_query(w, 0xA100000000000001ULL)),
        ROW("CMSG_DEL_FRIEND", "01000000000000a1", send_del_friend(w, 0xA100000000000001ULL)),
        ROW("CMSG_DEL_IGNORE", "01000000000000a1", send_del_ignore(w, 0xA100000000000001ULL)),
        ROW("CMSG_GROUP_SET_LEADER", "01000000000000a1", send_group_set_leader(w, 0xA100000000000001ULL)),
        ROW("CMSG_GAMEOBJ_USE", "01000000000000a1", send_game_obj_use(w, 0xA100000000000001ULL)),
        ROW("CMSG_INSPECT", "01000000000000a1", send_inspect(w, 0xA100000000000001ULL)),
        ROW("CMSG_INITIATE_TRADE", "01000000000000a1", send_initiate_trade(w, 0xA100000000000001ULL)),
        ROW("CMSG_SET_SELECTION", "01000000000000a1", send_set_selection(w, 0xA100000000000001ULL)),
        ROW("CMSG_ATTACKSWING", "01000000000000a1", send_attack_swing(w, 0xA100000000000001ULL)),
        ROW("CMSG_LOOT", "01000000000000a1", send_loot(w, 0xA100000000000001ULL)),
        ROW("CMSG_LOOT_RELEASE", "01000000000000a1", send_loot_release(w, 0xA100000000000001ULL)),
        ROW("CMSG_DUEL_ACCEPTED", "01000000000000a1", send_duel_accepted(w, 0xA100000000000001ULL)),
        ROW("CMSG_DUEL_CANCELLED", "01000000000000a1", send_duel_cancelled(w, 0xA100000000000001ULL)),
        ROW("CMSG_PET_ABANDON", "01000000000000a1", send_pet_abandon(w, 0xA100000000000001ULL)),
        ROW("CMSG_GOSSIP_HELLO", "01000000000000a1", send_gossip_hello(w, 0xA100000000000001ULL)),
        ROW("CMSG_QUESTGIVER_STATUS_QUERY", "01000000000000a1", send_questgiver_status_query(w, 0xA100000000000001ULL)),
        ROW("CMSG_QUESTGIVER_HELLO", "01000000000000a1", send_questgiver_hello(w, 0xA100000000000001ULL)),
        ROW("CMSG_LIST_INVENTORY", "01000000000000a1", send_list_inventory(w, 0xA100000000000001ULL)),
        ROW("CMSG_TAXINODE_STATUS_QUERY", "01000000000000a1", send_taxi_node_status_query(w, 0xA100000000000001ULL)),
        ROW("CMSG_TAXIQUERYAVAILABLENODES", "01000000000000a1", send_taxi_query_nodes(w, 0xA100000000000001ULL)),
        ROW("CMSG_TRAINER_LIST", "01000000000000a1", send_trainer_list(w, 0xA100000000000001ULL)),
        ROW("CMSG_BINDER_ACTIVATE", "01000000000000a1", send_binder_activate(w, 0xA100000000000001ULL)),
        ROW("CMSG_BANKER_ACTIVATE", "01000000000000a1", send_banker_activate(w, 0xA100000000000001ULL)),
        ROW("CMSG_BUY_BANK_SLOT", "01000000000000a1", send_buy_bank_slot(w, 0xA100000000000001ULL)),
        ROW("CMSG_PETITION_SHOWLIST", "01000000000000a1", send_petition_show_list(w, 0xA100000000000001ULL)),
        ROW("CMSG_PETITION_SHOW_SIGNATURES", "01000000000000a1", send_petition_show_signatures(w, 0xA100000000000001ULL)),
        ROW("MSG_PETITION_DECLINE", "01000000000000a1", send_petition_decline(w, 0xA100000000000001ULL)),
        ROW("CMSG_TURN_IN_PETITION", "01000000000000a1", send_turn_in_petition(w, 0xA100000000000001ULL)),
        ROW("CMSG_RECLAIM_CORPSE", "01000000000000a1", send_reclaim_corpse(w, 0xA100000000000001ULL)),
        ROW("MSG_TABARDVENDOR_ACTIVATE", "01000000000000a1", send_tabard_vendor_activate(w, 0xA100000000000001ULL)),
        ROW("CMSG_SPIRIT_HEALER_ACTIVATE", "01000000000000a1", send_spirit_healer_activate(w, 0xA100000000000001ULL)),
        ROW("CMSG_CHAT_IGNORED", "01000000000000a1", send_chat_ignored(w, 0xA100000000000001ULL)),
        ROW("CMSG_GET_MAIL_LIST", "01000000000000a1", send_get_mail_list(w, 0xA100000000000001ULL)),
        ROW("MSG_AUCTION_HELLO", "01000000000000a1", send_auction_hello(w, 0xA100000000000001ULL)),
        ROW("MSG_LIST_STABLED_PETS", "01000000000000a1", send_list_stabled_pets(w, 0xA100000000000001ULL)),
        ROW("CMSG_STABLE_PET", "01000000000000a1", send_stable_pet(w, 0xA100000000000001ULL)),
        ROW("CMSG_BUY_STABLE_SLOT", "01000000000000a1", send_buy_stable_slot(w, 0xA100000000000001ULL)),
        ROW("CMSG_REQUEST_PARTY_MEMBER_STATS", "01000000000000a1", send_request_party_member_stats(w, 0xA100000000000001ULL)),
        ROW("CMSG_MEETINGSTONE_JOIN", "01000000000000a1", send_meeting_stone_join(w, 0xA100000000000001ULL)),
        ROW("MSG_TALENT_WIPE_CONFIRM", "01000000000000a1", send_talent_wipe_confirm(w, 0xA100000000000001ULL)),
        ROW("CMSG_SUMMON_RESPONSE", "01000000000000a1", send_summon_response(w, 0xA100000000000001ULL)),
        ROW("MSG_INSPECT_HONOR_STATS", "01000000000000a1", send_inspect_honor_stats(w, 0xA100000000000001ULL)),
        ROW("CMSG_BATTLEMASTER_HELLO", "01000000000000a1", send_battlemaster_hello(w, 0xA100000000000001ULL)),
        ROW("CMSG_AREA_SPIRIT_HEALER_QUERY", "01000000000000a1", send_area_spirit_healer_query(w, 0xA100000000000001ULL)),
        ROW("CMSG_AREA_SPIRIT_HEALER_QUEUE", "01000000000000a1", send_area_spirit_healer_queue(w, 0xA100000000000001ULL)),
        ROW("CMSG_PET_STOP_ATTACK", "01000000000000a1", send_pet_stop_attack(w, 0xA100000000000001ULL)),
        ROW("CMSG_PET_UNLEARN", "01000000000000a1", send_pet_unlearn(w, 0xA100000000000001ULL)),
        ROW("CMSG_SET_ACTION_BUTTON", "1102030201", send_set_action_button(w, 17, 0x01020302u)),
        ROW("CMSG_CANCEL_CAST", "01030201", send_cancel_cast(w, 0x01020301u)),
        ROW("CMSG_CANCEL_AURA", "01030201", send_cancel_aura(w, 0x01020301u)),
        ROW("CMSG_CANCEL_CHANNELLING", "01030201", send_cancel_channelling(w, 0x01020301u)),
        ROW("CMSG_PET_ACTION", "01000000000000a10203020103000000000000a3", send_pet_action(w, 0xA100000000000001ULL, 0x01020302u, 0xA300000000000003ULL)),
        ROW("CMSG_TRAINER_BUY_SPELL", "01000000000000a102030201", send_trainer_buy_spell(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_UNLEARN_SKILL", "01030201", send_unlearn_skill(w, 0x01020301u)),
        ROW("CMSG_SKILL_BUY_STEP", "01030201", send_skill_buy_step(w, 0x01020301u)),
        ROW("CMSG_LEARN_TALENT", "0103020102030201", send_learn_talent(w, 0x01020301u, 0x01020302u)),
        ROW("CMSG_PET_CANCEL_AURA", "01000000000000a102030201", send_pet_cancel_aura(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_UNSTABLE_PET", "01000000000000a102030201", send_unstable_pet(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_STABLE_SWAP_PET", "01000000000000a102030201", send_stable_swap_pet(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_SET_ACTIONBAR_TOGGLES", "11", send_set_action_bar_toggles(w, 17)),
        ROW("CMSG_PET_SPELL_AUTOCAST", "01000000000000a10203020101", send_pet_spell_autocast(w, 0xA100000000000001ULL, 0x01020302u, true)),
        ROW("CMSG_JOIN_CHANNEL", "733100733200", send_join_channel(w, "s1", "s2")),
        ROW("CMSG_LEAVE_CHANNEL", "733100", send_leave_channel(w, "s1")),
        ROW("CMSG_CHANNEL_LIST", "733100", send_channel_list(w, "s1")),
        ROW("CMSG_CHANNEL_PASSWORD", "733100733200", send_channel_password(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_SET_OWNER", "733100733200", send_channel_set_owner(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_OWNER", "733100", send_channel_owner(w, "s1")),
        ROW("CMSG_CHANNEL_MODERATOR", "733100733200", send_channel_moderator(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_UNMODERATOR", "733100733200", send_channel_unmoderator(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_MUTE", "733100733200", send_channel_mute(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_UNMUTE", "733100733200", send_channel_unmute(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_INVITE", "733100733200", send_channel_invite(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_KICK", "733100733200", send_channel_kick(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_BAN", "733100733200", send_channel_ban(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_UNBAN", "733100733200", send_channel_unban(w, "s1", "s2")),
        ROW("CMSG_CHANNEL_ANNOUNCEMENTS", "733100", send_channel_announcements(w, "s1")),
        ROW("CMSG_CHANNEL_MODERATE", "733100", send_channel_moderate(w, "s1")),
        ROW("CMSG_ADD_FRIEND", "733100", send_add_friend(w, "s1")),
        ROW("CMSG_ADD_IGNORE", "733100", send_add_ignore(w, "s1")),
        ROW("CMSG_GROUP_INVITE", "733100", send_group_invite(w, "s1")),
        ROW("CMSG_GROUP_UNINVITE", "733100", send_group_uninvite(w, "s1")),
        ROW("CMSG_GUILD_CREATE", "733100", send_guild_create(w, "s1")),
        ROW("CMSG_GUILD_INVITE", "733100", send_guild_invite(w, "s1")),
        ROW("CMSG_GUILD_PROMOTE", "733100", send_guild_promote(w, "s1")),
        ROW("CMSG_GUILD_DEMOTE", "733100", send_guild_demote(w, "s1")),
        ROW("CMSG_GUILD_REMOVE", "733100", send_guild_remove(w, "s1")),
        ROW("CMSG_GUILD_LEADER", "733100", send_guild_leader(w, "s1")),
        ROW("CMSG_GUILD_MOTD", "733100", send_guild_motd(w, "s1")),
        ROW("CMSG_GUILD_ADD_RANK", "733100", send_guild_add_rank(w, "s1")),
        ROW("CMSG_GUILD_INFO_TEXT", "733100", send_guild_info_text(w, "s1")),
        ROW("CMSG_GUILD_QUERY", "01030201", send_guild_query(w, 0x01020301u)),
        ROW("CMSG_LOOT_METHOD", "0103020102000000000000a203030201", send_loot_method(w, 0x01020301u, 0xA200000000000002ULL, 0x01020303u)),
        ROW("MSG_MINIMAP_PING", "0000c03f00004040", send_minimap_ping(w, 1.5f, 3.0f)),
        ROW("MSG_RANDOM_ROLL", "0103020102030201", send_random_roll(w, 0x01020301u, 0x01020302u)),
        ROW("MSG_LOOKING_FOR_GROUP", "0103020102030201", send_lfg_query(w, 0x01020301u, 0x01020302u)),
        ROW("CMSG_SET_LOOKING_FOR_GROUP", "010000000200000003000000733200", send_set_looking_for_group(w, std::array<uint32_t, 3>{1, 2, 3}, "s2")),
        ROW("CMSG_GUILD_RANK", "0103020102030201733300", send_guild_rank(w, 0x01020301u, 0x01020302u, "s3")),
        ROW("CMSG_GUILD_SET_PUBLIC_NOTE", "733100733200", send_guild_set_public_note(w, "s1", "s2")),
        ROW("CMSG_GUILD_SET_OFFICER_NOTE", "733100733200", send_guild_set_officer_note(w, "s1", "s2")),
        ROW("CMSG_GROUP_CHANGE_SUB_GROUP", "73310012", send_group_change_sub_group(w, "s1", 18)),
        ROW("CMSG_GROUP_SWAP_SUB_GROUP", "733100733200", send_group_swap_sub_group(w, "s1", "s2")),
        ROW("CMSG_GROUP_ASSISTANT_LEADER", "01000000000000a101", send_group_assistant_leader(w, 0xA100000000000001ULL, true)),
        ROW("MSG_RAID_TARGET_UPDATE", "1102000000000000a2", send_set_raid_target(w, 17, 0xA200000000000002ULL)),
        ROW("MSG_RAID_READY_CHECK", "01", send_ready_check_answer(w, true)),
        ROW("CMSG_ITEM_QUERY_SINGLE", "0103020102000000000000a2", send_item_query(w, 0x01020301u, 0xA200000000000002ULL)),
        ROW("CMSG_OPEN_ITEM", "1112", send_open_item(w, 17, 18)),
        ROW("CMSG_AUTOSTORE_LOOT_ITEM", "11", send_autostore_loot_item(w, 17)),
        ROW("CMSG_AUTOEQUIP_ITEM", "1112", send_auto_equip_item(w, 17, 18)),
        ROW("CMSG_AUTOSTORE_BAG_ITEM", "111213", send_auto_store_bag_item(w, 17, 18, 19)),
        ROW("CMSG_SWAP_ITEM", "11121314", send_swap_item(w, 17, 18, 19, 20)),
        ROW("CMSG_SWAP_INV_ITEM", "1112", send_swap_inv_item(w, 17, 18)),
        ROW("CMSG_SPLIT_ITEM", "1112131415", send_split_item(w, 17, 18, 19, 20, 21)),
        ROW("CMSG_SET_TRADE_ITEM", "111213", send_set_trade_item(w, 17, 18, 19)),
        ROW("CMSG_CLEAR_TRADE_ITEM", "11", send_clear_trade_item(w, 17)),
        ROW("CMSG_SET_TRADE_GOLD", "01030201", send_set_trade_gold(w, 0x01020301u)),
        ROW("CMSG_SELL_ITEM", "01000000000000a102000000000000a213", send_sell_item(w, 0xA100000000000001ULL, 0xA200000000000002ULL, 19)),
        ROW("CMSG_BUY_ITEM_IN_SLOT", "01000000000000a10203020103000000000000a31415", send_buy_item_in_slot(w, 0xA100000000000001ULL, 0x01020302u, 0xA300000000000003ULL, 20, 21)),
        ROW("CMSG_WRAP_ITEM", "11121314", send_wrap_item(w, 17, 18, 19, 20)),
        ROW("CMSG_MAIL_TAKE_MONEY", "01000000000000a102030201", send_mail_take_money(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_MAIL_TAKE_ITEM", "01000000000000a102030201", send_mail_take_item(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_MAIL_MARK_AS_READ", "01000000000000a102030201", send_mail_mark_as_read(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_MAIL_RETURN_TO_SENDER", "01000000000000a102030201", send_mail_return_to_sender(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_MAIL_DELETE", "01000000000000a102030201", send_mail_delete(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_AUCTION_SELL_ITEM", "01000000000000a102000000000000a2030302010403020105030201", send_auction_sell_item(w, 0xA100000000000001ULL, 0xA200000000000002ULL, 0x01020303u, 0x01020304u, 0x01020305u)),
        ROW("CMSG_AUCTION_REMOVE_ITEM", "01000000000000a102030201", send_auction_remove_item(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_AUCTION_LIST_OWNER_ITEMS", "01000000000000a102030201", send_auction_list_owner_items(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_AUCTION_PLACE_BID", "01000000000000a10203020103030201", send_auction_place_bid(w, 0xA100000000000001ULL, 0x01020302u, 0x01020303u)),
        ROW("CMSG_SET_AMMO", "01030201", send_set_ammo(w, 0x01020301u)),
        ROW("CMSG_AUTOSTORE_BANK_ITEM", "1112", send_auto_store_bank_item(w, 17, 18)),
        ROW("CMSG_AUTOBANK_ITEM", "1112", send_auto_bank_item(w, 17, 18)),
        ROW("CMSG_BUYBACK_ITEM", "01000000000000a102030201", send_buyback_item(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_LOOT_ROLL", "01000000000000a10203020113", send_loot_roll(w, 0xA100000000000001ULL, 0x01020302u, 19)),
        ROW("CMSG_LOOT_MASTER_GIVE", "01000000000000a11203000000000000a3", send_loot_master_give(w, 0xA100000000000001ULL, 18, 0xA300000000000003ULL)),
        ROW("CMSG_REPAIR_ITEM", "01000000000000a102000000000000a2", send_repair_item(w, 0xA100000000000001ULL, 0xA200000000000002ULL)),
        ROW("CMSG_PET_NAME_QUERY", "0103020102000000000000a2", send_pet_name_query(w, 0x01020301u, 0xA200000000000002ULL)),
        ROW("CMSG_PAGE_TEXT_QUERY", "0103020102000000000000a2", send_page_text_query(w, 0x01020301u, 0xA200000000000002ULL)),
        ROW("CMSG_QUEST_QUERY", "01030201", send_quest_query(w, 0x01020301u)),
        ROW("CMSG_GAMEOBJECT_QUERY", "0103020102000000000000a2", send_game_object_query(w, 0x01020301u, 0xA200000000000002ULL)),
        ROW("CMSG_CREATURE_QUERY", "0103020102000000000000a2", send_creature_query(w, 0x01020301u, 0xA200000000000002ULL)),
        ROW("CMSG_AREATRIGGER", "01030201", send_area_trigger(w, 0x01020301u)),
        ROW("CMSG_TUTORIAL_FLAG", "01030201", send_tutorial_flag(w, 0x01020301u)),
        ROW("CMSG_STANDSTATECHANGE", "01030201", send_stand_state_change(w, 0x01020301u)),
        ROW("CMSG_SET_FACTION_ATWAR", "0103020101", send_set_faction_at_war(w, 0x01020301u, true)),
        ROW("CMSG_RESURRECT_RESPONSE", "01000000000000a101", send_resurrect_response(w, 0xA100000000000001ULL, true)),
        ROW("CMSG_NPC_TEXT_QUERY", "0103020102000000000000a2", send_npc_text_query(w, 0x01020301u, 0xA200000000000002ULL)),
        ROW("CMSG_QUESTGIVER_QUERY_QUEST", "01000000000000a102030201", send_questgiver_query(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_QUESTGIVER_ACCEPT_QUEST", "01000000000000a102030201", send_questgiver_accept(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_QUESTGIVER_COMPLETE_QUEST", "01000000000000a102030201", send_questgiver_complete(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_QUESTGIVER_REQUEST_REWARD", "01000000000000a102030201", send_questgiver_request_reward(w, 0xA100000000000001ULL, 0x01020302u)),
        ROW("CMSG_QUESTGIVER_CHOOSE_REWARD", "01000000000000a10203020103030201", send_questgiver_choose_reward(w, 0xA100000000000001ULL, 0x01020302u, 0x01020303u)),
        ROW("CMSG_QUESTLOG_REMOVE_QUEST", "11", send_questlog_remove(w, 17)),
        ROW("CMSG_QUEST_CONFIRM_ACCEPT", "01030201", send_quest_confirm_accept(w, 0x01020301u)),
        ROW("CMSG_PUSHQUESTTOPARTY", "01030201", send_push_quest_to_party(w, 0x01020301u)),
        ROW("CMSG_ACTIVATETAXI", "01000000000000a10203020103030201", send_activate_taxi(w, 0xA100000000000001ULL, 0x01020302u, 0x01020303u)),
        ROW("CMSG_PETITION_SIGN", "01000000000000a112", send_petition_sign(w, 0xA100000000000001ULL, 18)),
        ROW("CMSG_OFFER_PETITION", "01000000000000a102000000000000a2", send_offer_petition(w, 0xA100000000000001ULL, 0xA200000000000002ULL)),
        ROW("CMSG_PETITION_QUERY", "0103020102000000000000a2", send_petition_query(w, 0x01020301u, 0xA200000000000002ULL)),
        ROW("CMSG_SETSHEATHED", "01030201", send_set_sheathed(w, 0x01020301u)),
        ROW("CMSG_BATTLEFIELD_LIST", "01030201", send_battlefield_list(w, 0x01020301u)),
        ROW("CMSG_BATTLEFIELD_JOIN", "010302010203020101", send_battlefield_join(w, 0x01020301u, 0x01020302u, true)),
        ROW("MSG_QUEST_PUSH_RESULT", "01000000000000a112", send_quest_push_result(w, 0xA100000000000001ULL, 18)),
        ROW("CMSG_FAR_SIGHT", "01", send_far_sight(w, true)),
        ROW("CMSG_BATTLEFIELD_PORT", "0103020101", send_battlefield_port(w, 0x01020301u, true)),
        ROW("CMSG_LEAVE_BATTLEFIELD", "01030201", send_leave_battlefield(w, 0x01020301u)),
        ROW("CMSG_BATTLEMASTER_JOIN", "01000000000000a1020302010303020101", send_battlemaster_join(w, 0xA100000000000001ULL, 0x01020302u, 0x01020303u, true)),
        ROW("CMSG_SET_FACTION_INACTIVE", "0103020101", send_set_faction_inactive(w, 0x01020301u, true)),
        ROW("CMSG_SET_WATCHED_FACTION", "feffffff", send_set_watched_faction(w, -2)),
        ROW("CMSG_BUY_LOTTERY_TICKET_OBSOLETE", "0103020102030201", send_buy_lottery_ticket(w, 0x01020301u, 0x01020302u)),
        ROW("MSG_MOVE_HEARTBEAT", "00202002040302010000803f00000040000040400000003f0700000000000000000080400000a0400000c0400000803f0000803e090000000000803f000000400000404000008040", send_move(w, MSG_MOVE_HEARTBEAT, 0x02000000 | 0x00200000 | 0x00002000 | 0x04000000, {1, 2, 3}, 0.5f, 0.25f, 9, JumpInfo{1, 2, 3, 4}, TransportPose{7, {4, 5, 6}, 1})),
        ROW("MSG_MOVE_START_FORWARD", "00000000040302010000803f00000040000040400000003f09000000", send_move(w, MSG_MOVE_START_FORWARD, 0, {1, 2, 3}, 0.5f, 0, 9, std::nullopt, std::nullopt)),
        ROW("CMSG_MOVE_SPLINE_DONE", "00000000040302010000803f00000040000040400000003f00000000070000000000803f", send_move_spline_done(w, 0, {1, 2, 3}, 0.5f, 7)),
        ROW("CMSG_FORCE_SWIM_BACK_SPEED_CHANGE_ACK", "0100000000000000020000000000000004030201000000000000000000000000000000000000000000004040", send_force_speed_ack(w, SpeedKind::SwimBack, 1, 2, 3, 0, {}, 0, 0, 0, {}, {})),
        ROW("CMSG_FORCE_WALK_SPEED_CHANGE_ACK", "0100000000000000020000000000000004030201000000000000000000000000000000000000000000004040", send_force_speed_ack(w, SpeedKind::Walk, 1, 2, 3, 0, {}, 0, 0, 0, {}, {})),
        ROW("CMSG_FORCE_RUN_SPEED_CHANGE_ACK", "0100000000000000020000000000000004030201000000000000000000000000000000000000000000004040", send_force_speed_ack(w, SpeedKind::Run, 1, 2, 3, 0, {}, 0, 0, 0, {}, {})),
        ROW("CMSG_FORCE_RUN_BACK_SPEED_CHANGE_ACK", "0100000000000000020000000000000004030201000000000000000000000000000000000000000000004040", send_force_speed_ack(w, SpeedKind::RunBack, 1, 2, 3, 0, {}, 0, 0, 0, {}, {})),
        ROW("CMSG_FORCE_SWIM_SPEED_CHANGE_ACK", "0100000000000000020000000000000004030201000000000000000000000000000000000000000000004040", send_force_speed_ack(w, SpeedKind::Swim, 1, 2, 3, 0, {}, 0, 0, 0, {}, {})),
        ROW("CMSG_FORCE_TURN_RATE_CHANGE_ACK", "0100000000000000020000000000000004030201000000000000000000000000000000000000000000004040", send_force_speed_ack(w, SpeedKind::TurnRate, 1, 2, 3, 0, {}, 0, 0, 0, {}, {})),
        ROW("CMSG_MOVE_TIME_SKIPPED", "0100000000000000fa000000", send_move_time_skipped(w, 1, 250)),
        ROW("CMSG_SET_ACTIVE_MOVER", "4200000000000000", send_set_active_mover(w, 0x42)),
        ROW("CMSG_MOVE_NOT_ACTIVE_MOVER", "420000000000000000000000040302010000803f00000040000040400000003f09000000", send_not_active_mover(w, 0x42, 0, {1, 2, 3}, 0.5f, 9)),
        ROW("MSG_MOVE_TELEPORT_ACK", "01000000000000000200000004030201", send_teleport_ack(w, 1, 2)),
        ROW("MSG_MOVE_WORLDPORT_ACK", "", send_worldport_ack(w)),
        ROW("CMSG_FORCE_MOVE_ROOT_ACK", "01000000000000000200000000000000040302010000000000000000000000000000000000000000", send_move_mode_ack(w, 1, 2, MoveMode::Root, true, 0, {}, 0)),
        ROW("CMSG_FORCE_MOVE_UNROOT_ACK", "01000000000000000200000000000000040302010000000000000000000000000000000000000000", send_move_mode_ack(w, 1, 2, MoveMode::Root, false, 0, {}, 0)),
        ROW("CMSG_MOVE_WATER_WALK_ACK", "0100000000000000020000000000000004030201000000000000000000000000000000000000000001000000", send_move_mode_ack(w, 1, 2, MoveMode::WaterWalk, true, 0, {}, 0)),
        ROW("CMSG_MOVE_FEATHER_FALL_ACK", "0100000000000000020000000000000004030201000000000000000000000000000000000000000000000000", send_move_mode_ack(w, 1, 2, MoveMode::FeatherFall, false, 0, {}, 0)),
        ROW("CMSG_MOVE_HOVER_ACK", "0100000000000000020000000000000004030201000000000000000000000000000000000000000000000000", send_move_mode_ack(w, 1, 2, MoveMode::Hover, false, 0, {}, 0)),
        ROW("CMSG_MOVE_KNOCK_BACK_ACK", "01000000000000000200000000000000040302010000000000000000000000000000000000000000", send_knock_back_ack(w, 1, 2, JumpInfo{1, 2, 3, 4}, 0, {}, 0, std::nullopt)),
        ROW("CMSG_CAST_SPELL", "850000000000", send_cast_spell(w, 133, std::nullopt)),
        ROW("CMSG_CAST_SPELL", "850000000200033412", send_cast_spell(w, 133, Guid{0x1234})),
        ROW("CMSG_CAST_SPELL", "8500000010000155", send_cast_spell_item(w, 133, 0x55)),
        ROW("CMSG_CAST_SPELL", "850000000008c10110f1", send_cast_spell_game_object(w, 133, 0xF110000000000001ULL)),
        ROW("CMSG_CAST_SPELL", "0100000000800105", send_cast_spell_corpse(w, 1, CorpseSide::Ally, 5)),
        ROW("CMSG_CAST_SPELL", "0100000000020105", send_cast_spell_corpse(w, 1, CorpseSide::Enemy, 5)),
        ROW("CMSG_CAST_SPELL", "0100000040000000803f0000004000004040", send_cast_spell_at_dest(w, 1, {1, 2, 3})),
        ROW("CMSG_CAST_SPELL", "0100000020000000803f0000004000004040", send_cast_spell_at_source(w, 1, {1, 2, 3})),
        ROW("CMSG_USE_ITEM", "ff030020000000803f0000004000004040", send_use_item(w, 255, 3, 0, TargetSource{{1, 2, 3}})),
        ROW("CMSG_USE_ITEM", "ff03000000", send_use_item(w, 255, 3, 0, TargetSelf{})),
        ROW("CMSG_USE_ITEM", "01020102000199", send_use_item(w, 1, 2, 1, TargetUnit{0x99})),
        ROW("CMSG_PET_SET_ACTION", "0900000000000000", send_pet_set_action(w, 9, {})),
        ROW("CMSG_PET_SET_ACTION", "090000000000000001000000020000000300000004000000", send_pet_set_action(w, 9, std::array{std::pair<uint32_t, uint32_t>{1, 2}, std::pair<uint32_t, uint32_t>{3, 4}})),
        ROW("CMSG_PET_RENAME", "090000000000000052657800", send_pet_rename(w, 9, "Rex")),
        ROW("CMSG_MESSAGECHAT", "0000000007000000686900", send_chat(w, 0, std::nullopt, std::nullopt, "hi")),
        ROW("CMSG_MESSAGECHAT", "0600000001000000007800", send_chat(w, 6, 1u, std::nullopt, "x")),
        ROW("CMSG_MESSAGECHAT", "0e00000007000000426f62007800", send_chat(w, 14, std::nullopt, std::string_view("Bob"), "x")),
        ROW("CMSG_MESSAGECHAT", "01000000070000007800", send_chat(w, 1, std::nullopt, std::string_view("Bob"), "x")),
        ROW("CMSG_MESSAGECHAT", "01000000ffffffff6100", send_addon_message(w, 1, "a")),
        ROW("CMSG_TEXT_EMOTE", "05000000000000007700000000000000", send_text_emote(w, 5, 0x77)),
        ROW("CMSG_WHO", "010000003c0000006e00670003000000040000000200000001000000020000000200000061006200", send_who(w, WhoRequest{1, 60, "n", "g", 3, 4, {1, 2}, {"a", "b"}})),
        ROW("CMSG_DESTROYITEM", "ff1701000000", send_destroy_item(w, 255, 23, 1)),
        ROW("CMSG_ACCEPT_TRADE", "01000000", send_accept_trade(w)),
        ROW("CMSG_BUY_ITEM", "0100000000000000020000000300", send_buy_item(w, 1, 2, 3)),
        ROW("CMSG_ITEM_TEXT_QUERY", "010000000200000000000000", send_item_text_query(w, 1, 2)),
        ROW("CMSG_MAIL_CREATE_TEXT_ITEM", "01000000000000000200000000000000", send_mail_create_text_item(w, 1, 2)),
        ROW("CMSG_SEND_MAIL", "0100000000000000720073006200020000000300000004000000000000000500000006000000000000000000000000", send_send_mail(w, 1, "r", "s", "b", 2, 3, 4, 5, 6)),
        ROW("CMSG_AUCTION_LIST_ITEMS", "0100000000000000020000006e0003040500000006000000070000000800000009", send_auction_list_items(w, 1, 2, "n", 3, 4, 5, 6, 7, 8, 9)),
        ROW("CMSG_AUCTION_LIST_BIDDER_ITEMS", "010000000000000002000000020000000700000008000000", send_auction_list_bidder_items(w, 1, 2, std::array<uint32_t, 2>{7, 8})),
        ROW("CMSG_GOSSIP_SELECT_OPTION", "010000000000000002000000", send_gossip_select_option(w, 1, 2, std::nullopt)),
        ROW("CMSG_GOSSIP_SELECT_OPTION", "010000000000000002000000636f646500", send_gossip_select_option(w, 1, 2, std::string_view("code"))),
        ROW("CMSG_ACTIVATETAXIEXPRESS", "010000000000000005000000020000000700000008000000", send_activate_taxi_express(w, 1, 5, std::array<uint32_t, 2>{7, 8})),
        ROW("CMSG_PETITION_BUY", "01000000000000000000000000000000000000004100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", send_petition_buy(w, 1, "A")),
        ROW("MSG_PETITION_RENAME", "01000000000000004200", send_petition_rename(w, 1, "B")),
        ROW("MSG_SAVE_GUILD_EMBLEM", "01000000000000000100000002000000030000000400000005000000", send_save_guild_emblem(w, 1, {1, 2, 3, 4, 5})),
        ROW("CMSG_GMTICKET_CREATE", "01020000000000803f000000400000404068656c7000526573657276656420666f72206675747572652075736500", send_gm_ticket_create(w, 1, 2, {1, 2, 3}, "help")),
        ROW("CMSG_GMTICKET_UPDATETEXT", "016d6f726500", send_gm_ticket_update(w, 1, "more")),
        ROW("CMSG_GMSURVEY_SUBMIT", "090000000500000001630000000000656e6400", send_gm_survey_submit(w, 9, std::array{SurveyAnswer{5, 1, "c"}, SurveyAnswer{0, 2, "x"}}, "end")),
        ROW("CMSG_PING", "0100000002000000", send_ping(w, 1, 2)),
    };
    return cases;
}
#undef ROW

std::string hex(std::span<const uint8_t> bytes) {
    std::string out;
    for (uint8_t b : bytes) out += fmt::format("{:02x}", b);
    return out;
}

TEST(Writers, EveryWriterSendsItsOpcodeAndBody) {
    for (const auto& row : writer_cases()) {
        Capture c;
        ASSERT_TRUE(row.send(c.writer)) << row.call;
        auto p = c.take();
        EXPECT_EQ(opcode_name_or_unknown(p.opcode), row.opcode) << row.call;
        EXPECT_EQ(hex(p.body), row.body) << row.call;
    }
}

// Each writer row of the table has a case above.
TEST(Writers, EveryTableWriterHasACase) {
    static constexpr std::string_view table_writers[] = {
#define KORVATH_WRITERS_ALL
#define KORVATH_CLIENT_WRITER(function, ...) #function,
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_ALL
    };
    for (auto name : table_writers) {
        bool found = false;
        for (const auto& row : writer_cases()) found = found || row.call.starts_with(fmt::format("{}(", name));
        EXPECT_TRUE(found) << name;
    }
}

// A text holding a zero byte ends there; counted lists stop at their caps.
TEST(Writers, TextsAndListsStayInTheirFields) {
    Capture c;
    ASSERT_TRUE(send_guild_set_public_note(c.writer, std::string_view("ab\0cd", 5), "n"));
    EXPECT_EQ(c.take().body, (Bytes{'a', 'b', 0, 'n', 0}));
    WhoRequest who;
    for (uint32_t z = 0; z < 12; ++z) who.zones.push_back(z);
    who.search_terms.assign(6, "t");
    ASSERT_TRUE(send_who(c.writer, who));
    auto body = c.take().body;
    EXPECT_EQ(body.size(), 4u + 4 + 1 + 1 + 4 + 4 + 4 + 40 + 4 + 4 * 2);
    EXPECT_EQ(body[18], 10);
    EXPECT_EQ(body[62], 4);
    std::vector<SurveyAnswer> twelve(12, SurveyAnswer{1, 1, ""});
    ASSERT_TRUE(send_gm_survey_submit(c.writer, 9, twelve, ""));
    EXPECT_EQ(c.take().body.size(), 65u);
    ASSERT_TRUE(send_gm_survey_submit(c.writer, 9, {}, ""));
    EXPECT_EQ(c.take().body, (Bytes{9, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Writers, PackedGuids) {
    struct Case {
        Guid guid;
        Bytes packed;
    };
    for (const auto& c : {Case{0, {0}}, Case{1, {1, 1}}, Case{0xF130000000001234ULL, {0xC3, 0x34, 0x12, 0x30, 0xF1}}}) {
        Bytes out;
        write_packed_guid(out, c.guid);
        EXPECT_EQ(out, c.packed);
    }
}

TEST(Writers, MovementBlocksDecodeAsRelays) {
    Capture c;
    ASSERT_TRUE(send_move(c.writer, MSG_MOVE_START_FORWARD, 0, {1, 2, 3}, 0.5f, 0, 9, std::nullopt, std::nullopt));
    auto plain = c.take();
    EXPECT_EQ(plain.opcode, MSG_MOVE_START_FORWARD);
    EXPECT_EQ(plain.body, (Bytes{0, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40,
                                 0, 0, 0, 0x3F, 9, 0, 0, 0}));
    ASSERT_TRUE(send_move(c.writer, MSG_MOVE_HEARTBEAT, 0x02000000 | 0x00200000 | 0x00002000 | 0x04000000, {}, 0, 0.25f, 0,
                          std::nullopt, std::nullopt));
    auto full = c.take().body;
    ASSERT_EQ(full.size(), 72u);
    EXPECT_EQ(full[3], 0x02);  // the spline-elevation flag is not announced
    // The server's reader decodes what the client wrote.
    std::vector<uint8_t> relay{0};
    relay.insert(relay.end(), full.begin(), full.end());
    auto decoded = server_message_decode(MSG_MOVE_HEARTBEAT, relay);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->get<MoveRelay>().movement.pitch, 0.25f);

}

TEST(MovementClock, NeverZero) {
    MovementClock zero([] { return 0u; });
    EXPECT_EQ(zero.now_ms(), 1u);
    MovementClock steady;
    uint32_t first = steady.now_ms();
    EXPECT_GE(first, 1u);
    EXPECT_LE(first, 1000u);  // started at its first reading
    EXPECT_GE(steady.now_ms(), first);
}

TEST(Writers, ClosedLinkFailsEveryWriter) {
    Capture c;
    pipe_close(*c.to_server);
    auto r = send_logout(c.writer);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().message().ends_with("local server closed the connection"));
    EXPECT_FALSE(send_ping(c.writer, 1, 0));
    EXPECT_TRUE(pipe_take_all(*c.to_server).empty());
}

}  // namespace
}  // namespace korvath::protocol

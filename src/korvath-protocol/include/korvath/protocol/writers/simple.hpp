#pragma once
// The client message writers whose body is their arguments in order (or empty, or one GUID
// or text): one function per request, named send_ and the request.

#include <array>
#include <cstdint>
#include <string_view>

#include "korvath/core/error.hpp"
#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct WorldWriter;

Result<void> send_force_logout(WorldWriter& w);  // 0x04A CMSG_PLAYER_LOGOUT
Result<void> send_logout(WorldWriter& w);  // 0x04B CMSG_LOGOUT_REQUEST
Result<void> send_logout_cancel(WorldWriter& w);  // 0x04E CMSG_LOGOUT_CANCEL
Result<void> send_friend_list_request(WorldWriter& w);  // 0x066 CMSG_FRIEND_LIST
Result<void> send_group_accept(WorldWriter& w);  // 0x072 CMSG_GROUP_ACCEPT
Result<void> send_group_decline(WorldWriter& w);  // 0x073 CMSG_GROUP_DECLINE
Result<void> send_group_leave(WorldWriter& w);  // 0x07B CMSG_GROUP_DISBAND
Result<void> send_guild_accept(WorldWriter& w);  // 0x084 CMSG_GUILD_ACCEPT
Result<void> send_guild_decline(WorldWriter& w);  // 0x085 CMSG_GUILD_DECLINE
Result<void> send_guild_info_request(WorldWriter& w);  // 0x087 CMSG_GUILD_INFO
Result<void> send_guild_roster_request(WorldWriter& w);  // 0x089 CMSG_GUILD_ROSTER
Result<void> send_guild_leave(WorldWriter& w);  // 0x08D CMSG_GUILD_LEAVE
Result<void> send_guild_disband(WorldWriter& w);  // 0x08F CMSG_GUILD_DISBAND
Result<void> send_opening_cinematic(WorldWriter& w);  // 0x0F9 CMSG_OPENING_CINEMATIC
Result<void> send_next_cinematic_camera(WorldWriter& w);  // 0x0FB CMSG_NEXT_CINEMATIC_CAMERA
Result<void> send_complete_cinematic(WorldWriter& w);  // 0x0FC CMSG_COMPLETE_CINEMATIC
Result<void> send_tutorial_clear(WorldWriter& w);  // 0x0FF CMSG_TUTORIAL_CLEAR
Result<void> send_tutorial_reset(WorldWriter& w);  // 0x100 CMSG_TUTORIAL_RESET
Result<void> send_begin_trade(WorldWriter& w);  // 0x117 CMSG_BEGIN_TRADE
Result<void> send_busy_trade(WorldWriter& w);  // 0x118 CMSG_BUSY_TRADE
Result<void> send_ignore_trade(WorldWriter& w);  // 0x119 CMSG_IGNORE_TRADE
Result<void> send_unaccept_trade(WorldWriter& w);  // 0x11B CMSG_UNACCEPT_TRADE
Result<void> send_cancel_trade(WorldWriter& w);  // 0x11C CMSG_CANCEL_TRADE
Result<void> send_attack_stop(WorldWriter& w);  // 0x142 CMSG_ATTACKSTOP
Result<void> send_repop_request(WorldWriter& w);  // 0x15A CMSG_REPOP_REQUEST
Result<void> send_loot_money(WorldWriter& w);  // 0x15E CMSG_LOOT_MONEY
Result<void> send_mount_special(WorldWriter& w);  // 0x171 CMSG_MOUNTSPECIAL_ANIM
Result<void> send_played_time(WorldWriter& w);  // 0x1CC CMSG_PLAYED_TIME
Result<void> send_query_time(WorldWriter& w);  // 0x1CE CMSG_QUERY_TIME
Result<void> send_gm_ticket_get(WorldWriter& w);  // 0x211 CMSG_GMTICKET_GETTICKET
Result<void> send_corpse_query(WorldWriter& w);  // 0x216 MSG_CORPSE_QUERY
Result<void> send_gm_ticket_delete(WorldWriter& w);  // 0x217 CMSG_GMTICKET_DELETETICKET
Result<void> send_gm_ticket_system_status(WorldWriter& w);  // 0x21A CMSG_GMTICKET_SYSTEMSTATUS
Result<void> send_guild_del_rank(WorldWriter& w);  // 0x233 CMSG_GUILD_DEL_RANK
Result<void> send_toggle_pvp(WorldWriter& w);  // 0x253 CMSG_TOGGLE_PVP
Result<void> send_cancel_auto_repeat(WorldWriter& w);  // 0x26D CMSG_CANCEL_AUTO_REPEAT_SPELL
Result<void> send_query_next_mail_time(WorldWriter& w);  // 0x284 MSG_QUERY_NEXT_MAIL_TIME
Result<void> send_group_raid_convert(WorldWriter& w);  // 0x28E CMSG_GROUP_RAID_CONVERT
Result<void> send_meeting_stone_leave(WorldWriter& w);  // 0x293 CMSG_MEETINGSTONE_LEAVE
Result<void> send_meeting_stone_status_query(WorldWriter& w);  // 0x296 CMSG_MEETINGSTONE_INFO
Result<void> send_self_res(WorldWriter& w);  // 0x2B3 CMSG_SELF_RES
Result<void> send_toggle_helm(WorldWriter& w);  // 0x2B9 CMSG_TOGGLE_HELM
Result<void> send_toggle_cloak(WorldWriter& w);  // 0x2BA CMSG_TOGGLE_CLOAK
Result<void> send_request_raid_info(WorldWriter& w);  // 0x2CD CMSG_REQUEST_RAID_INFO
Result<void> send_battlefield_status_request(WorldWriter& w);  // 0x2D3 CMSG_BATTLEFIELD_STATUS
Result<void> send_request_battlefield_score_data(WorldWriter& w);  // 0x2E0 MSG_PVP_LOG_DATA
Result<void> send_request_battlefield_positions(WorldWriter& w);  // 0x2E9 MSG_BATTLEGROUND_PLAYER_POSITIONS
Result<void> send_reset_instances(WorldWriter& w);  // 0x31D CMSG_RESET_INSTANCES
Result<void> send_ready_check_start(WorldWriter& w);  // 0x322 MSG_RAID_READY_CHECK
Result<void> send_lottery_query(WorldWriter& w);  // 0x334 CMSG_LOTTERY_QUERY_OBSOLETE
Result<void> send_name_query(WorldWriter& w, Guid guid);  // 0x050 CMSG_NAME_QUERY
Result<void> send_del_friend(WorldWriter& w, Guid guid);  // 0x06A CMSG_DEL_FRIEND
Result<void> send_del_ignore(WorldWriter& w, Guid guid);  // 0x06D CMSG_DEL_IGNORE
Result<void> send_group_set_leader(WorldWriter& w, Guid guid);  // 0x078 CMSG_GROUP_SET_LEADER
Result<void> send_game_obj_use(WorldWriter& w, Guid guid);  // 0x0B1 CMSG_GAMEOBJ_USE
Result<void> send_inspect(WorldWriter& w, Guid target);  // 0x114 CMSG_INSPECT
Result<void> send_initiate_trade(WorldWriter& w, Guid target);  // 0x116 CMSG_INITIATE_TRADE
Result<void> send_set_selection(WorldWriter& w, Guid guid);  // 0x13D CMSG_SET_SELECTION
Result<void> send_attack_swing(WorldWriter& w, Guid guid);  // 0x141 CMSG_ATTACKSWING
Result<void> send_loot(WorldWriter& w, Guid guid);  // 0x15D CMSG_LOOT
Result<void> send_loot_release(WorldWriter& w, Guid guid);  // 0x15F CMSG_LOOT_RELEASE
Result<void> send_duel_accepted(WorldWriter& w, Guid arbiter);  // 0x16C CMSG_DUEL_ACCEPTED
Result<void> send_duel_cancelled(WorldWriter& w, Guid arbiter);  // 0x16D CMSG_DUEL_CANCELLED
Result<void> send_pet_abandon(WorldWriter& w, Guid pet_guid);  // 0x176 CMSG_PET_ABANDON
Result<void> send_gossip_hello(WorldWriter& w, Guid guid);  // 0x17B CMSG_GOSSIP_HELLO
Result<void> send_questgiver_status_query(WorldWriter& w, Guid npc);  // 0x182 CMSG_QUESTGIVER_STATUS_QUERY
Result<void> send_questgiver_hello(WorldWriter& w, Guid npc);  // 0x184 CMSG_QUESTGIVER_HELLO
Result<void> send_list_inventory(WorldWriter& w, Guid guid);  // 0x19E CMSG_LIST_INVENTORY
Result<void> send_taxi_node_status_query(WorldWriter& w, Guid guid);  // 0x1AA CMSG_TAXINODE_STATUS_QUERY
Result<void> send_taxi_query_nodes(WorldWriter& w, Guid guid);  // 0x1AC CMSG_TAXIQUERYAVAILABLENODES
Result<void> send_trainer_list(WorldWriter& w, Guid trainer);  // 0x1B0 CMSG_TRAINER_LIST
Result<void> send_binder_activate(WorldWriter& w, Guid binder);  // 0x1B5 CMSG_BINDER_ACTIVATE
Result<void> send_banker_activate(WorldWriter& w, Guid guid);  // 0x1B7 CMSG_BANKER_ACTIVATE
Result<void> send_buy_bank_slot(WorldWriter& w, Guid guid);  // 0x1B9 CMSG_BUY_BANK_SLOT
Result<void> send_petition_show_list(WorldWriter& w, Guid npc);  // 0x1BB CMSG_PETITION_SHOWLIST
Result<void> send_petition_show_signatures(WorldWriter& w, Guid item);  // 0x1BE CMSG_PETITION_SHOW_SIGNATURES
Result<void> send_petition_decline(WorldWriter& w, Guid item);  // 0x1C2 MSG_PETITION_DECLINE
Result<void> send_turn_in_petition(WorldWriter& w, Guid item);  // 0x1C4 CMSG_TURN_IN_PETITION
Result<void> send_reclaim_corpse(WorldWriter& w, Guid corpse);  // 0x1D2 CMSG_RECLAIM_CORPSE
Result<void> send_tabard_vendor_activate(WorldWriter& w, Guid npc);  // 0x1F2 MSG_TABARDVENDOR_ACTIVATE
Result<void> send_spirit_healer_activate(WorldWriter& w, Guid npc);  // 0x21C CMSG_SPIRIT_HEALER_ACTIVATE
Result<void> send_chat_ignored(WorldWriter& w, Guid guid);  // 0x225 CMSG_CHAT_IGNORED
Result<void> send_get_mail_list(WorldWriter& w, Guid mailbox);  // 0x23A CMSG_GET_MAIL_LIST
Result<void> send_auction_hello(WorldWriter& w, Guid auctioneer);  // 0x255 MSG_AUCTION_HELLO
Result<void> send_list_stabled_pets(WorldWriter& w, Guid npc);  // 0x26F MSG_LIST_STABLED_PETS
Result<void> send_stable_pet(WorldWriter& w, Guid npc);  // 0x270 CMSG_STABLE_PET
Result<void> send_buy_stable_slot(WorldWriter& w, Guid npc);  // 0x272 CMSG_BUY_STABLE_SLOT
Result<void> send_request_party_member_stats(WorldWriter& w, Guid guid);  // 0x27F CMSG_REQUEST_PARTY_MEMBER_STATS
Result<void> send_meeting_stone_join(WorldWriter& w, Guid go_guid);  // 0x292 CMSG_MEETINGSTONE_JOIN
Result<void> send_talent_wipe_confirm(WorldWriter& w, Guid trainer);  // 0x2AA MSG_TALENT_WIPE_CONFIRM
Result<void> send_summon_response(WorldWriter& w, Guid summoner);  // 0x2AC CMSG_SUMMON_RESPONSE
Result<void> send_inspect_honor_stats(WorldWriter& w, Guid target);  // 0x2D6 MSG_INSPECT_HONOR_STATS
Result<void> send_battlemaster_hello(WorldWriter& w, Guid npc);  // 0x2D7 CMSG_BATTLEMASTER_HELLO
Result<void> send_area_spirit_healer_query(WorldWriter& w, Guid healer);  // 0x2E2 CMSG_AREA_SPIRIT_HEALER_QUERY
Result<void> send_area_spirit_healer_queue(WorldWriter& w, Guid healer);  // 0x2E3 CMSG_AREA_SPIRIT_HEALER_QUEUE
Result<void> send_pet_stop_attack(WorldWriter& w, Guid pet_guid);  // 0x2EA CMSG_PET_STOP_ATTACK
Result<void> send_pet_unlearn(WorldWriter& w, Guid trainer);  // 0x2F0 CMSG_PET_UNLEARN
Result<void> send_set_action_button(WorldWriter& w, uint8_t button, uint32_t packed);  // 0x128 CMSG_SET_ACTION_BUTTON
Result<void> send_cancel_cast(WorldWriter& w, uint32_t spell_id);  // 0x12F CMSG_CANCEL_CAST
Result<void> send_cancel_aura(WorldWriter& w, uint32_t spell_id);  // 0x136 CMSG_CANCEL_AURA
Result<void> send_cancel_channelling(WorldWriter& w, uint32_t spell_id);  // 0x13B CMSG_CANCEL_CHANNELLING
Result<void> send_pet_action(WorldWriter& w, Guid pet_guid, uint32_t packed, Guid target_guid);  // 0x175 CMSG_PET_ACTION
Result<void> send_trainer_buy_spell(WorldWriter& w, Guid trainer, uint32_t spell_id);  // 0x1B2 CMSG_TRAINER_BUY_SPELL
Result<void> send_unlearn_skill(WorldWriter& w, uint32_t skill_id);  // 0x202 CMSG_UNLEARN_SKILL
Result<void> send_skill_buy_step(WorldWriter& w, uint32_t skill_id);  // 0x21F CMSG_SKILL_BUY_STEP
Result<void> send_learn_talent(WorldWriter& w, uint32_t talent_id, uint32_t rank);  // 0x251 CMSG_LEARN_TALENT
Result<void> send_pet_cancel_aura(WorldWriter& w, Guid pet_guid, uint32_t spell_id);  // 0x26B CMSG_PET_CANCEL_AURA
Result<void> send_unstable_pet(WorldWriter& w, Guid npc, uint32_t pet_number);  // 0x271 CMSG_UNSTABLE_PET
Result<void> send_stable_swap_pet(WorldWriter& w, Guid npc, uint32_t pet_number);  // 0x275 CMSG_STABLE_SWAP_PET
Result<void> send_set_action_bar_toggles(WorldWriter& w, uint8_t toggles);  // 0x2BF CMSG_SET_ACTIONBAR_TOGGLES
Result<void> send_pet_spell_autocast(WorldWriter& w, Guid pet_guid, uint32_t spell_id, bool enabled);  // 0x2F3 CMSG_PET_SPELL_AUTOCAST
Result<void> send_join_channel(WorldWriter& w, std::string_view name, std::string_view password);  // 0x097 CMSG_JOIN_CHANNEL
Result<void> send_leave_channel(WorldWriter& w, std::string_view name);  // 0x098 CMSG_LEAVE_CHANNEL
Result<void> send_channel_list(WorldWriter& w, std::string_view name);  // 0x09A CMSG_CHANNEL_LIST
Result<void> send_channel_password(WorldWriter& w, std::string_view name, std::string_view password);  // 0x09C CMSG_CHANNEL_PASSWORD
Result<void> send_channel_set_owner(WorldWriter& w, std::string_view name, std::string_view player);  // 0x09D CMSG_CHANNEL_SET_OWNER
Result<void> send_channel_owner(WorldWriter& w, std::string_view name);  // 0x09E CMSG_CHANNEL_OWNER
Result<void> send_channel_moderator(WorldWriter& w, std::string_view name, std::string_view player);  // 0x09F CMSG_CHANNEL_MODERATOR
Result<void> send_channel_unmoderator(WorldWriter& w, std::string_view name, std::string_view player);  // 0x0A0 CMSG_CHANNEL_UNMODERATOR
Result<void> send_channel_mute(WorldWriter& w, std::string_view name, std::string_view player);  // 0x0A1 CMSG_CHANNEL_MUTE
Result<void> send_channel_unmute(WorldWriter& w, std::string_view name, std::string_view player);  // 0x0A2 CMSG_CHANNEL_UNMUTE
Result<void> send_channel_invite(WorldWriter& w, std::string_view name, std::string_view player);  // 0x0A3 CMSG_CHANNEL_INVITE
Result<void> send_channel_kick(WorldWriter& w, std::string_view name, std::string_view player);  // 0x0A4 CMSG_CHANNEL_KICK
Result<void> send_channel_ban(WorldWriter& w, std::string_view name, std::string_view player);  // 0x0A5 CMSG_CHANNEL_BAN
Result<void> send_channel_unban(WorldWriter& w, std::string_view name, std::string_view player);  // 0x0A6 CMSG_CHANNEL_UNBAN
Result<void> send_channel_announcements(WorldWriter& w, std::string_view name);  // 0x0A7 CMSG_CHANNEL_ANNOUNCEMENTS
Result<void> send_channel_moderate(WorldWriter& w, std::string_view name);  // 0x0A8 CMSG_CHANNEL_MODERATE
Result<void> send_add_friend(WorldWriter& w, std::string_view name);  // 0x069 CMSG_ADD_FRIEND
Result<void> send_add_ignore(WorldWriter& w, std::string_view name);  // 0x06C CMSG_ADD_IGNORE
Result<void> send_group_invite(WorldWriter& w, std::string_view name);  // 0x06E CMSG_GROUP_INVITE
Result<void> send_group_uninvite(WorldWriter& w, std::string_view name);  // 0x075 CMSG_GROUP_UNINVITE
Result<void> send_guild_create(WorldWriter& w, std::string_view name);  // 0x081 CMSG_GUILD_CREATE
Result<void> send_guild_invite(WorldWriter& w, std::string_view name);  // 0x082 CMSG_GUILD_INVITE
Result<void> send_guild_promote(WorldWriter& w, std::string_view name);  // 0x08B CMSG_GUILD_PROMOTE
Result<void> send_guild_demote(WorldWriter& w, std::string_view name);  // 0x08C CMSG_GUILD_DEMOTE
Result<void> send_guild_remove(WorldWriter& w, std::string_view name);  // 0x08E CMSG_GUILD_REMOVE
Result<void> send_guild_leader(WorldWriter& w, std::string_view name);  // 0x090 CMSG_GUILD_LEADER
Result<void> send_guild_motd(WorldWriter& w, std::string_view motd);  // 0x091 CMSG_GUILD_MOTD
Result<void> send_guild_add_rank(WorldWriter& w, std::string_view name);  // 0x232 CMSG_GUILD_ADD_RANK
Result<void> send_guild_info_text(WorldWriter& w, std::string_view text);  // 0x2FC CMSG_GUILD_INFO_TEXT
Result<void> send_guild_query(WorldWriter& w, uint32_t guild_id);  // 0x054 CMSG_GUILD_QUERY
Result<void> send_loot_method(WorldWriter& w, uint32_t method, Guid master, uint32_t threshold);  // 0x07A CMSG_LOOT_METHOD
Result<void> send_minimap_ping(WorldWriter& w, float x, float y);  // 0x1D5 MSG_MINIMAP_PING
Result<void> send_random_roll(WorldWriter& w, uint32_t min, uint32_t max);  // 0x1FB MSG_RANDOM_ROLL
Result<void> send_lfg_query(WorldWriter& w, uint32_t criterion, uint32_t class_id);  // 0x1FF MSG_LOOKING_FOR_GROUP
Result<void> send_set_looking_for_group(WorldWriter& w, const std::array<uint32_t, 3>& slots, std::string_view comment);  // 0x200 CMSG_SET_LOOKING_FOR_GROUP
Result<void> send_guild_rank(WorldWriter& w, uint32_t rank_id, uint32_t rights, std::string_view name);  // 0x231 CMSG_GUILD_RANK
Result<void> send_guild_set_public_note(WorldWriter& w, std::string_view name, std::string_view note);  // 0x234 CMSG_GUILD_SET_PUBLIC_NOTE
Result<void> send_guild_set_officer_note(WorldWriter& w, std::string_view name, std::string_view note);  // 0x235 CMSG_GUILD_SET_OFFICER_NOTE
Result<void> send_group_change_sub_group(WorldWriter& w, std::string_view name, uint8_t group);  // 0x27E CMSG_GROUP_CHANGE_SUB_GROUP
Result<void> send_group_swap_sub_group(WorldWriter& w, std::string_view name, std::string_view other);  // 0x280 CMSG_GROUP_SWAP_SUB_GROUP
Result<void> send_group_assistant_leader(WorldWriter& w, Guid guid, bool grant);  // 0x28F CMSG_GROUP_ASSISTANT_LEADER
Result<void> send_set_raid_target(WorldWriter& w, uint8_t icon, Guid guid);  // 0x321 MSG_RAID_TARGET_UPDATE
Result<void> send_ready_check_answer(WorldWriter& w, bool ready);  // 0x322 MSG_RAID_READY_CHECK
Result<void> send_item_query(WorldWriter& w, uint32_t entry, Guid guid);  // 0x056 CMSG_ITEM_QUERY_SINGLE
Result<void> send_open_item(WorldWriter& w, uint8_t bag_index, uint8_t slot);  // 0x0AC CMSG_OPEN_ITEM
Result<void> send_autostore_loot_item(WorldWriter& w, uint8_t slot);  // 0x108 CMSG_AUTOSTORE_LOOT_ITEM
Result<void> send_auto_equip_item(WorldWriter& w, uint8_t bag_index, uint8_t slot);  // 0x10A CMSG_AUTOEQUIP_ITEM
Result<void> send_auto_store_bag_item(WorldWriter& w, uint8_t src_bag, uint8_t src_slot, uint8_t dst_bag);  // 0x10B CMSG_AUTOSTORE_BAG_ITEM
Result<void> send_swap_item(WorldWriter& w, uint8_t dst_bag, uint8_t dst_slot, uint8_t src_bag, uint8_t src_slot);  // 0x10C CMSG_SWAP_ITEM
Result<void> send_swap_inv_item(WorldWriter& w, uint8_t src_slot, uint8_t dst_slot);  // 0x10D CMSG_SWAP_INV_ITEM
Result<void> send_split_item(WorldWriter& w, uint8_t src_bag, uint8_t src_slot, uint8_t dst_bag, uint8_t dst_slot, uint8_t count);  // 0x10E CMSG_SPLIT_ITEM
Result<void> send_set_trade_item(WorldWriter& w, uint8_t trade_slot, uint8_t bag, uint8_t slot);  // 0x11D CMSG_SET_TRADE_ITEM
Result<void> send_clear_trade_item(WorldWriter& w, uint8_t trade_slot);  // 0x11E CMSG_CLEAR_TRADE_ITEM
Result<void> send_set_trade_gold(WorldWriter& w, uint32_t copper);  // 0x11F CMSG_SET_TRADE_GOLD
Result<void> send_sell_item(WorldWriter& w, Guid vendor, Guid item_guid, uint8_t count);  // 0x1A0 CMSG_SELL_ITEM
Result<void> send_buy_item_in_slot(WorldWriter& w, Guid vendor, uint32_t entry, Guid bag_guid, uint8_t bag_slot, uint8_t count);  // 0x1A3 CMSG_BUY_ITEM_IN_SLOT
Result<void> send_wrap_item(WorldWriter& w, uint8_t gift_bag, uint8_t gift_slot, uint8_t item_bag, uint8_t item_slot);  // 0x1D3 CMSG_WRAP_ITEM
Result<void> send_mail_take_money(WorldWriter& w, Guid mailbox, uint32_t mail_id);  // 0x245 CMSG_MAIL_TAKE_MONEY
Result<void> send_mail_take_item(WorldWriter& w, Guid mailbox, uint32_t mail_id);  // 0x246 CMSG_MAIL_TAKE_ITEM
Result<void> send_mail_mark_as_read(WorldWriter& w, Guid mailbox, uint32_t mail_id);  // 0x247 CMSG_MAIL_MARK_AS_READ
Result<void> send_mail_return_to_sender(WorldWriter& w, Guid mailbox, uint32_t mail_id);  // 0x248 CMSG_MAIL_RETURN_TO_SENDER
Result<void> send_mail_delete(WorldWriter& w, Guid mailbox, uint32_t mail_id);  // 0x249 CMSG_MAIL_DELETE
Result<void> send_auction_sell_item(WorldWriter& w, Guid auctioneer, Guid item_guid, uint32_t bid, uint32_t buyout, uint32_t etime_minutes);  // 0x256 CMSG_AUCTION_SELL_ITEM
Result<void> send_auction_remove_item(WorldWriter& w, Guid auctioneer, uint32_t auction_id);  // 0x257 CMSG_AUCTION_REMOVE_ITEM
Result<void> send_auction_list_owner_items(WorldWriter& w, Guid auctioneer, uint32_t list_from);  // 0x259 CMSG_AUCTION_LIST_OWNER_ITEMS
Result<void> send_auction_place_bid(WorldWriter& w, Guid auctioneer, uint32_t auction_id, uint32_t price);  // 0x25A CMSG_AUCTION_PLACE_BID
Result<void> send_set_ammo(WorldWriter& w, uint32_t entry);  // 0x268 CMSG_SET_AMMO
Result<void> send_auto_store_bank_item(WorldWriter& w, uint8_t bag, uint8_t slot);  // 0x282 CMSG_AUTOSTORE_BANK_ITEM
Result<void> send_auto_bank_item(WorldWriter& w, uint8_t bag, uint8_t slot);  // 0x283 CMSG_AUTOBANK_ITEM
Result<void> send_buyback_item(WorldWriter& w, Guid vendor, uint32_t slot);  // 0x290 CMSG_BUYBACK_ITEM
Result<void> send_loot_roll(WorldWriter& w, Guid looted_target, uint32_t item_slot, uint8_t roll_type);  // 0x2A0 CMSG_LOOT_ROLL
Result<void> send_loot_master_give(WorldWriter& w, Guid guid, uint8_t slot, Guid target);  // 0x2A3 CMSG_LOOT_MASTER_GIVE
Result<void> send_repair_item(WorldWriter& w, Guid vendor, Guid item_guid);  // 0x2A8 CMSG_REPAIR_ITEM
Result<void> send_pet_name_query(WorldWriter& w, uint32_t pet_number, Guid guid);  // 0x052 CMSG_PET_NAME_QUERY
Result<void> send_page_text_query(WorldWriter& w, uint32_t page_id, Guid guid);  // 0x05A CMSG_PAGE_TEXT_QUERY
Result<void> send_quest_query(WorldWriter& w, uint32_t quest);  // 0x05C CMSG_QUEST_QUERY
Result<void> send_game_object_query(WorldWriter& w, uint32_t entry, Guid guid);  // 0x05E CMSG_GAMEOBJECT_QUERY
Result<void> send_creature_query(WorldWriter& w, uint32_t entry, Guid guid);  // 0x060 CMSG_CREATURE_QUERY
Result<void> send_area_trigger(WorldWriter& w, uint32_t trigger_id);  // 0x0B4 CMSG_AREATRIGGER
Result<void> send_tutorial_flag(WorldWriter& w, uint32_t id);  // 0x0FE CMSG_TUTORIAL_FLAG
Result<void> send_stand_state_change(WorldWriter& w, uint32_t state);  // 0x101 CMSG_STANDSTATECHANGE
Result<void> send_set_faction_at_war(WorldWriter& w, uint32_t rep_list_id, bool at_war);  // 0x125 CMSG_SET_FACTION_ATWAR
Result<void> send_resurrect_response(WorldWriter& w, Guid caster, bool accept);  // 0x15C CMSG_RESURRECT_RESPONSE
Result<void> send_npc_text_query(WorldWriter& w, uint32_t text_id, Guid guid);  // 0x17F CMSG_NPC_TEXT_QUERY
Result<void> send_questgiver_query(WorldWriter& w, Guid npc, uint32_t quest);  // 0x186 CMSG_QUESTGIVER_QUERY_QUEST
Result<void> send_questgiver_accept(WorldWriter& w, Guid npc, uint32_t quest);  // 0x189 CMSG_QUESTGIVER_ACCEPT_QUEST
Result<void> send_questgiver_complete(WorldWriter& w, Guid npc, uint32_t quest);  // 0x18A CMSG_QUESTGIVER_COMPLETE_QUEST
Result<void> send_questgiver_request_reward(WorldWriter& w, Guid npc, uint32_t quest);  // 0x18C CMSG_QUESTGIVER_REQUEST_REWARD
Result<void> send_questgiver_choose_reward(WorldWriter& w, Guid npc, uint32_t quest, uint32_t choice);  // 0x18E CMSG_QUESTGIVER_CHOOSE_REWARD
Result<void> send_questlog_remove(WorldWriter& w, uint8_t slot);  // 0x194 CMSG_QUESTLOG_REMOVE_QUEST
Result<void> send_quest_confirm_accept(WorldWriter& w, uint32_t quest);  // 0x19B CMSG_QUEST_CONFIRM_ACCEPT
Result<void> send_push_quest_to_party(WorldWriter& w, uint32_t quest);  // 0x19D CMSG_PUSHQUESTTOPARTY
Result<void> send_activate_taxi(WorldWriter& w, Guid guid, uint32_t source_node, uint32_t dest_node);  // 0x1AD CMSG_ACTIVATETAXI
Result<void> send_petition_sign(WorldWriter& w, Guid item, uint8_t byte);  // 0x1C0 CMSG_PETITION_SIGN
Result<void> send_offer_petition(WorldWriter& w, Guid item, Guid player);  // 0x1C3 CMSG_OFFER_PETITION
Result<void> send_petition_query(WorldWriter& w, uint32_t petition_id, Guid item);  // 0x1C6 CMSG_PETITION_QUERY
Result<void> send_set_sheathed(WorldWriter& w, uint32_t state);  // 0x1E0 CMSG_SETSHEATHED
Result<void> send_battlefield_list(WorldWriter& w, uint32_t map_id);  // 0x23C CMSG_BATTLEFIELD_LIST
Result<void> send_battlefield_join(WorldWriter& w, uint32_t map_id, uint32_t instance_id, bool as_group);  // 0x23E CMSG_BATTLEFIELD_JOIN
Result<void> send_quest_push_result(WorldWriter& w, Guid sharer, uint8_t msg);  // 0x276 MSG_QUEST_PUSH_RESULT
Result<void> send_far_sight(WorldWriter& w, bool engage);  // 0x27A CMSG_FAR_SIGHT
Result<void> send_battlefield_port(WorldWriter& w, uint32_t map_id, bool accept);  // 0x2D5 CMSG_BATTLEFIELD_PORT
Result<void> send_leave_battlefield(WorldWriter& w, uint32_t map_id);  // 0x2E1 CMSG_LEAVE_BATTLEFIELD
Result<void> send_battlemaster_join(WorldWriter& w, Guid battlemaster, uint32_t map_id, uint32_t instance_id, bool as_group);  // 0x2EE CMSG_BATTLEMASTER_JOIN
Result<void> send_set_faction_inactive(WorldWriter& w, uint32_t rep_list_id, bool inactive);  // 0x317 CMSG_SET_FACTION_INACTIVE
Result<void> send_set_watched_faction(WorldWriter& w, int32_t rep_list_id);  // 0x318 CMSG_SET_WATCHED_FACTION
Result<void> send_buy_lottery_ticket(WorldWriter& w, uint32_t first, uint32_t second);  // 0x336 CMSG_BUY_LOTTERY_TICKET_OBSOLETE

}  // namespace korvath::protocol

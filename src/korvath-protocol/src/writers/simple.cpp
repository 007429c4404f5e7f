// The client message writers whose body is their arguments in order.

#include "korvath/protocol/writers/simple.hpp"

#include "korvath/protocol/writers/body.hpp"

namespace korvath::protocol {

Result<void> send_force_logout(WorldWriter& w) { return send_body(w, 0x04A, {}); }

Result<void> send_logout(WorldWriter& w) { return send_body(w, 0x04B, {}); }

Result<void> send_logout_cancel(WorldWriter& w) { return send_body(w, 0x04E, {}); }

Result<void> send_friend_list_request(WorldWriter& w) { return send_body(w, 0x066, {}); }

Result<void> send_group_accept(WorldWriter& w) { return send_body(w, 0x072, {}); }

Result<void> send_group_decline(WorldWriter& w) { return send_body(w, 0x073, {}); }

Result<void> send_group_leave(WorldWriter& w) { return send_body(w, 0x07B, {}); }

Result<void> send_guild_accept(WorldWriter& w) { return send_body(w, 0x084, {}); }

Result<void> send_guild_decline(WorldWriter& w) { return send_body(w, 0x085, {}); }

Result<void> send_guild_info_request(WorldWriter& w) { return send_body(w, 0x087, {}); }

Result<void> send_guild_roster_request(WorldWriter& w) { return send_body(w, 0x089, {}); }

Result<void> send_guild_leave(WorldWriter& w) { return send_body(w, 0x08D, {}); }

Result<void> send_guild_disband(WorldWriter& w) { return send_body(w, 0x08F, {}); }

Result<void> send_opening_cinematic(WorldWriter& w) { return send_body(w, 0x0F9, {}); }

Result<void> send_next_cinematic_camera(WorldWriter& w) { return send_body(w, 0x0FB, {}); }

Result<void> send_complete_cinematic(WorldWriter& w) { return send_body(w, 0x0FC, {}); }

Result<void> send_tutorial_clear(WorldWriter& w) { return send_body(w, 0x0FF, {}); }

Result<void> send_tutorial_reset(WorldWriter& w) { return send_body(w, 0x100, {}); }

Result<void> send_begin_trade(WorldWriter& w) { return send_body(w, 0x117, {}); }

Result<void> send_busy_trade(WorldWriter& w) { return send_body(w, 0x118, {}); }

Result<void> send_ignore_trade(WorldWriter& w) { return send_body(w, 0x119, {}); }

Result<void> send_unaccept_trade(WorldWriter& w) { return send_body(w, 0x11B, {}); }

Result<void> send_cancel_trade(WorldWriter& w) { return send_body(w, 0x11C, {}); }

Result<void> send_attack_stop(WorldWriter& w) { return send_body(w, 0x142, {}); }

Result<void> send_repop_request(WorldWriter& w) { return send_body(w, 0x15A, {}); }

Result<void> send_loot_money(WorldWriter& w) { return send_body(w, 0x15E, {}); }

Result<void> send_mount_special(WorldWriter& w) { return send_body(w, 0x171, {}); }

Result<void> send_played_time(WorldWriter& w) { return send_body(w, 0x1CC, {}); }

Result<void> send_query_time(WorldWriter& w) { return send_body(w, 0x1CE, {}); }

Result<void> send_gm_ticket_get(WorldWriter& w) { return send_body(w, 0x211, {}); }

Result<void> send_corpse_query(WorldWriter& w) { return send_body(w, 0x216, {}); }

Result<void> send_gm_ticket_delete(WorldWriter& w) { return send_body(w, 0x217, {}); }

Result<void> send_gm_ticket_system_status(WorldWriter& w) { return send_body(w, 0x21A, {}); }

Result<void> send_guild_del_rank(WorldWriter& w) { return send_body(w, 0x233, {}); }

Result<void> send_toggle_pvp(WorldWriter& w) { return send_body(w, 0x253, {}); }

Result<void> send_cancel_auto_repeat(WorldWriter& w) { return send_body(w, 0x26D, {}); }

Result<void> send_query_next_mail_time(WorldWriter& w) { return send_body(w, 0x284, {}); }

Result<void> send_group_raid_convert(WorldWriter& w) { return send_body(w, 0x28E, {}); }

Result<void> send_meeting_stone_leave(WorldWriter& w) { return send_body(w, 0x293, {}); }

Result<void> send_meeting_stone_status_query(WorldWriter& w) { return send_body(w, 0x296, {}); }

Result<void> send_self_res(WorldWriter& w) { return send_body(w, 0x2B3, {}); }

Result<void> send_toggle_helm(WorldWriter& w) { return send_body(w, 0x2B9, {}); }

Result<void> send_toggle_cloak(WorldWriter& w) { return send_body(w, 0x2BA, {}); }

Result<void> send_request_raid_info(WorldWriter& w) { return send_body(w, 0x2CD, {}); }

Result<void> send_battlefield_status_request(WorldWriter& w) { return send_body(w, 0x2D3, {}); }

Result<void> send_request_battlefield_score_data(WorldWriter& w) { return send_body(w, 0x2E0, {}); }

Result<void> send_request_battlefield_positions(WorldWriter& w) { return send_body(w, 0x2E9, {}); }

Result<void> send_reset_instances(WorldWriter& w) { return send_body(w, 0x31D, {}); }

Result<void> send_ready_check_start(WorldWriter& w) { return send_body(w, 0x322, {}); }

Result<void> send_lottery_query(WorldWriter& w) { return send_body(w, 0x334, {}); }

Result<void> send_name_query(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x050);
}

Result<void> send_del_friend(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x06A);
}

Result<void> send_del_ignore(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x06D);
}

Result<void> send_group_set_leader(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x078);
}

Result<void> send_game_obj_use(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x0B1);
}

Result<void> send_inspect(WorldWriter& w, Guid target) {
    return BodyWriter(8).guid(target).send(w, 0x114);
}

Result<void> send_initiate_trade(WorldWriter& w, Guid target) {
    return BodyWriter(8).guid(target).send(w, 0x116);
}

Result<void> send_set_selection(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x13D);
}

Result<void> send_attack_swing(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x141);
}

Result<void> send_loot(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x15D);
}

Result<void> send_loot_release(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x15F);
}

Result<void> send_duel_accepted(WorldWriter& w, Guid arbiter) {
    return BodyWriter(8).guid(arbiter).send(w, 0x16C);
}

Result<void> send_duel_cancelled(WorldWriter& w, Guid arbiter) {
    return BodyWriter(8).guid(arbiter).send(w, 0x16D);
}

Result<void> send_pet_abandon(WorldWriter& w, Guid pet_guid) {
    return BodyWriter(8).guid(pet_guid).send(w, 0x176);
}

Result<void> send_gossip_hello(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x17B);
}

Result<void> send_questgiver_status_query(WorldWriter& w, Guid npc) {
    return BodyWriter(8).guid(npc).send(w, 0x182);
}

Result<void> send_questgiver_hello(WorldWriter& w, Guid npc) {
    return BodyWriter(8).guid(npc).send(w, 0x184);
}

Result<void> send_list_inventory(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x19E);
}

Result<void> send_taxi_node_status_query(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x1AA);
}

Result<void> send_taxi_query_nodes(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x1AC);
}

Result<void> send_trainer_list(WorldWriter& w, Guid trainer) {
    return BodyWriter(8).guid(trainer).send(w, 0x1B0);
}

Result<void> send_binder_activate(WorldWriter& w, Guid binder) {
    return BodyWriter(8).guid(binder).send(w, 0x1B5);
}

Result<void> send_banker_activate(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x1B7);
}

Result<void> send_buy_bank_slot(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x1B9);
}

Result<void> send_petition_show_list(WorldWriter& w, Guid npc) {
    return BodyWriter(8).guid(npc).send(w, 0x1BB);
}

Result<void> send_petition_show_signatures(WorldWriter& w, Guid item) {
    return BodyWriter(8).guid(item).send(w, 0x1BE);
}

Result<void> send_petition_decline(WorldWriter& w, Guid item) {
    return BodyWriter(8).guid(item).send(w, 0x1C2);
}

Result<void> send_turn_in_petition(WorldWriter& w, Guid item) {
    return BodyWriter(8).guid(item).send(w, 0x1C4);
}

Result<void> send_reclaim_corpse(WorldWriter& w, Guid corpse) {
    return BodyWriter(8).guid(corpse).send(w, 0x1D2);
}

Result<void> send_tabard_vendor_activate(WorldWriter& w, Guid npc) {
    return BodyWriter(8).guid(npc).send(w, 0x1F2);
}

Result<void> send_spirit_healer_activate(WorldWriter& w, Guid npc) {
    return BodyWriter(8).guid(npc).send(w, 0x21C);
}

Result<void> send_chat_ignored(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x225);
}

Result<void> send_get_mail_list(WorldWriter& w, Guid mailbox) {
    return BodyWriter(8).guid(mailbox).send(w, 0x23A);
}

Result<void> send_auction_hello(WorldWriter& w, Guid auctioneer) {
    return BodyWriter(8).guid(auctioneer).send(w, 0x255);
}

Result<void> send_list_stabled_pets(WorldWriter& w, Guid npc) {
    return BodyWriter(8).guid(npc).send(w, 0x26F);
}

Result<void> send_stable_pet(WorldWriter& w, Guid npc) {
    return BodyWriter(8).guid(npc).send(w, 0x270);
}

Result<void> send_buy_stable_slot(WorldWriter& w, Guid npc) {
    return BodyWriter(8).guid(npc).send(w, 0x272);
}

Result<void> send_request_party_member_stats(WorldWriter& w, Guid guid) {
    return BodyWriter(8).guid(guid).send(w, 0x27F);
}

Result<void> send_meeting_stone_join(WorldWriter& w, Guid go_guid) {
    return BodyWriter(8).guid(go_guid).send(w, 0x292);
}

Result<void> send_talent_wipe_confirm(WorldWriter& w, Guid trainer) {
    return BodyWriter(8).guid(trainer).send(w, 0x2AA);
}

Result<void> send_summon_response(WorldWriter& w, Guid summoner) {
    return BodyWriter(8).guid(summoner).send(w, 0x2AC);
}

Result<void> send_inspect_honor_stats(WorldWriter& w, Guid target) {
    return BodyWriter(8).guid(target).send(w, 0x2D6);
}

Result<void> send_battlemaster_hello(WorldWriter& w, Guid npc) {
    return BodyWriter(8).guid(npc).send(w, 0x2D7);
}

Result<void> send_area_spirit_healer_query(WorldWriter& w, Guid healer) {
    return BodyWriter(8).guid(healer).send(w, 0x2E2);
}

Result<void> send_area_spirit_healer_queue(WorldWriter& w, Guid healer) {
    return BodyWriter(8).guid(healer).send(w, 0x2E3);
}

Result<void> send_pet_stop_attack(WorldWriter& w, Guid pet_guid) {
    return BodyWriter(8).guid(pet_guid).send(w, 0x2EA);
}

Result<void> send_pet_unlearn(WorldWriter& w, Guid trainer) {
    return BodyWriter(8).guid(trainer).send(w, 0x2F0);
}

Result<void> send_set_action_button(WorldWriter& w, uint8_t button, uint32_t packed) {
    return BodyWriter(5).u8(button).u32(packed).send(w, 0x128);
}

Result<void> send_cancel_cast(WorldWriter& w, uint32_t spell_id) {
    return BodyWriter(4).u32(spell_id).send(w, 0x12F);
}

Result<void> send_cancel_aura(WorldWriter& w, uint32_t spell_id) {
    return BodyWriter(4).u32(spell_id).send(w, 0x136);
}

Result<void> send_cancel_channelling(WorldWriter& w, uint32_t spell_id) {
    return BodyWriter(4).u32(spell_id).send(w, 0x13B);
}

Result<void> send_pet_action(WorldWriter& w, Guid pet_guid, uint32_t packed, Guid target_guid) {
    return BodyWriter(20).guid(pet_guid).u32(packed).guid(target_guid).send(w, 0x175);
}

Result<void> send_trainer_buy_spell(WorldWriter& w, Guid trainer, uint32_t spell_id) {
    return BodyWriter(12).guid(trainer).u32(spell_id).send(w, 0x1B2);
}

Result<void> send_unlearn_skill(WorldWriter& w, uint32_t skill_id) {
    return BodyWriter(4).u32(skill_id).send(w, 0x202);
}

Result<void> send_skill_buy_step(WorldWriter& w, uint32_t skill_id) {
    return BodyWriter(4).u32(skill_id).send(w, 0x21F);
}

Result<void> send_learn_talent(WorldWriter& w, uint32_t talent_id, uint32_t rank) {
    return BodyWriter(8).u32(talent_id).u32(rank).send(w, 0x251);
}

Result<void> send_pet_cancel_aura(WorldWriter& w, Guid pet_guid, uint32_t spell_id) {
    return BodyWriter(12).guid(pet_guid).u32(spell_id).send(w, 0x26B);
}

Result<void> send_unstable_pet(WorldWriter& w, Guid npc, uint32_t pet_number) {
    return BodyWriter(12).guid(npc).u32(pet_number).send(w, 0x271);
}

Result<void> send_stable_swap_pet(WorldWriter& w, Guid npc, uint32_t pet_number) {
    return BodyWriter(12).guid(npc).u32(pet_number).send(w, 0x275);
}

Result<void> send_set_action_bar_toggles(WorldWriter& w, uint8_t toggles) {
    return BodyWriter(1).u8(toggles).send(w, 0x2BF);
}

Result<void> send_pet_spell_autocast(WorldWriter& w, Guid pet_guid, uint32_t spell_id, bool enabled) {
    return BodyWriter(13).guid(pet_guid).u32(spell_id).boolean(enabled).send(w, 0x2F3);
}

Result<void> send_join_channel(WorldWriter& w, std::string_view name, std::string_view password) {
    return BodyWriter(2 + name.size() + password.size()).text(name).text(password).send(w, 0x097);
}

Result<void> send_leave_channel(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x098);
}

Result<void> send_channel_list(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x09A);
}

Result<void> send_channel_password(WorldWriter& w, std::string_view name, std::string_view password) {
    return BodyWriter(2 + name.size() + password.size()).text(name).text(password).send(w, 0x09C);
}

Result<void> send_channel_set_owner(WorldWriter& w, std::string_view name, std::string_view player) {
    return BodyWriter(2 + name.size() + player.size()).text(name).text(player).send(w, 0x09D);
}

Result<void> send_channel_owner(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x09E);
}

Result<void> send_channel_moderator(WorldWriter& w, std::string_view name, std::string_view player) {
    return BodyWriter(2 + name.size() + player.size()).text(name).text(player).send(w, 0x09F);
}

Result<void> send_channel_unmoderator(WorldWriter& w, std::string_view name, std::string_view player) {
    return BodyWriter(2 + name.size() + player.size()).text(name).text(player).send(w, 0x0A0);
}

Result<void> send_channel_mute(WorldWriter& w, std::string_view name, std::string_view player) {
    return BodyWriter(2 + name.size() + player.size()).text(name).text(player).send(w, 0x0A1);
}

Result<void> send_channel_unmute(WorldWriter& w, std::string_view name, std::string_view player) {
    return BodyWriter(2 + name.size() + player.size()).text(name).text(player).send(w, 0x0A2);
}

Result<void> send_channel_invite(WorldWriter& w, std::string_view name, std::string_view player) {
    return BodyWriter(2 + name.size() + player.size()).text(name).text(player).send(w, 0x0A3);
}

Result<void> send_channel_kick(WorldWriter& w, std::string_view name, std::string_view player) {
    return BodyWriter(2 + name.size() + player.size()).text(name).text(player).send(w, 0x0A4);
}

Result<void> send_channel_ban(WorldWriter& w, std::string_view name, std::string_view player) {
    return BodyWriter(2 + name.size() + player.size()).text(name).text(player).send(w, 0x0A5);
}

Result<void> send_channel_unban(WorldWriter& w, std::string_view name, std::string_view player) {
    return BodyWriter(2 + name.size() + player.size()).text(name).text(player).send(w, 0x0A6);
}

Result<void> send_channel_announcements(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x0A7);
}

Result<void> send_channel_moderate(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x0A8);
}

Result<void> send_add_friend(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x069);
}

Result<void> send_add_ignore(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x06C);
}

Result<void> send_group_invite(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x06E);
}

Result<void> send_group_uninvite(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x075);
}

Result<void> send_guild_create(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x081);
}

Result<void> send_guild_invite(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x082);
}

Result<void> send_guild_promote(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x08B);
}

Result<void> send_guild_demote(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x08C);
}

Result<void> send_guild_remove(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x08E);
}

Result<void> send_guild_leader(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x090);
}

Result<void> send_guild_motd(WorldWriter& w, std::string_view motd) {
    return BodyWriter(1 + motd.size()).text(motd).send(w, 0x091);
}

Result<void> send_guild_add_rank(WorldWriter& w, std::string_view name) {
    return BodyWriter(1 + name.size()).text(name).send(w, 0x232);
}

Result<void> send_guild_info_text(WorldWriter& w, std::string_view text) {
    return BodyWriter(1 + text.size()).text(text).send(w, 0x2FC);
}

Result<void> send_guild_query(WorldWriter& w, uint32_t guild_id) {
    return BodyWriter(4).u32(guild_id).send(w, 0x054);
}

Result<void> send_loot_method(WorldWriter& w, uint32_t method, Guid master, uint32_t threshold) {
    return BodyWriter(16).u32(method).guid(master).u32(threshold).send(w, 0x07A);
}

Result<void> send_minimap_ping(WorldWriter& w, float x, float y) {
    return BodyWriter(8).f32(x).f32(y).send(w, 0x1D5);
}

Result<void> send_random_roll(WorldWriter& w, uint32_t min, uint32_t max) {
    return BodyWriter(8).u32(min).u32(max).send(w, 0x1FB);
}

Result<void> send_lfg_query(WorldWriter& w, uint32_t criterion, uint32_t class_id) {
    return BodyWriter(8).u32(criterion).u32(class_id).send(w, 0x1FF);
}

Result<void> send_set_looking_for_group(WorldWriter& w, const std::array<uint32_t, 3>& slots, std::string_view comment) {
    BodyWriter b(13 + comment.size());
    for (auto v : slots) b.u32(v);
    b.text(comment);
    return b.send(w, 0x200);
}

Result<void> send_guild_rank(WorldWriter& w, uint32_t rank_id, uint32_t rights, std::string_view name) {
    return BodyWriter(9 + name.size()).u32(rank_id).u32(rights).text(name).send(w, 0x231);
}

Result<void> send_guild_set_public_note(WorldWriter& w, std::string_view name, std::string_view note) {
    return BodyWriter(2 + name.size() + note.size()).text(name).text(note).send(w, 0x234);
}

Result<void> send_guild_set_officer_note(WorldWriter& w, std::string_view name, std::string_view note) {
    return BodyWriter(2 + name.size() + note.size()).text(name).text(note).send(w, 0x235);
}

Result<void> send_group_change_sub_group(WorldWriter& w, std::string_view name, uint8_t group) {
    return BodyWriter(2 + name.size()).text(name).u8(group).send(w, 0x27E);
}

Result<void> send_group_swap_sub_group(WorldWriter& w, std::string_view name, std::string_view other) {
    return BodyWriter(2 + name.size() + other.size()).text(name).text(other).send(w, 0x280);
}

Result<void> send_group_assistant_leader(WorldWriter& w, Guid guid, bool grant) {
    return BodyWriter(9).guid(guid).boolean(grant).send(w, 0x28F);
}

Result<void> send_set_raid_target(WorldWriter& w, uint8_t icon, Guid guid) {
    return BodyWriter(9).u8(icon).guid(guid).send(w, 0x321);
}

Result<void> send_ready_check_answer(WorldWriter& w, bool ready) {
    return BodyWriter(1).boolean(ready).send(w, 0x322);
}

Result<void> send_item_query(WorldWriter& w, uint32_t entry, Guid guid) {
    return BodyWriter(12).u32(entry).guid(guid).send(w, 0x056);
}

Result<void> send_open_item(WorldWriter& w, uint8_t bag_index, uint8_t slot) {
    return BodyWriter(2).u8(bag_index).u8(slot).send(w, 0x0AC);
}

Result<void> send_autostore_loot_item(WorldWriter& w, uint8_t slot) {
    return BodyWriter(1).u8(slot).send(w, 0x108);
}

Result<void> send_auto_equip_item(WorldWriter& w, uint8_t bag_index, uint8_t slot) {
    return BodyWriter(2).u8(bag_index).u8(slot).send(w, 0x10A);
}

Result<void> send_auto_store_bag_item(WorldWriter& w, uint8_t src_bag, uint8_t src_slot, uint8_t dst_bag) {
    return BodyWriter(3).u8(src_bag).u8(src_slot).u8(dst_bag).send(w, 0x10B);
}

Result<void> send_swap_item(WorldWriter& w, uint8_t dst_bag, uint8_t dst_slot, uint8_t src_bag, uint8_t src_slot) {
    return BodyWriter(4).u8(dst_bag).u8(dst_slot).u8(src_bag).u8(src_slot).send(w, 0x10C);
}

Result<void> send_swap_inv_item(WorldWriter& w, uint8_t src_slot, uint8_t dst_slot) {
    return BodyWriter(2).u8(src_slot).u8(dst_slot).send(w, 0x10D);
}

Result<void> send_split_item(WorldWriter& w, uint8_t src_bag, uint8_t src_slot, uint8_t dst_bag, uint8_t dst_slot, uint8_t count) {
    return BodyWriter(5).u8(src_bag).u8(src_slot).u8(dst_bag).u8(dst_slot).u8(count).send(w, 0x10E);
}

Result<void> send_set_trade_item(WorldWriter& w, uint8_t trade_slot, uint8_t bag, uint8_t slot) {
    return BodyWriter(3).u8(trade_slot).u8(bag).u8(slot).send(w, 0x11D);
}

Result<void> send_clear_trade_item(WorldWriter& w, uint8_t trade_slot) {
    return BodyWriter(1).u8(trade_slot).send(w, 0x11E);
}

Result<void> send_set_trade_gold(WorldWriter& w, uint32_t copper) {
    return BodyWriter(4).u32(copper).send(w, 0x11F);
}

Result<void> send_sell_item(WorldWriter& w, Guid vendor, Guid item_guid, uint8_t count) {
    return BodyWriter(17).guid(vendor).guid(item_guid).u8(count).send(w, 0x1A0);
}

Result<void> send_buy_item_in_slot(WorldWriter& w, Guid vendor, uint32_t entry, Guid bag_guid, uint8_t bag_slot, uint8_t count) {
    return BodyWriter(22)
        .guid(vendor)
        .u32(entry)
        .guid(bag_guid)
        .u8(bag_slot)
        .u8(count)
        .send(w, 0x1A3);
}

Result<void> send_wrap_item(WorldWriter& w, uint8_t gift_bag, uint8_t gift_slot, uint8_t item_bag, uint8_t item_slot) {
    return BodyWriter(4).u8(gift_bag).u8(gift_slot).u8(item_bag).u8(item_slot).send(w, 0x1D3);
}

Result<void> send_mail_take_money(WorldWriter& w, Guid mailbox, uint32_t mail_id) {
    return BodyWriter(12).guid(mailbox).u32(mail_id).send(w, 0x245);
}

Result<void> send_mail_take_item(WorldWriter& w, Guid mailbox, uint32_t mail_id) {
    return BodyWriter(12).guid(mailbox).u32(mail_id).send(w, 0x246);
}

Result<void> send_mail_mark_as_read(WorldWriter& w, Guid mailbox, uint32_t mail_id) {
    return BodyWriter(12).guid(mailbox).u32(mail_id).send(w, 0x247);
}

Result<void> send_mail_return_to_sender(WorldWriter& w, Guid mailbox, uint32_t mail_id) {
    return BodyWriter(12).guid(mailbox).u32(mail_id).send(w, 0x248);
}

Result<void> send_mail_delete(WorldWriter& w, Guid mailbox, uint32_t mail_id) {
    return BodyWriter(12).guid(mailbox).u32(mail_id).send(w, 0x249);
}

Result<void> send_auction_sell_item(WorldWriter& w, Guid auctioneer, Guid item_guid, uint32_t bid, uint32_t buyout, uint32_t etime_minutes) {
    return BodyWriter(28)
        .guid(auctioneer)
        .guid(item_guid)
        .u32(bid)
        .u32(buyout)
        .u32(etime_minutes)
        .send(w, 0x256);
}

Result<void> send_auction_remove_item(WorldWriter& w, Guid auctioneer, uint32_t auction_id) {
    return BodyWriter(12).guid(auctioneer).u32(auction_id).send(w, 0x257);
}

Result<void> send_auction_list_owner_items(WorldWriter& w, Guid auctioneer, uint32_t list_from) {
    return BodyWriter(12).guid(auctioneer).u32(list_from).send(w, 0x259);
}

Result<void> send_auction_place_bid(WorldWriter& w, Guid auctioneer, uint32_t auction_id, uint32_t price) {
    return BodyWriter(16).guid(auctioneer).u32(auction_id).u32(price).send(w, 0x25A);
}

Result<void> send_set_ammo(WorldWriter& w, uint32_t entry) {
    return BodyWriter(4).u32(entry).send(w, 0x268);
}

Result<void> send_auto_store_bank_item(WorldWriter& w, uint8_t bag, uint8_t slot) {
    return BodyWriter(2).u8(bag).u8(slot).send(w, 0x282);
}

Result<void> send_auto_bank_item(WorldWriter& w, uint8_t bag, uint8_t slot) {
    return BodyWriter(2).u8(bag).u8(slot).send(w, 0x283);
}

Result<void> send_buyback_item(WorldWriter& w, Guid vendor, uint32_t slot) {
    return BodyWriter(12).guid(vendor).u32(slot).send(w, 0x290);
}

Result<void> send_loot_roll(WorldWriter& w, Guid looted_target, uint32_t item_slot, uint8_t roll_type) {
    return BodyWriter(13).guid(looted_target).u32(item_slot).u8(roll_type).send(w, 0x2A0);
}

Result<void> send_loot_master_give(WorldWriter& w, Guid guid, uint8_t slot, Guid target) {
    return BodyWriter(17).guid(guid).u8(slot).guid(target).send(w, 0x2A3);
}

Result<void> send_repair_item(WorldWriter& w, Guid vendor, Guid item_guid) {
    return BodyWriter(16).guid(vendor).guid(item_guid).send(w, 0x2A8);
}

Result<void> send_pet_name_query(WorldWriter& w, uint32_t pet_number, Guid guid) {
    return BodyWriter(12).u32(pet_number).guid(guid).send(w, 0x052);
}

Result<void> send_page_text_query(WorldWriter& w, uint32_t page_id, Guid guid) {
    return BodyWriter(12).u32(page_id).guid(guid).send(w, 0x05A);
}

Result<void> send_quest_query(WorldWriter& w, uint32_t quest) {
    return BodyWriter(4).u32(quest).send(w, 0x05C);
}

Result<void> send_game_object_query(WorldWriter& w, uint32_t entry, Guid guid) {
    return BodyWriter(12).u32(entry).guid(guid).send(w, 0x05E);
}

Result<void> send_creature_query(WorldWriter& w, uint32_t entry, Guid guid) {
    return BodyWriter(12).u32(entry).guid(guid).send(w, 0x060);
}

Result<void> send_area_trigger(WorldWriter& w, uint32_t trigger_id) {
    return BodyWriter(4).u32(trigger_id).send(w, 0x0B4);
}

Result<void> send_tutorial_flag(WorldWriter& w, uint32_t id) {
    return BodyWriter(4).u32(id).send(w, 0x0FE);
}

Result<void> send_stand_state_change(WorldWriter& w, uint32_t state) {
    return BodyWriter(4).u32(state).send(w, 0x101);
}

Result<void> send_set_faction_at_war(WorldWriter& w, uint32_t rep_list_id, bool at_war) {
    return BodyWriter(5).u32(rep_list_id).boolean(at_war).send(w, 0x125);
}

Result<void> send_resurrect_response(WorldWriter& w, Guid caster, bool accept) {
    return BodyWriter(9).guid(caster).boolean(accept).send(w, 0x15C);
}

Result<void> send_npc_text_query(WorldWriter& w, uint32_t text_id, Guid guid) {
    return BodyWriter(12).u32(text_id).guid(guid).send(w, 0x17F);
}

Result<void> send_questgiver_query(WorldWriter& w, Guid npc, uint32_t quest) {
    return BodyWriter(12).guid(npc).u32(quest).send(w, 0x186);
}

Result<void> send_questgiver_accept(WorldWriter& w, Guid npc, uint32_t quest) {
    return BodyWriter(12).guid(npc).u32(quest).send(w, 0x189);
}

Result<void> send_questgiver_complete(WorldWriter& w, Guid npc, uint32_t quest) {
    return BodyWriter(12).guid(npc).u32(quest).send(w, 0x18A);
}

Result<void> send_questgiver_request_reward(WorldWriter& w, Guid npc, uint32_t quest) {
    return BodyWriter(12).guid(npc).u32(quest).send(w, 0x18C);
}

Result<void> send_questgiver_choose_reward(WorldWriter& w, Guid npc, uint32_t quest, uint32_t choice) {
    return BodyWriter(16).guid(npc).u32(quest).u32(choice).send(w, 0x18E);
}

Result<void> send_questlog_remove(WorldWriter& w, uint8_t slot) {
    return BodyWriter(1).u8(slot).send(w, 0x194);
}

Result<void> send_quest_confirm_accept(WorldWriter& w, uint32_t quest) {
    return BodyWriter(4).u32(quest).send(w, 0x19B);
}

Result<void> send_push_quest_to_party(WorldWriter& w, uint32_t quest) {
    return BodyWriter(4).u32(quest).send(w, 0x19D);
}

Result<void> send_activate_taxi(WorldWriter& w, Guid guid, uint32_t source_node, uint32_t dest_node) {
    return BodyWriter(16).guid(guid).u32(source_node).u32(dest_node).send(w, 0x1AD);
}

Result<void> send_petition_sign(WorldWriter& w, Guid item, uint8_t byte) {
    return BodyWriter(9).guid(item).u8(byte).send(w, 0x1C0);
}

Result<void> send_offer_petition(WorldWriter& w, Guid item, Guid player) {
    return BodyWriter(16).guid(item).guid(player).send(w, 0x1C3);
}

Result<void> send_petition_query(WorldWriter& w, uint32_t petition_id, Guid item) {
    return BodyWriter(12).u32(petition_id).guid(item).send(w, 0x1C6);
}

Result<void> send_set_sheathed(WorldWriter& w, uint32_t state) {
    return BodyWriter(4).u32(state).send(w, 0x1E0);
}

Result<void> send_battlefield_list(WorldWriter& w, uint32_t map_id) {
    return BodyWriter(4).u32(map_id).send(w, 0x23C);
}

Result<void> send_battlefield_join(WorldWriter& w, uint32_t map_id, uint32_t instance_id, bool as_group) {
    return BodyWriter(9).u32(map_id).u32(instance_id).boolean(as_group).send(w, 0x23E);
}

Result<void> send_quest_push_result(WorldWriter& w, Guid sharer, uint8_t msg) {
    return BodyWriter(9).guid(sharer).u8(msg).send(w, 0x276);
}

Result<void> send_far_sight(WorldWriter& w, bool engage) {
    return BodyWriter(1).boolean(engage).send(w, 0x27A);
}

Result<void> send_battlefield_port(WorldWriter& w, uint32_t map_id, bool accept) {
    return BodyWriter(5).u32(map_id).boolean(accept).send(w, 0x2D5);
}

Result<void> send_leave_battlefield(WorldWriter& w, uint32_t map_id) {
    return BodyWriter(4).u32(map_id).send(w, 0x2E1);
}

Result<void> send_battlemaster_join(WorldWriter& w, Guid battlemaster, uint32_t map_id, uint32_t instance_id, bool as_group) {
    return BodyWriter(17)
        .guid(battlemaster)
        .u32(map_id)
        .u32(instance_id)
        .boolean(as_group)
        .send(w, 0x2EE);
}

Result<void> send_set_faction_inactive(WorldWriter& w, uint32_t rep_list_id, bool inactive) {
    return BodyWriter(5).u32(rep_list_id).boolean(inactive).send(w, 0x317);
}

Result<void> send_set_watched_faction(WorldWriter& w, int32_t rep_list_id) {
    return BodyWriter(4).i32(rep_list_id).send(w, 0x318);
}

Result<void> send_buy_lottery_ticket(WorldWriter& w, uint32_t first, uint32_t second) {
    return BodyWriter(8).u32(first).u32(second).send(w, 0x336);
}

}  // namespace korvath::protocol

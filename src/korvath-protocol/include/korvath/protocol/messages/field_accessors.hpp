#pragma once
// Object, item, container and unit values by meaning. Every accessor follows one read rule
// of update_fields.hpp (opt, zero, nz, guid, guid-nz); none fails or allocates.

#include <cstdint>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "korvath/protocol/messages/field_indices.hpp"
#include "korvath/protocol/messages/update_fields.hpp"

namespace korvath::protocol {

using OptU32 = std::optional<uint32_t>;
using OptU8 = std::optional<uint8_t>;
using OptF32 = std::optional<float>;
using OptGuid = std::optional<uint64_t>;

namespace fields_detail {
inline OptU8 byte_of(OptU32 v, int k) {
    if (!v) return std::nullopt;
    return static_cast<uint8_t>(*v >> (8 * k));
}
inline uint8_t zbyte(const UpdateFields& f, uint16_t i, int k) { return static_cast<uint8_t>(fields_zero(f, i) >> (8 * k)); }
inline bool zbit(const UpdateFields& f, uint16_t i, uint32_t bit) { return (fields_zero(f, i) & bit) != 0; }
inline OptF32 as_f32(OptU32 v) {
    if (!v) return std::nullopt;
    return fields_bits_to_f32(*v);
}
}  // namespace fields_detail

// Plain accessors by rule; the macros keep the table of names and fields in one place.
#define KORVATH_FIELD_OPT(name, index) \
    inline OptU32 name(const UpdateFields& f) { return fields_u32(f, index); }
#define KORVATH_FIELD_ZERO(name, index) \
    inline uint32_t name(const UpdateFields& f) { return fields_zero(f, index); }
#define KORVATH_FIELD_NZ(name, index) \
    inline OptU32 name(const UpdateFields& f) { return fields_nz(f, index); }
#define KORVATH_FIELD_F32(name, index) \
    inline OptF32 name(const UpdateFields& f) { return fields_detail::as_f32(fields_u32(f, index)); }
#define KORVATH_FIELD_GUID(name, index) \
    inline OptGuid name(const UpdateFields& f) { return fields_u64(f, index); }
#define KORVATH_FIELD_GUID_NZ(name, index) \
    inline OptGuid name(const UpdateFields& f) { return fields_u64_nz(f, index); }
#define KORVATH_FIELD_OPT_BYTE(name, index, k) \
    inline OptU8 name(const UpdateFields& f) { return fields_detail::byte_of(fields_u32(f, index), k); }
#define KORVATH_FIELD_ZERO_BYTE(name, index, k) \
    inline uint8_t name(const UpdateFields& f) { return fields_detail::zbyte(f, index, k); }
#define KORVATH_FIELD_BIT(name, index, bit) \
    inline bool name(const UpdateFields& f) { return fields_detail::zbit(f, index, bit); }
#define KORVATH_FIELD_SLOT_OPT(name, base, stride, max) \
    inline OptU32 name(const UpdateFields& f, uint8_t slot) { \
        if (slot > (max)) return std::nullopt; \
        return fields_u32(f, static_cast<uint16_t>((base) + (stride) * slot)); \
    }
#define KORVATH_FIELD_SLOT_GUID(name, base, stride, max) \
    inline OptGuid name(const UpdateFields& f, uint8_t slot) { \
        if (slot > (max)) return std::nullopt; \
        return fields_u64(f, static_cast<uint16_t>((base) + (stride) * slot)); \
    }

// Object fields.
KORVATH_FIELD_BIT(fields_object_is_container, field_index::OBJECT_TYPE, 0x04)
KORVATH_FIELD_BIT(fields_object_is_item, field_index::OBJECT_TYPE, 0x02)
uint8_t fields_object_type_id(const UpdateFields& f);
KORVATH_FIELD_OPT(fields_object_entry, field_index::OBJECT_ENTRY)
KORVATH_FIELD_F32(fields_object_scale, 4)

// Item and container fields.
KORVATH_FIELD_GUID(fields_item_owner, field_index::ITEM_OWNER)
KORVATH_FIELD_OPT(fields_item_stack_count, field_index::ITEM_STACK_COUNT)
KORVATH_FIELD_SLOT_OPT(fields_item_spell_charges, field_index::ITEM_SPELL_CHARGES, 1, 4)
KORVATH_FIELD_OPT(fields_item_flags, field_index::ITEM_FLAGS)
inline OptU32 fields_item_enchantment_id(const UpdateFields& f, uint8_t slot) {
    if (slot > 6) return std::nullopt;
    return fields_nz(f, static_cast<uint16_t>(field_index::ITEM_ENCHANTMENT + 3 * slot));
}
inline uint32_t fields_item_enchantment_charges(const UpdateFields& f, uint8_t slot) {
    return slot > 6 ? 0 : fields_zero(f, static_cast<uint16_t>(field_index::ITEM_ENCHANTMENT + 2 + 3 * slot));
}
KORVATH_FIELD_ZERO(fields_item_random_properties_id, field_index::ITEM_RANDOM_PROPERTIES_ID)
KORVATH_FIELD_OPT(fields_item_text_id, field_index::ITEM_TEXT_ID)
KORVATH_FIELD_OPT(fields_item_durability, field_index::ITEM_DURABILITY)
KORVATH_FIELD_OPT(fields_item_max_durability, field_index::ITEM_MAX_DURABILITY)
KORVATH_FIELD_OPT(fields_container_num_slots, field_index::CONTAINER_NUM_SLOTS)
KORVATH_FIELD_SLOT_GUID(fields_container_slot_guid, field_index::CONTAINER_SLOT_1, 2, 35)

// Unit fields (players included).
KORVATH_FIELD_GUID_NZ(fields_guid6_nonzero, field_index::UNIT_CHARM)
KORVATH_FIELD_GUID_NZ(fields_unit_summon, field_index::UNIT_SUMMON)
KORVATH_FIELD_GUID_NZ(fields_guid10, field_index::UNIT_CHARMED_BY)
KORVATH_FIELD_GUID_NZ(fields_guid12, field_index::UNIT_SUMMONED_BY)
KORVATH_FIELD_GUID_NZ(fields_unit_created_by, field_index::UNIT_CREATED_BY)
KORVATH_FIELD_GUID_NZ(fields_unit_target, field_index::UNIT_TARGET)
KORVATH_FIELD_GUID_NZ(fields_unit_channel_object, field_index::UNIT_CHANNEL_OBJECT)
inline OptGuid fields_unit_charm_or_summon(const UpdateFields& f) {
    if (auto g = fields_u64_nz(f, field_index::UNIT_CHARM)) return g;
    return fields_u64_nz(f, field_index::UNIT_SUMMON);
}
inline OptGuid fields_unit_controller(const UpdateFields& f, bool summoned) {
    if (auto g = fields_u64_nz(f, field_index::UNIT_CHARMED_BY)) return g;
    return fields_u64_nz(f, summoned ? field_index::UNIT_SUMMONED_BY : field_index::UNIT_CREATED_BY);
}
bool fields_unit_dead_by_health(const UpdateFields& f);
OptU32 fields_unit_display_health(const UpdateFields& f);
KORVATH_FIELD_OPT(fields_unit_health, field_index::UNIT_HEALTH)
bool fields_unit_is_dead(const UpdateFields& f);
OptU32 fields_unit_display_power(const UpdateFields& f, uint8_t power);
KORVATH_FIELD_SLOT_OPT(fields_unit_power, field_index::UNIT_POWER1, 1, 4)
KORVATH_FIELD_OPT(fields_unit_max_health, field_index::UNIT_MAX_HEALTH)
OptU32 fields_unit_display_max_power(const UpdateFields& f, uint8_t power);
KORVATH_FIELD_OPT(fields_unit_level, field_index::UNIT_LEVEL)
KORVATH_FIELD_OPT(fields_unit_faction_template, field_index::UNIT_FACTION_TEMPLATE)
KORVATH_FIELD_OPT(fields_unit_bytes0, field_index::UNIT_BYTES_0)
KORVATH_FIELD_OPT_BYTE(fields_unit_race, field_index::UNIT_BYTES_0, 0)
KORVATH_FIELD_OPT_BYTE(fields_unit_class, field_index::UNIT_BYTES_0, 1)
KORVATH_FIELD_OPT_BYTE(fields_unit_gender, field_index::UNIT_BYTES_0, 2)
KORVATH_FIELD_ZERO_BYTE(fields_unit_power_type, field_index::UNIT_BYTES_0, 3)
KORVATH_FIELD_SLOT_OPT(fields_unit_virtual_item_display, field_index::UNIT_VIRTUAL_ITEM_SLOT_DISPLAY, 1, 2)
KORVATH_FIELD_SLOT_OPT(fields_unit_virtual_item_info, field_index::UNIT_VIRTUAL_ITEM_INFO, 2, 2)
inline OptU8 fields_unit_virtual_item_inventory_type(const UpdateFields& f, uint8_t slot) {
    if (slot > 2) return std::nullopt;
    return fields_detail::byte_of(fields_u32(f, static_cast<uint16_t>(field_index::UNIT_VIRTUAL_ITEM_INFO + 1 + 2 * slot)), 0);
}
KORVATH_FIELD_ZERO(fields_unit_flags, field_index::UNIT_FLAGS)

struct AuraSlot {
    uint32_t spell_id = 0;
    uint8_t slot = 0, flags = 0, level = 0, stack_count = 0;
    friend bool operator==(const AuraSlot&, const AuraSlot&) = default;
};
std::optional<AuraSlot> fields_unit_aura(const UpdateFields& f, uint8_t slot);

KORVATH_FIELD_ZERO(fields_unit_aura_state, field_index::UNIT_AURA_STATE)
KORVATH_FIELD_SLOT_OPT(fields_unit_base_attack_time, field_index::UNIT_BASE_ATTACK_TIME, 1, 1)
KORVATH_FIELD_OPT(fields_unit_ranged_attack_time, field_index::UNIT_RANGED_ATTACK_TIME)
float fields_unit_combat_reach(const UpdateFields& f);
KORVATH_FIELD_OPT(fields_unit_display_id, field_index::UNIT_DISPLAY_ID)
KORVATH_FIELD_OPT(fields_unit_native_display_id, field_index::UNIT_NATIVE_DISPLAY_ID)
KORVATH_FIELD_ZERO(fields_unit_mount_display_id, field_index::UNIT_MOUNT_DISPLAY_ID)
KORVATH_FIELD_F32(fields_unit_min_damage, 134)
KORVATH_FIELD_F32(fields_unit_max_damage, 135)
KORVATH_FIELD_F32(fields_unit_min_offhand_damage, 136)
KORVATH_FIELD_F32(fields_unit_max_offhand_damage, 137)
KORVATH_FIELD_BIT(fields_unit_always_stand, field_index::UNIT_BYTES_1, 0x01000000)
KORVATH_FIELD_BIT(fields_unit_is_creeping, field_index::UNIT_BYTES_1, 0x02000000)
KORVATH_FIELD_BIT(fields_unit_is_untrackable, field_index::UNIT_BYTES_1, 0x04000000)
KORVATH_FIELD_ZERO_BYTE(fields_unit_stand_state, field_index::UNIT_BYTES_1, 0)
KORVATH_FIELD_ZERO_BYTE(fields_unit_pet_loyalty, field_index::UNIT_BYTES_1, 1)
KORVATH_FIELD_ZERO_BYTE(fields_unit_shapeshift_form, field_index::UNIT_BYTES_1, 2)
inline bool fields_unit_has_pet_number(const UpdateFields& f) { return fields_zero(f, field_index::UNIT_PET_NUMBER) != 0; }
KORVATH_FIELD_ZERO(fields_unit_pet_number, field_index::UNIT_PET_NUMBER)
KORVATH_FIELD_OPT(fields_unit_pet_name_timestamp, field_index::UNIT_PET_NAME_TIMESTAMP)
inline std::pair<uint32_t, uint32_t> fields_unit_pet_experience(const UpdateFields& f) {
    return {fields_zero(f, field_index::UNIT_PET_EXPERIENCE), fields_zero(f, field_index::UNIT_PET_NEXT_LEVEL_EXP)};
}
KORVATH_FIELD_ZERO(fields_unit_dynamic_flags, field_index::UNIT_DYNAMIC_FLAGS)
KORVATH_FIELD_BIT(fields_unit_dynflag_dead, field_index::UNIT_DYNAMIC_FLAGS, 0x20)
KORVATH_FIELD_BIT(fields_unit_is_lootable, field_index::UNIT_DYNAMIC_FLAGS, 0x01)
KORVATH_FIELD_BIT(fields_unit_is_rooted, field_index::UNIT_DYNAMIC_FLAGS, 0x08)
KORVATH_FIELD_BIT(fields_unit_is_tapped, field_index::UNIT_DYNAMIC_FLAGS, 0x04)
KORVATH_FIELD_ZERO(fields_unit_channel_spell, field_index::UNIT_CHANNEL_SPELL)
KORVATH_FIELD_NZ(fields_unit_created_by_spell, field_index::UNIT_CREATED_BY_SPELL)
KORVATH_FIELD_ZERO(fields_unit_npc_flags, field_index::UNIT_NPC_FLAGS)
KORVATH_FIELD_ZERO(fields_unit_emote_state, field_index::UNIT_NPC_EMOTE_STATE)
inline uint16_t fields_unit_training_points(const UpdateFields& f) {
    return static_cast<uint16_t>(fields_zero(f, field_index::UNIT_TRAINING_POINTS) >> 16);
}
KORVATH_FIELD_SLOT_OPT(fields_unit_stat, field_index::UNIT_STAT0, 1, 4)
KORVATH_FIELD_SLOT_OPT(fields_unit_resistance, field_index::UNIT_RESISTANCES, 1, 6)
KORVATH_FIELD_OPT(fields_unit_base_mana, field_index::UNIT_BASE_MANA)
KORVATH_FIELD_OPT(fields_unit_base_health, field_index::UNIT_BASE_HEALTH)
KORVATH_FIELD_OPT_BYTE(fields_unit_sheath_state, field_index::UNIT_BYTES_2, 0)
KORVATH_FIELD_OPT(fields_unit_attack_power, field_index::UNIT_ATTACK_POWER)
inline std::pair<uint16_t, uint16_t> fields_unit_attack_power_mods(const UpdateFields& f) {
    uint32_t v = fields_zero(f, field_index::UNIT_ATTACK_POWER_MODS);
    return {static_cast<uint16_t>(v), static_cast<uint16_t>(v >> 16)};
}
KORVATH_FIELD_OPT(fields_unit_ranged_attack_power, field_index::UNIT_RANGED_ATTACK_POWER)
inline std::pair<uint16_t, uint16_t> fields_unit_ranged_attack_power_mods(const UpdateFields& f) {
    uint32_t v = fields_zero(f, field_index::UNIT_RANGED_ATTACK_POWER_MODS);
    return {static_cast<uint16_t>(v), static_cast<uint16_t>(v >> 16)};
}
KORVATH_FIELD_F32(fields_unit_min_ranged_damage, 171)
KORVATH_FIELD_F32(fields_unit_max_ranged_damage, 172)

// Player fields (a player record).
bool fields_player_dead_or_ghost(const UpdateFields& f);
uint64_t fields_player_duel_arbiter(const UpdateFields& f);
KORVATH_FIELD_ZERO(fields_player_flags, field_index::PLAYER_FLAGS)
KORVATH_FIELD_BIT(fields_player_hide_cloak, field_index::PLAYER_FLAGS, 0x800)
KORVATH_FIELD_BIT(fields_player_hide_helm, field_index::PLAYER_FLAGS, 0x400)
KORVATH_FIELD_BIT(fields_player_is_ghost, field_index::PLAYER_FLAGS, 0x10)
KORVATH_FIELD_BIT(fields_player_is_group_leader, field_index::PLAYER_FLAGS, 0x01)
KORVATH_FIELD_ZERO(fields_player_guild_id, field_index::PLAYER_GUILD_ID)
KORVATH_FIELD_ZERO(fields_player_guild_rank, field_index::PLAYER_GUILD_RANK)
KORVATH_FIELD_OPT_BYTE(fields_player_skin, field_index::PLAYER_BYTES, 0)
KORVATH_FIELD_OPT_BYTE(fields_player_face, field_index::PLAYER_BYTES, 1)
KORVATH_FIELD_OPT_BYTE(fields_player_hair_style, field_index::PLAYER_BYTES, 2)
KORVATH_FIELD_OPT_BYTE(fields_player_hair_color, field_index::PLAYER_BYTES, 3)
KORVATH_FIELD_OPT_BYTE(fields_player_facial_hair, field_index::PLAYER_BYTES_2, 0)
KORVATH_FIELD_OPT_BYTE(fields_player_bank_bag_slots, field_index::PLAYER_BYTES_2, 2)
KORVATH_FIELD_OPT_BYTE(fields_player_rest_state, field_index::PLAYER_BYTES_2, 3)
KORVATH_FIELD_OPT_BYTE(fields_player_drunk_byte, field_index::PLAYER_BYTES_3, 1)
KORVATH_FIELD_OPT_BYTE(fields_player_bytes3_byte2, field_index::PLAYER_BYTES_3, 2)
KORVATH_FIELD_OPT_BYTE(fields_player_honor_rank, field_index::PLAYER_BYTES_3, 3)
KORVATH_FIELD_ZERO(fields_player_duel_team, field_index::PLAYER_DUEL_TEAM)

struct QuestLogSlot {
    uint32_t quest_id = 0;
    std::array<uint8_t, 4> counters{};
    uint8_t state = 0;
    uint32_t timer = 0;
    friend bool operator==(const QuestLogSlot&, const QuestLogSlot&) = default;
};
std::optional<QuestLogSlot> fields_player_quest_log_slot(const UpdateFields& f, uint8_t slot);
std::array<uint32_t, 60> fields_player_quest_log_words(const UpdateFields& f);

inline OptU32 fields_player_visible_item_entry(const UpdateFields& f, uint8_t slot) {
    if (slot > 18) return std::nullopt;
    return fields_nz(f, static_cast<uint16_t>(field_index::PLAYER_VISIBLE_ITEM_1 + 12 * slot));
}
inline OptU32 fields_player_visible_item_enchant(const UpdateFields& f, uint8_t slot, uint8_t enchant) {
    if (slot > 18 || enchant > 6) return std::nullopt;
    return fields_nz(f, static_cast<uint16_t>(field_index::PLAYER_VISIBLE_ITEM_1 + 1 + 12 * slot + enchant));
}
inline uint16_t fields_player_visible_item_properties(const UpdateFields& f, uint8_t slot) {
    return slot > 18 ? 0 : static_cast<uint16_t>(fields_zero(f, static_cast<uint16_t>(field_index::PLAYER_VISIBLE_ITEM_1 + 8 + 12 * slot)));
}
KORVATH_FIELD_SLOT_GUID(fields_player_inventory_slot_guid, field_index::PLAYER_INVENTORY_SLOT_1, 2, 22)
KORVATH_FIELD_SLOT_GUID(fields_player_pack_slot_guid, field_index::PLAYER_PACK_SLOT_1, 2, 15)
KORVATH_FIELD_SLOT_GUID(fields_player_bank_slot_guid, field_index::PLAYER_BANK_SLOT_1, 2, 23)
KORVATH_FIELD_SLOT_GUID(fields_player_bank_bag_slot_guid, field_index::PLAYER_BANK_BAG_SLOT_1, 2, 5)
KORVATH_FIELD_SLOT_GUID(fields_player_buyback_slot_guid, field_index::PLAYER_BUYBACK_SLOT_1, 2, 11)
KORVATH_FIELD_SLOT_GUID(fields_player_keyring_slot_guid, field_index::PLAYER_KEYRING_SLOT_1, 2, 31)
KORVATH_FIELD_GUID_NZ(fields_player_farsight, field_index::PLAYER_FARSIGHT)
uint64_t fields_player_combo_target(const UpdateFields& f);
KORVATH_FIELD_OPT(fields_player_xp, field_index::PLAYER_XP)
KORVATH_FIELD_OPT(fields_player_next_level_xp, field_index::PLAYER_NEXT_LEVEL_XP)

struct SkillSlot {
    uint16_t skill_id = 0, step = 0, value = 0, maximum = 0, temporary_bonus = 0, permanent_bonus = 0;
    friend bool operator==(const SkillSlot&, const SkillSlot&) = default;
};
std::optional<SkillSlot> fields_player_skill(const UpdateFields& f, uint8_t slot);

KORVATH_FIELD_OPT(fields_player_talent_points, field_index::PLAYER_CHARACTER_POINTS1)
KORVATH_FIELD_OPT(fields_player_profession_points, field_index::PLAYER_CHARACTER_POINTS2)
KORVATH_FIELD_ZERO(fields_player_track_creatures, field_index::PLAYER_TRACK_CREATURES)
KORVATH_FIELD_ZERO(fields_player_track_resources, field_index::PLAYER_TRACK_RESOURCES)
KORVATH_FIELD_F32(fields_player_block_pct, 1106)
KORVATH_FIELD_F32(fields_player_dodge_pct, 1107)
KORVATH_FIELD_F32(fields_player_parry_pct, 1108)
KORVATH_FIELD_F32(fields_player_crit_pct, 1109)
inline uint32_t fields_player_explored_zones(const UpdateFields& f, uint16_t index) {
    return index >= 64 ? 0 : fields_zero(f, static_cast<uint16_t>(field_index::PLAYER_EXPLORED_ZONES_1 + index));
}
KORVATH_FIELD_OPT(fields_player_rest_xp, field_index::PLAYER_REST_STATE_EXPERIENCE)
KORVATH_FIELD_OPT(fields_player_coinage, field_index::PLAYER_COINAGE)
KORVATH_FIELD_SLOT_OPT(fields_player_pos_stat, field_index::PLAYER_POS_STAT0, 1, 4)
KORVATH_FIELD_SLOT_OPT(fields_player_neg_stat, field_index::PLAYER_NEG_STAT0, 1, 4)
KORVATH_FIELD_SLOT_OPT(fields_player_resistance_mods_pos, field_index::PLAYER_RESISTANCE_BUFF_MODS_POS, 1, 6)
KORVATH_FIELD_SLOT_OPT(fields_player_resistance_mods_neg, field_index::PLAYER_RESISTANCE_BUFF_MODS_NEG, 1, 6)
KORVATH_FIELD_SLOT_OPT(fields_player_mod_damage_done_pos, field_index::PLAYER_MOD_DAMAGE_DONE_POS, 1, 6)
KORVATH_FIELD_SLOT_OPT(fields_player_mod_damage_done_neg, field_index::PLAYER_MOD_DAMAGE_DONE_NEG, 1, 6)
inline OptF32 fields_player_mod_damage_done_pct(const UpdateFields& f, uint8_t school) {
    if (school > 6) return std::nullopt;
    return fields_detail::as_f32(fields_u32(f, static_cast<uint16_t>(field_index::PLAYER_MOD_DAMAGE_DONE_PCT + school)));
}
KORVATH_FIELD_OPT_BYTE(fields_player_combo_points, field_index::PLAYER_FIELD_BYTES, 1)
KORVATH_FIELD_OPT_BYTE(fields_player_action_bar_toggles, field_index::PLAYER_FIELD_BYTES, 2)
KORVATH_FIELD_OPT_BYTE(fields_player_highest_rank, field_index::PLAYER_FIELD_BYTES, 3)
KORVATH_FIELD_BIT(fields_player_release_timer, field_index::PLAYER_FIELD_BYTES, 0x08)
KORVATH_FIELD_BIT(fields_player_track_stealthed, field_index::PLAYER_FIELD_BYTES, 0x02)
KORVATH_FIELD_OPT(fields_player_ammo_id, field_index::PLAYER_AMMO_ID)
KORVATH_FIELD_NZ(fields_player_self_res_spell, field_index::PLAYER_SELF_RES_SPELL)
KORVATH_FIELD_SLOT_OPT(fields_player_buyback_price, field_index::PLAYER_BUYBACK_PRICE_1, 1, 11)
KORVATH_FIELD_SLOT_OPT(fields_player_buyback_timestamp, field_index::PLAYER_BUYBACK_TIMESTAMP_1, 1, 11)
namespace fields_detail {
inline std::optional<std::pair<uint16_t, uint16_t>> halves(OptU32 v) {
    if (!v) return std::nullopt;
    return std::pair<uint16_t, uint16_t>{static_cast<uint16_t>(*v), static_cast<uint16_t>(*v >> 16)};
}
}  // namespace fields_detail
inline std::optional<std::pair<uint16_t, uint16_t>> fields_player_today_kills(const UpdateFields& f) {
    return fields_detail::halves(fields_u32(f, field_index::PLAYER_SESSION_KILLS));
}
inline std::optional<std::pair<uint16_t, uint16_t>> fields_player_yesterday_kills(const UpdateFields& f) {
    return fields_detail::halves(fields_u32(f, field_index::PLAYER_YESTERDAY_KILLS));
}
inline std::optional<std::pair<uint16_t, uint16_t>> fields_player_last_week_kills(const UpdateFields& f) {
    return fields_detail::halves(fields_u32(f, field_index::PLAYER_LAST_WEEK_KILLS));
}
inline std::optional<std::pair<uint16_t, uint16_t>> fields_player_this_week_kills(const UpdateFields& f) {
    return fields_detail::halves(fields_u32(f, field_index::PLAYER_THIS_WEEK_KILLS));
}
KORVATH_FIELD_OPT(fields_player_this_week_contribution, field_index::PLAYER_THIS_WEEK_CONTRIBUTION)
KORVATH_FIELD_OPT(fields_player_lifetime_honorable_kills, field_index::PLAYER_LIFETIME_HONORABLE_KILLS)
KORVATH_FIELD_OPT(fields_player_lifetime_dishonorable_kills, field_index::PLAYER_LIFETIME_DISHONORABLE_KILLS)
KORVATH_FIELD_OPT(fields_player_yesterday_contribution, field_index::PLAYER_YESTERDAY_CONTRIBUTION)
KORVATH_FIELD_OPT(fields_player_last_week_contribution, field_index::PLAYER_LAST_WEEK_CONTRIBUTION)
KORVATH_FIELD_OPT(fields_player_last_week_rank, field_index::PLAYER_LAST_WEEK_RANK)
KORVATH_FIELD_OPT_BYTE(fields_player_rank_progress, field_index::PLAYER_BYTES2, 0)
KORVATH_FIELD_OPT(fields_player_watched_faction_index, field_index::PLAYER_WATCHED_FACTION_INDEX)

// Game object fields.
KORVATH_FIELD_OPT(fields_gameobject_display_id, field_index::GAMEOBJECT_DISPLAY_ID)
KORVATH_FIELD_ZERO(fields_gameobject_flags, field_index::GAMEOBJECT_FLAGS)
std::optional<std::array<float, 4>> fields_gameobject_rotation(const UpdateFields& f);
KORVATH_FIELD_ZERO(fields_gameobject_dyn_flags, field_index::GAMEOBJECT_DYN_FLAGS)
KORVATH_FIELD_ZERO(fields_gameobject_faction, field_index::GAMEOBJECT_FACTION)
KORVATH_FIELD_ZERO(fields_gameobject_type, field_index::GAMEOBJECT_TYPE_ID)
KORVATH_FIELD_ZERO(fields_gameobject_level, field_index::GAMEOBJECT_LEVEL)

// Dynamic object fields.
KORVATH_FIELD_NZ(fields_dynobject_spell_id, 9)
KORVATH_FIELD_F32(fields_dynobject_radius, 10)
std::optional<std::array<float, 4>> fields_dynobject_position(const UpdateFields& f);

// Corpse fields.
KORVATH_FIELD_NZ(fields_corpse_display_id, 12)
std::optional<std::pair<uint32_t, uint8_t>> fields_corpse_item(const UpdateFields& f, uint8_t slot);
std::optional<std::array<uint8_t, 7>> fields_corpse_appearance(const UpdateFields& f);
KORVATH_FIELD_ZERO_BYTE(fields_corpse_race, 32, 1)
KORVATH_FIELD_ZERO(fields_corpse_guild_id, 34)
KORVATH_FIELD_BIT(fields_corpse_flag_lootable, 35, 0x20)
KORVATH_FIELD_BIT(fields_corpse_hide_cloak, 35, 0x10)
KORVATH_FIELD_BIT(fields_corpse_hide_helm, 35, 0x08)
KORVATH_FIELD_BIT(fields_corpse_is_bones, 35, 0x01)
KORVATH_FIELD_BIT(fields_corpse_is_lootable, 36, 0x01)

// Fills a party member's statistics from its fields and its pet's; zone and position stay.
struct PartyMemberStats;
void fields_party_member_stats(PartyMemberStats& stats, const UpdateFields& member, const UpdateFields* pet,
                               const std::string* pet_name);

}  // namespace korvath::protocol

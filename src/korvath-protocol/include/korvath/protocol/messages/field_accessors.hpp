#pragma once
// Object, item, container and unit values by meaning. Every accessor follows one read rule
// of update_fields.hpp (opt, zero, nz, guid, guid-nz); none fails or allocates.

#include <cstdint>
#include <array>
#include <optional>
#include <string>
#include <utility>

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
KORVATH_FIELD_BIT(fields_object_is_container, 2, 0x04)
KORVATH_FIELD_BIT(fields_object_is_item, 2, 0x02)
uint8_t fields_object_type_id(const UpdateFields& f);
KORVATH_FIELD_OPT(fields_object_entry, 3)
KORVATH_FIELD_F32(fields_object_scale, 4)

// Item and container fields.
KORVATH_FIELD_GUID(fields_item_owner, 6)
KORVATH_FIELD_OPT(fields_item_stack_count, 14)
KORVATH_FIELD_SLOT_OPT(fields_item_spell_charges, 16, 1, 4)
KORVATH_FIELD_OPT(fields_item_flags, 21)
inline OptU32 fields_item_enchantment_id(const UpdateFields& f, uint8_t slot) {
    if (slot > 6) return std::nullopt;
    return fields_nz(f, static_cast<uint16_t>(22 + 3 * slot));
}
inline uint32_t fields_item_enchantment_charges(const UpdateFields& f, uint8_t slot) {
    return slot > 6 ? 0 : fields_zero(f, static_cast<uint16_t>(24 + 3 * slot));
}
KORVATH_FIELD_ZERO(fields_item_random_properties_id, 44)
KORVATH_FIELD_OPT(fields_item_text_id, 45)
KORVATH_FIELD_OPT(fields_item_durability, 46)
KORVATH_FIELD_OPT(fields_item_max_durability, 47)
KORVATH_FIELD_OPT(fields_container_num_slots, 48)
KORVATH_FIELD_SLOT_GUID(fields_container_slot_guid, 50, 2, 35)

// Unit fields (players included).
KORVATH_FIELD_GUID_NZ(fields_guid6_nonzero, 6)
KORVATH_FIELD_GUID_NZ(fields_unit_summon, 8)
KORVATH_FIELD_GUID_NZ(fields_guid10, 10)
KORVATH_FIELD_GUID_NZ(fields_guid12, 12)
KORVATH_FIELD_GUID_NZ(fields_unit_created_by, 14)
KORVATH_FIELD_GUID_NZ(fields_unit_target, 16)
KORVATH_FIELD_GUID_NZ(fields_unit_channel_object, 20)
inline OptGuid fields_unit_charm_or_summon(const UpdateFields& f) {
    if (auto g = fields_u64_nz(f, 6)) return g;
    return fields_u64_nz(f, 8);
}
inline OptGuid fields_unit_controller(const UpdateFields& f, bool summoned) {
    if (auto g = fields_u64_nz(f, 10)) return g;
    return fields_u64_nz(f, summoned ? 12 : 14);
}
bool fields_unit_dead_by_health(const UpdateFields& f);
OptU32 fields_unit_display_health(const UpdateFields& f);
KORVATH_FIELD_OPT(fields_unit_health, 22)
bool fields_unit_is_dead(const UpdateFields& f);
OptU32 fields_unit_display_power(const UpdateFields& f, uint8_t power);
KORVATH_FIELD_SLOT_OPT(fields_unit_power, 23, 1, 4)
KORVATH_FIELD_OPT(fields_unit_max_health, 28)
OptU32 fields_unit_display_max_power(const UpdateFields& f, uint8_t power);
KORVATH_FIELD_OPT(fields_unit_level, 34)
KORVATH_FIELD_OPT(fields_unit_faction_template, 35)
KORVATH_FIELD_OPT(fields_unit_bytes0, 36)
KORVATH_FIELD_OPT_BYTE(fields_unit_race, 36, 0)
KORVATH_FIELD_OPT_BYTE(fields_unit_class, 36, 1)
KORVATH_FIELD_OPT_BYTE(fields_unit_gender, 36, 2)
KORVATH_FIELD_ZERO_BYTE(fields_unit_power_type, 36, 3)
KORVATH_FIELD_SLOT_OPT(fields_unit_virtual_item_display, 37, 1, 2)
KORVATH_FIELD_SLOT_OPT(fields_unit_virtual_item_info, 40, 2, 2)
inline OptU8 fields_unit_virtual_item_inventory_type(const UpdateFields& f, uint8_t slot) {
    if (slot > 2) return std::nullopt;
    return fields_detail::byte_of(fields_u32(f, static_cast<uint16_t>(41 + 2 * slot)), 0);
}
KORVATH_FIELD_ZERO(fields_unit_flags, 46)

struct AuraSlot {
    uint32_t spell_id = 0;
    uint8_t slot = 0, flags = 0, level = 0, stack_count = 0;
    friend bool operator==(const AuraSlot&, const AuraSlot&) = default;
};
std::optional<AuraSlot> fields_unit_aura(const UpdateFields& f, uint8_t slot);

KORVATH_FIELD_ZERO(fields_unit_aura_state, 125)
KORVATH_FIELD_SLOT_OPT(fields_unit_base_attack_time, 126, 1, 1)
KORVATH_FIELD_OPT(fields_unit_ranged_attack_time, 128)
float fields_unit_combat_reach(const UpdateFields& f);
KORVATH_FIELD_OPT(fields_unit_display_id, 131)
KORVATH_FIELD_OPT(fields_unit_native_display_id, 132)
KORVATH_FIELD_ZERO(fields_unit_mount_display_id, 133)
KORVATH_FIELD_F32(fields_unit_min_damage, 134)
KORVATH_FIELD_F32(fields_unit_max_damage, 135)
KORVATH_FIELD_F32(fields_unit_min_offhand_damage, 136)
KORVATH_FIELD_F32(fields_unit_max_offhand_damage, 137)
KORVATH_FIELD_BIT(fields_unit_always_stand, 138, 0x01000000)
KORVATH_FIELD_BIT(fields_unit_is_creeping, 138, 0x02000000)
KORVATH_FIELD_BIT(fields_unit_is_untrackable, 138, 0x04000000)
KORVATH_FIELD_ZERO_BYTE(fields_unit_stand_state, 138, 0)
KORVATH_FIELD_ZERO_BYTE(fields_unit_pet_loyalty, 138, 1)
KORVATH_FIELD_ZERO_BYTE(fields_unit_shapeshift_form, 138, 2)
inline bool fields_unit_has_pet_number(const UpdateFields& f) { return fields_zero(f, 139) != 0; }
KORVATH_FIELD_ZERO(fields_unit_pet_number, 139)
KORVATH_FIELD_OPT(fields_unit_pet_name_timestamp, 140)
inline std::pair<uint32_t, uint32_t> fields_unit_pet_experience(const UpdateFields& f) {
    return {fields_zero(f, 141), fields_zero(f, 142)};
}
KORVATH_FIELD_ZERO(fields_unit_dynamic_flags, 143)
KORVATH_FIELD_BIT(fields_unit_dynflag_dead, 143, 0x20)
KORVATH_FIELD_BIT(fields_unit_is_lootable, 143, 0x01)
KORVATH_FIELD_BIT(fields_unit_is_rooted, 143, 0x08)
KORVATH_FIELD_BIT(fields_unit_is_tapped, 143, 0x04)
KORVATH_FIELD_ZERO(fields_unit_channel_spell, 144)
KORVATH_FIELD_NZ(fields_unit_created_by_spell, 146)
KORVATH_FIELD_ZERO(fields_unit_npc_flags, 147)
KORVATH_FIELD_ZERO(fields_unit_emote_state, 148)
inline uint16_t fields_unit_training_points(const UpdateFields& f) {
    return static_cast<uint16_t>(fields_zero(f, 149) >> 16);
}
KORVATH_FIELD_SLOT_OPT(fields_unit_stat, 150, 1, 4)
KORVATH_FIELD_SLOT_OPT(fields_unit_resistance, 155, 1, 6)
KORVATH_FIELD_OPT(fields_unit_base_mana, 162)
KORVATH_FIELD_OPT(fields_unit_base_health, 163)
KORVATH_FIELD_OPT_BYTE(fields_unit_sheath_state, 164, 0)
KORVATH_FIELD_OPT(fields_unit_attack_power, 165)
inline std::pair<uint16_t, uint16_t> fields_unit_attack_power_mods(const UpdateFields& f) {
    uint32_t v = fields_zero(f, 166);
    return {static_cast<uint16_t>(v), static_cast<uint16_t>(v >> 16)};
}
KORVATH_FIELD_OPT(fields_unit_ranged_attack_power, 168)
inline std::pair<uint16_t, uint16_t> fields_unit_ranged_attack_power_mods(const UpdateFields& f) {
    uint32_t v = fields_zero(f, 169);
    return {static_cast<uint16_t>(v), static_cast<uint16_t>(v >> 16)};
}
KORVATH_FIELD_F32(fields_unit_min_ranged_damage, 171)
KORVATH_FIELD_F32(fields_unit_max_ranged_damage, 172)

// Player fields (a player record).
bool fields_player_dead_or_ghost(const UpdateFields& f);
uint64_t fields_player_duel_arbiter(const UpdateFields& f);
KORVATH_FIELD_ZERO(fields_player_flags, 190)
KORVATH_FIELD_BIT(fields_player_hide_cloak, 190, 0x800)
KORVATH_FIELD_BIT(fields_player_hide_helm, 190, 0x400)
KORVATH_FIELD_BIT(fields_player_is_ghost, 190, 0x10)
KORVATH_FIELD_BIT(fields_player_is_group_leader, 190, 0x01)
KORVATH_FIELD_ZERO(fields_player_guild_id, 191)
KORVATH_FIELD_ZERO(fields_player_guild_rank, 192)
KORVATH_FIELD_OPT_BYTE(fields_player_skin, 193, 0)
KORVATH_FIELD_OPT_BYTE(fields_player_face, 193, 1)
KORVATH_FIELD_OPT_BYTE(fields_player_hair_style, 193, 2)
KORVATH_FIELD_OPT_BYTE(fields_player_hair_color, 193, 3)
KORVATH_FIELD_OPT_BYTE(fields_player_facial_hair, 194, 0)
KORVATH_FIELD_OPT_BYTE(fields_player_bank_bag_slots, 194, 2)
KORVATH_FIELD_OPT_BYTE(fields_player_rest_state, 194, 3)
KORVATH_FIELD_OPT_BYTE(fields_player_drunk_byte, 195, 1)
KORVATH_FIELD_OPT_BYTE(fields_player_bytes3_byte2, 195, 2)
KORVATH_FIELD_OPT_BYTE(fields_player_honor_rank, 195, 3)
KORVATH_FIELD_ZERO(fields_player_duel_team, 196)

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
    return fields_nz(f, static_cast<uint16_t>(260 + 12 * slot));
}
inline OptU32 fields_player_visible_item_enchant(const UpdateFields& f, uint8_t slot, uint8_t enchant) {
    if (slot > 18 || enchant > 6) return std::nullopt;
    return fields_nz(f, static_cast<uint16_t>(261 + 12 * slot + enchant));
}
inline uint16_t fields_player_visible_item_properties(const UpdateFields& f, uint8_t slot) {
    return slot > 18 ? 0 : static_cast<uint16_t>(fields_zero(f, static_cast<uint16_t>(268 + 12 * slot)));
}
KORVATH_FIELD_SLOT_GUID(fields_player_inventory_slot_guid, 486, 2, 22)
KORVATH_FIELD_SLOT_GUID(fields_player_pack_slot_guid, 532, 2, 15)
KORVATH_FIELD_SLOT_GUID(fields_player_bank_slot_guid, 564, 2, 23)
KORVATH_FIELD_SLOT_GUID(fields_player_bank_bag_slot_guid, 612, 2, 5)
KORVATH_FIELD_SLOT_GUID(fields_player_buyback_slot_guid, 624, 2, 11)
KORVATH_FIELD_SLOT_GUID(fields_player_keyring_slot_guid, 648, 2, 31)
KORVATH_FIELD_GUID_NZ(fields_player_farsight, 712)
uint64_t fields_player_combo_target(const UpdateFields& f);
KORVATH_FIELD_OPT(fields_player_xp, 716)
KORVATH_FIELD_OPT(fields_player_next_level_xp, 717)

struct SkillSlot {
    uint16_t skill_id = 0, step = 0, value = 0, maximum = 0, temporary_bonus = 0, permanent_bonus = 0;
    friend bool operator==(const SkillSlot&, const SkillSlot&) = default;
};
std::optional<SkillSlot> fields_player_skill(const UpdateFields& f, uint8_t slot);

KORVATH_FIELD_OPT(fields_player_talent_points, 1102)
KORVATH_FIELD_OPT(fields_player_profession_points, 1103)
KORVATH_FIELD_ZERO(fields_player_track_creatures, 1104)
KORVATH_FIELD_ZERO(fields_player_track_resources, 1105)
KORVATH_FIELD_F32(fields_player_block_pct, 1106)
KORVATH_FIELD_F32(fields_player_dodge_pct, 1107)
KORVATH_FIELD_F32(fields_player_parry_pct, 1108)
KORVATH_FIELD_F32(fields_player_crit_pct, 1109)
inline uint32_t fields_player_explored_zones(const UpdateFields& f, uint16_t index) {
    return index >= 64 ? 0 : fields_zero(f, static_cast<uint16_t>(1111 + index));
}
KORVATH_FIELD_OPT(fields_player_rest_xp, 1175)
KORVATH_FIELD_OPT(fields_player_coinage, 1176)
KORVATH_FIELD_SLOT_OPT(fields_player_pos_stat, 1177, 1, 4)
KORVATH_FIELD_SLOT_OPT(fields_player_neg_stat, 1182, 1, 4)
KORVATH_FIELD_SLOT_OPT(fields_player_resistance_mods_pos, 1187, 1, 6)
KORVATH_FIELD_SLOT_OPT(fields_player_resistance_mods_neg, 1194, 1, 6)
KORVATH_FIELD_SLOT_OPT(fields_player_mod_damage_done_pos, 1201, 1, 6)
KORVATH_FIELD_SLOT_OPT(fields_player_mod_damage_done_neg, 1208, 1, 6)
inline OptF32 fields_player_mod_damage_done_pct(const UpdateFields& f, uint8_t school) {
    if (school > 6) return std::nullopt;
    return fields_detail::as_f32(fields_u32(f, static_cast<uint16_t>(1215 + school)));
}
KORVATH_FIELD_OPT_BYTE(fields_player_combo_points, 1222, 1)
KORVATH_FIELD_OPT_BYTE(fields_player_action_bar_toggles, 1222, 2)
KORVATH_FIELD_OPT_BYTE(fields_player_highest_rank, 1222, 3)
KORVATH_FIELD_BIT(fields_player_release_timer, 1222, 0x08)
KORVATH_FIELD_BIT(fields_player_track_stealthed, 1222, 0x02)
KORVATH_FIELD_OPT(fields_player_ammo_id, 1223)
KORVATH_FIELD_NZ(fields_player_self_res_spell, 1224)
KORVATH_FIELD_SLOT_OPT(fields_player_buyback_price, 1226, 1, 11)
KORVATH_FIELD_SLOT_OPT(fields_player_buyback_timestamp, 1238, 1, 11)
namespace fields_detail {
inline std::optional<std::pair<uint16_t, uint16_t>> halves(OptU32 v) {
    if (!v) return std::nullopt;
    return std::pair<uint16_t, uint16_t>{static_cast<uint16_t>(*v), static_cast<uint16_t>(*v >> 16)};
}
}  // namespace fields_detail
inline std::optional<std::pair<uint16_t, uint16_t>> fields_player_today_kills(const UpdateFields& f) {
    return fields_detail::halves(fields_u32(f, 1250));
}
inline std::optional<std::pair<uint16_t, uint16_t>> fields_player_yesterday_kills(const UpdateFields& f) {
    return fields_detail::halves(fields_u32(f, 1251));
}
inline std::optional<std::pair<uint16_t, uint16_t>> fields_player_last_week_kills(const UpdateFields& f) {
    return fields_detail::halves(fields_u32(f, 1252));
}
inline std::optional<std::pair<uint16_t, uint16_t>> fields_player_this_week_kills(const UpdateFields& f) {
    return fields_detail::halves(fields_u32(f, 1253));
}
KORVATH_FIELD_OPT(fields_player_this_week_contribution, 1254)
KORVATH_FIELD_OPT(fields_player_lifetime_honorable_kills, 1255)
KORVATH_FIELD_OPT(fields_player_lifetime_dishonorable_kills, 1256)
KORVATH_FIELD_OPT(fields_player_yesterday_contribution, 1257)
KORVATH_FIELD_OPT(fields_player_last_week_contribution, 1258)
KORVATH_FIELD_OPT(fields_player_last_week_rank, 1259)
KORVATH_FIELD_OPT_BYTE(fields_player_rank_progress, 1260, 0)
KORVATH_FIELD_OPT(fields_player_watched_faction_index, 1261)

// Game object fields.
KORVATH_FIELD_OPT(fields_gameobject_display_id, 8)
KORVATH_FIELD_ZERO(fields_gameobject_flags, 9)
std::optional<std::array<float, 4>> fields_gameobject_rotation(const UpdateFields& f);
KORVATH_FIELD_ZERO(fields_gameobject_dyn_flags, 19)
KORVATH_FIELD_ZERO(fields_gameobject_faction, 20)
KORVATH_FIELD_ZERO(fields_gameobject_type, 21)
KORVATH_FIELD_ZERO(fields_gameobject_level, 22)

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

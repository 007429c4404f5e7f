#pragma once
// Query responses: items, names, pages, quests, game objects and creatures.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/messages/boxed.hpp"
#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct ItemStat {
    uint32_t stat_type = 0;
    int32_t value = 0;
    friend bool operator==(const ItemStat&, const ItemStat&) = default;
};
struct ItemDamage {
    float min = 0, max = 0;
    uint32_t school = 0;
    friend bool operator==(const ItemDamage&, const ItemDamage&) = default;
};
struct ItemSpellEntry {
    uint8_t index = 0;
    uint32_t spell_id = 0, trigger = 0;
    int32_t charges = 0, cooldown_ms = 0;
    uint32_t category = 0;
    int32_t category_cooldown_ms = 0;
};
struct ItemUseSpell {
    uint32_t spell_id = 0;
    int32_t cooldown_ms = 0;
    uint32_t category = 0;
    int32_t category_cooldown_ms = 0;
};

struct ItemTemplate {
    uint32_t item_class = 0, subclass = 0;
    std::string name;
    uint32_t display_info_id = 0, quality = 0, flags = 0, buy_price = 0, sell_price = 0, inventory_type = 0,
             allowable_class = 0, allowable_race = 0, item_level = 0, required_level = 0, required_skill = 0,
             required_skill_rank = 0, required_spell = 0, required_honor_rank = 0, required_city_rank = 0,
             required_rep_faction = 0, required_rep_rank = 0, max_count = 0, stackable = 0, container_slots = 0;
    std::vector<ItemStat> stats;
    std::vector<ItemDamage> damages;
    float dmg_min = 0, dmg_max = 0;
    uint32_t dmg_type = 0;
    uint32_t armor = 0;
    std::array<uint32_t, 6> resistances{};
    uint32_t delay_ms = 0, ammo_type = 0;
    float ranged_mod_range = 0;
    std::vector<ItemSpellEntry> spells;
    int32_t spell_charges_0 = 0;
    std::optional<ItemUseSpell> use_spell;
    uint32_t bonding = 0;
    std::string description;
    uint32_t page_text = 0, language_id = 0, page_material = 0, start_quest = 0, lock_id = 0, material = 0,
             sheath = 0, random_property = 0, block = 0, item_set = 0, max_durability = 0, area = 0, map = 0,
             bag_family = 0;
};

bool item_template_has_first_slot_spell(const ItemTemplate& t);
bool item_template_is_consumable(const ItemTemplate& t);
std::optional<uint8_t> item_template_on_use_spell(const ItemTemplate& t);

struct ItemQuerySingleResponse {
    static constexpr uint16_t INDEX = message_index::ItemQuerySingleResponse;
    uint32_t item_id = 0;
    Boxed<ItemTemplate> item;  // absent for an unknown item
};

struct NameQueryResponse {
    static constexpr uint16_t INDEX = message_index::NameQueryResponse;
    Guid guid = 0;
    std::string name;
    uint32_t race = 0, gender = 0, char_class = 0;
};
struct PetNameQueryResponse {
    static constexpr uint16_t INDEX = message_index::PetNameQueryResponse;
    uint32_t pet_number = 0;
    std::string name;
};
struct PageTextQueryResponse {
    static constexpr uint16_t INDEX = message_index::PageTextQueryResponse;
    uint32_t page_id = 0;
    std::string text;
    uint32_t next_page = 0;
};

struct QuestObjective {
    std::string text;
    uint32_t creature_or_go = 0, required_count = 0, item_id = 0, item_count = 0;
};
struct QuestItemCount {
    uint32_t item_id = 0, count = 0;
};
struct QuestQueryPayload {
    uint32_t quest_id = 0, quest_method = 0, quest_level = 0, zone_or_sort = 0, quest_type = 0,
             rep_objective_faction = 0, rep_objective_value = 0, required_opposite_faction = 0,
             required_opposite_rep_value = 0, next_quest_in_chain = 0, reward_money = 0,
             max_level_reward_money = 0, reward_spell = 0, source_item_id = 0, quest_flags = 0;
    std::array<QuestItemCount, 4> rewards{};
    std::array<QuestItemCount, 6> choice_rewards{};
    uint32_t point_map_id = 0;
    float point_x = 0, point_y = 0;
    uint32_t point_opt = 0;
    std::string title, objectives_text, details, end_text;
    std::array<QuestObjective, 4> objectives{};
};
struct QuestQueryResponse {
    static constexpr uint16_t INDEX = message_index::QuestQueryResponse;
    Boxed<QuestQueryPayload> quest;
};

struct GameObjectInfo {
    uint32_t info_type = 0, display_id = 0;
    std::string name;
    std::array<uint32_t, 24> data{};
};
struct GameobjectQueryResponse {
    static constexpr uint16_t INDEX = message_index::GameobjectQueryResponse;
    uint32_t entry = 0;
    std::optional<GameObjectInfo> info;
};
struct CreatureInfo {
    std::string name, sub_name;
    uint32_t type_flags = 0, creature_type = 0, creature_family = 0, creature_rank = 0, display_id = 0;
    bool civilian = false, racial_leader = false;
};
struct CreatureQueryResponse {
    static constexpr uint16_t INDEX = message_index::CreatureQueryResponse;
    uint32_t entry = 0;
    std::optional<CreatureInfo> info;
};

}  // namespace korvath::protocol

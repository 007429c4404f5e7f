#pragma once
// Item enchantments, item classes and subclasses with their masks, and item visuals.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct SpellItemEnchantmentCatalog {
    std::unordered_map<uint32_t, uint32_t> item_visuals;
    std::unordered_map<uint32_t, std::string> names;
    std::unordered_map<uint32_t, uint32_t> flags;
};

Result<SpellItemEnchantmentCatalog> spell_item_enchantments_load(const GameData& data);
SpellItemEnchantmentCatalog spell_item_enchantments_from_table(const dbc::DbcTable& table, uint8_t locale);
std::optional<uint32_t> enchantment_item_visual(const SpellItemEnchantmentCatalog& c, uint32_t id);
std::optional<std::string> enchantment_name(const SpellItemEnchantmentCatalog& c, uint32_t id);
bool enchantment_flag_bit0(const SpellItemEnchantmentCatalog& c, uint32_t id);
bool enchantment_flag_bit1(const SpellItemEnchantmentCatalog& c, uint32_t id);
bool enchantment_known(const SpellItemEnchantmentCatalog& c, uint32_t id);

using ItemClassCatalog = std::unordered_map<uint32_t, std::string>;

struct ItemSubClassInfo {
    int32_t prerequisite_proficiency = -1;
    int32_t postrequisite_proficiency = -1;
    uint32_t flags = 0;
    uint32_t display_flags = 0;
    uint32_t weapon_swing_size = 0;
};

struct ItemSubClassMaskName {
    uint32_t class_id = 0;
    uint32_t mask = 0;
    std::string name;
};

using ItemSubClassKey = std::pair<uint32_t, uint32_t>;

struct ItemSubClassCatalog {
    std::vector<ItemSubClassKey> subclasses;
    std::vector<ItemSubClassMaskName> mask_names;
    std::map<ItemSubClassKey, ItemSubClassInfo> info;
    std::map<ItemSubClassKey, std::string> names;
    std::map<ItemSubClassKey, std::string> display_names;
};

Result<ItemClassCatalog> item_class_catalog_load(const GameData& data);
Result<ItemSubClassCatalog> item_subclass_catalog_load(const GameData& data);
ItemSubClassCatalog item_subclass_catalog_from_tables(const dbc::DbcTable& subclasses,
                                                      const dbc::DbcTable& masks, uint8_t locale);
std::optional<std::string> item_class_name(const ItemClassCatalog& c, uint32_t class_id);
std::optional<std::string> item_subclass_name(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub);
std::optional<std::string> item_subclass_display_name(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub);
uint32_t item_subclass_flags(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub);
uint32_t item_subclass_display_flags(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub);
bool item_subclass_display_flag(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub);
std::optional<uint32_t> item_subclass_swing_size(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub);
std::optional<int32_t> item_subclass_prerequisite_proficiency(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub);
std::optional<int32_t> item_subclass_proficiency(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub);
std::vector<uint32_t> item_subclass_ids_of_class(const ItemSubClassCatalog& c, uint32_t cls);
std::optional<std::string> item_subclass_mask_name(const ItemSubClassCatalog& c, uint32_t cls, uint32_t mask);
std::optional<std::string> item_subclass_mask_text(const ItemSubClassCatalog& c, uint32_t cls, uint32_t mask);

struct ItemVisualRecord {
    std::array<std::optional<std::string>, 5> effect_models;
};

using ItemVisualCatalog = std::unordered_map<uint32_t, ItemVisualRecord>;

Result<ItemVisualCatalog> item_visual_catalog_load(const GameData& data);
ItemVisualCatalog item_visual_catalog_from_tables(const dbc::DbcTable& effects, const dbc::DbcTable& visuals);
const ItemVisualRecord* item_visual_get(const ItemVisualCatalog& c, int32_t id);

}  // namespace korvath::formats

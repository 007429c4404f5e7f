#pragma once
// ItemSet.dbc: each item set's name, items, bonus spells and skill requirement.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct ItemSetBonus {
    uint32_t threshold = 0;
    uint32_t spell = 0;
    friend bool operator==(const ItemSetBonus&, const ItemSetBonus&) = default;
};

struct ItemSetRecord {
    std::string name;
    std::vector<uint32_t> items;
    std::vector<ItemSetBonus> bonuses;
    uint32_t required_skill = 0;
    uint32_t required_skill_rank = 0;
};

using ItemSetCatalog = std::unordered_map<uint32_t, ItemSetRecord>;

Result<ItemSetCatalog> item_set_catalog_load(const GameData& data);
ItemSetCatalog item_set_catalog_from_table(const dbc::DbcTable& table, uint8_t locale);

}  // namespace korvath::formats

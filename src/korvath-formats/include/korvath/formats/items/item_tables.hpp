#pragma once
// Item sets, auction houses, pet foods, random properties, locks and slot prices.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

struct AuctionHouseRecord {
    std::string name;
    uint32_t faction_id = 0;
    uint32_t deposit_percent = 0;
    uint32_t cut_percent = 0;
};

struct ItemRandomPropertiesRecord {
    std::string suffix;
    std::array<uint32_t, 5> enchantments{};
};

struct LockSlot {
    uint32_t type = 0;
    uint32_t index = 0;
    uint32_t skill = 0;
    uint32_t action = 0;
};

struct LockRecord {
    std::array<LockSlot, 8> slots{};
};

using ItemSetCatalog = std::unordered_map<uint32_t, ItemSetRecord>;
using AuctionHouseCatalog = std::unordered_map<uint32_t, AuctionHouseRecord>;
using ItemPetFoodCatalog = std::unordered_map<uint32_t, std::string>;
using ItemRandomPropertiesCatalog = std::unordered_map<uint32_t, ItemRandomPropertiesRecord>;
using LockCatalog = std::unordered_map<uint32_t, LockRecord>;
using SlotPriceTable = std::unordered_map<uint32_t, uint32_t>;

Result<ItemSetCatalog> item_set_catalog_load(const GameData& data);
ItemSetCatalog item_set_catalog_from_table(const dbc::DbcTable& table, uint8_t locale);
Result<AuctionHouseCatalog> auction_house_catalog_load(const GameData& data);
Result<ItemPetFoodCatalog> item_pet_food_catalog_load(const GameData& data);
Result<ItemRandomPropertiesCatalog> item_random_properties_load(const GameData& data);
std::optional<uint32_t> auction_house_deposit_percent(const AuctionHouseCatalog& c, uint32_t id);
// Names of pet food types 1..8 whose bit 0..7 is set in the mask, in bit order.
std::vector<std::string_view> pet_food_names(const ItemPetFoodCatalog& c, uint32_t mask);

Result<LockCatalog> lock_catalog_load(const GameData& data);
LockCatalog lock_catalog_from_table(const dbc::DbcTable& table);
const LockRecord* lock_get(const LockCatalog& c, uint32_t id);
Result<SlotPriceTable> stable_slot_prices_load(const GameData& data);
Result<SlotPriceTable> bank_bag_slot_prices_load(const GameData& data);
SlotPriceTable slot_prices_from_table(const dbc::DbcTable& table);

}  // namespace korvath::formats

#pragma once
// StableSlotPrices.dbc and BankBagSlotPrices.dbc: the price of each slot.

#include <cstdint>
#include <unordered_map>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using SlotPriceTable = std::unordered_map<uint32_t, uint32_t>;

Result<SlotPriceTable> stable_slot_prices_load(const GameData& data);
Result<SlotPriceTable> bank_bag_slot_prices_load(const GameData& data);
SlotPriceTable slot_prices_from_table(const dbc::DbcTable& table);

}  // namespace korvath::formats

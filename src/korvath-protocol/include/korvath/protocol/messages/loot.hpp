#pragma once
// Loot windows, items pushed into the bags, vendors, the bank and timed items.

#include <cstdint>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct LootItem {
    uint8_t index = 0;
    uint32_t item = 0, count = 0, display_id = 0, random_property = 0;
    uint8_t slot_type = 0;
};
struct LootResponse {
    static constexpr uint16_t INDEX = 175;
    Guid guid = 0;
    uint8_t loot_type = 0;
    uint32_t gold = 0;
    std::vector<LootItem> items;
};
struct LootResponseError {
    static constexpr uint16_t INDEX = 176;
    Guid guid = 0;
    uint8_t error = 0;
};
struct LootReleaseResponse {
    static constexpr uint16_t INDEX = 177;
    Guid guid = 0;
    uint8_t flag = 0;
};
struct LootRemoved {
    static constexpr uint16_t INDEX = 178;
    uint8_t slot = 0;
};
struct LootMoneyNotify {
    static constexpr uint16_t INDEX = 179;
    uint32_t amount = 0;
};
struct LootClearMoney {
    static constexpr uint16_t INDEX = 180;
};
struct ItemPushResult {
    static constexpr uint16_t INDEX = 186;
    Guid guid = 0;
    bool from_npc = false, created = false, show_in_chat = false;
    uint8_t bag = 0;
    uint32_t slot = 0, item = 0, suffix_factor = 0, random_property = 0, count = 0;
};
struct VendorItem {
    uint32_t slot = 0, item = 0, display_id = 0, available = 0, price = 0, max_durability = 0, buy_count = 0;
};
struct ListInventory {
    static constexpr uint16_t INDEX = 163;
    Guid vendor = 0;
    std::vector<VendorItem> items;
};
struct SellItem {
    static constexpr uint16_t INDEX = 165;
    Guid vendor = 0, item = 0;
    uint8_t result = 0;
};
struct BuyItem {
    static constexpr uint16_t INDEX = 164;
    Guid vendor = 0;
    uint32_t slot = 0, new_count = 0, bought = 0;
};
struct BuyFailed {
    static constexpr uint16_t INDEX = 166;
    Guid vendor = 0;
    uint32_t item = 0;
    uint8_t result = 0;
};
struct ShowBank {
    static constexpr uint16_t INDEX = 167;
    Guid banker = 0;
};
struct BuyBankSlotResult {
    static constexpr uint16_t INDEX = 168;
    uint32_t result = 0;
};
struct ItemTimeUpdate {
    static constexpr uint16_t INDEX = 114;
    Guid item = 0;
    uint32_t duration = 0;
};
struct ItemEnchantTimeUpdate {
    static constexpr uint16_t INDEX = 115;
    Guid item = 0;
    uint32_t slot = 0, duration = 0;
};

}  // namespace korvath::protocol

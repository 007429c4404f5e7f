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
    static constexpr uint16_t INDEX = message_index::LootResponse;
    Guid guid = 0;
    uint8_t loot_type = 0;
    uint32_t gold = 0;
    std::vector<LootItem> items;
};
struct LootResponseError {
    static constexpr uint16_t INDEX = message_index::LootResponseError;
    Guid guid = 0;
    uint8_t error = 0;
};
struct LootReleaseResponse {
    static constexpr uint16_t INDEX = message_index::LootReleaseResponse;
    Guid guid = 0;
    uint8_t flag = 0;
};
struct LootRemoved {
    static constexpr uint16_t INDEX = message_index::LootRemoved;
    uint8_t slot = 0;
};
struct LootMoneyNotify {
    static constexpr uint16_t INDEX = message_index::LootMoneyNotify;
    uint32_t amount = 0;
};
struct LootClearMoney {
    static constexpr uint16_t INDEX = message_index::LootClearMoney;
};
struct ItemPushResult {
    static constexpr uint16_t INDEX = message_index::ItemPushResult;
    Guid guid = 0;
    bool from_npc = false, created = false, show_in_chat = false;
    uint8_t bag = 0;
    uint32_t slot = 0, item = 0, suffix_factor = 0, random_property = 0, count = 0;
};
struct VendorItem {
    uint32_t slot = 0, item = 0, display_id = 0, available = 0, price = 0, max_durability = 0, buy_count = 0;
};
struct ListInventory {
    static constexpr uint16_t INDEX = message_index::ListInventory;
    Guid vendor = 0;
    std::vector<VendorItem> items;
};
struct SellItem {
    static constexpr uint16_t INDEX = message_index::SellItem;
    Guid vendor = 0, item = 0;
    uint8_t result = 0;
};
struct BuyItem {
    static constexpr uint16_t INDEX = message_index::BuyItem;
    Guid vendor = 0;
    uint32_t slot = 0, new_count = 0, bought = 0;
};
struct BuyFailed {
    static constexpr uint16_t INDEX = message_index::BuyFailed;
    Guid vendor = 0;
    uint32_t item = 0;
    uint8_t result = 0;
};
struct ShowBank {
    static constexpr uint16_t INDEX = message_index::ShowBank;
    Guid banker = 0;
};
struct BuyBankSlotResult {
    static constexpr uint16_t INDEX = message_index::BuyBankSlotResult;
    uint32_t result = 0;
};
struct ItemTimeUpdate {
    static constexpr uint16_t INDEX = message_index::ItemTimeUpdate;
    Guid item = 0;
    uint32_t duration = 0;
};
struct ItemEnchantTimeUpdate {
    static constexpr uint16_t INDEX = message_index::ItemEnchantTimeUpdate;
    Guid item = 0;
    uint32_t slot = 0, duration = 0;
};

}  // namespace korvath::protocol

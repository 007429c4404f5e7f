// Loot, item, vendor and bank messages.

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage loot_response(Reader& r, uint16_t) {
    Guid guid = r.u64();
    uint8_t type = r.u8();
    if (!r.ok()) return Unhandled{};
    if (type == 0) return LootResponseError{guid, r.u8()};
    LootResponse m;
    m.guid = guid;
    m.loot_type = type;
    m.gold = r.u32();
    uint8_t n = r.u8();
    m.items = read_list<LootItem>(r, n, 48, [](Reader& rr) {
        LootItem i;
        i.index = rr.u8();
        i.item = rr.u32();
        i.count = rr.u32();
        i.display_id = rr.u32();
        rr.skip(4);
        i.random_property = rr.u32();
        i.slot_type = rr.u8();
        return i;
    });
    return m;
}

ServerMessage loot_release(Reader& r, uint16_t) {
    LootReleaseResponse m;
    m.guid = r.u64();
    m.flag = r.u8();
    return m;
}

ServerMessage loot_removed(Reader& r, uint16_t) { return LootRemoved{r.u8()}; }
ServerMessage loot_money(Reader& r, uint16_t) { return LootMoneyNotify{r.u32()}; }
ServerMessage loot_clear_money(Reader&, uint16_t) { return LootClearMoney{}; }

ServerMessage item_push(Reader& r, uint16_t) {
    ItemPushResult m;
    m.guid = r.u64();
    m.from_npc = r.u32() != 0;
    m.created = r.u32() != 0;
    m.show_in_chat = r.u32() != 0;
    m.bag = r.u8();
    m.slot = r.u32();
    m.item = r.u32();
    m.suffix_factor = r.u32();
    m.random_property = r.u32();
    m.count = r.u32();
    return m;
}

ServerMessage list_inventory(Reader& r, uint16_t) {
    ListInventory m;
    m.vendor = r.u64();
    uint8_t n = r.u8();
    m.items = read_list<VendorItem>(r, n, 128, [](Reader& rr) {
        VendorItem v;
        v.slot = rr.u32();
        v.item = rr.u32();
        v.display_id = rr.u32();
        v.available = rr.u32();
        v.price = rr.u32();
        v.max_durability = rr.u32();
        v.buy_count = rr.u32();
        return v;
    });
    if (n == 0) r.skip(1);
    return m;
}

ServerMessage sell_item(Reader& r, uint16_t) {
    SellItem m;
    m.vendor = r.u64();
    m.item = r.u64();
    m.result = r.u8();
    return m;
}

ServerMessage buy_item(Reader& r, uint16_t) {
    BuyItem m;
    m.vendor = r.u64();
    m.slot = r.u32();
    m.new_count = r.u32();
    m.bought = r.u32();
    return m;
}

ServerMessage buy_failed(Reader& r, uint16_t) {
    BuyFailed m;
    m.vendor = r.u64();
    m.item = r.u32();
    m.result = r.u8();
    return m;
}

ServerMessage show_bank(Reader& r, uint16_t) { return ShowBank{r.u64()}; }
ServerMessage bank_slot_result(Reader& r, uint16_t) { return BuyBankSlotResult{r.u32()}; }

ServerMessage item_time(Reader& r, uint16_t) {
    ItemTimeUpdate m;
    m.item = r.u64();
    m.duration = r.u32();
    return m;
}

ServerMessage enchant_time(Reader& r, uint16_t) {
    ItemEnchantTimeUpdate m;
    m.item = r.u64();
    m.slot = r.u32();
    m.duration = r.u32();
    return m;
}

}  // namespace

void register_loot_arms(ArmTable& t) {
    t.add(SMSG_LOOT_RESPONSE, loot_response);
    t.add(SMSG_LOOT_RELEASE_RESPONSE, loot_release);
    t.add(SMSG_LOOT_REMOVED, loot_removed);
    t.add(SMSG_LOOT_MONEY_NOTIFY, loot_money);
    t.add(SMSG_LOOT_CLEAR_MONEY, loot_clear_money);
    t.add(SMSG_ITEM_PUSH_RESULT, item_push);
    t.add(SMSG_LIST_INVENTORY, list_inventory);
    t.add(SMSG_SELL_ITEM, sell_item);
    t.add(SMSG_BUY_ITEM, buy_item);
    t.add(SMSG_BUY_FAILED, buy_failed);
    t.add(SMSG_SHOW_BANK, show_bank);
    t.add(SMSG_BUY_BANK_SLOT_RESULT, bank_slot_result);
    t.add(SMSG_ITEM_TIME_UPDATE, item_time);
    t.add(SMSG_ITEM_ENCHANT_TIME_UPDATE, enchant_time);
}

}  // namespace korvath::protocol::detail

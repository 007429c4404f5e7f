// Inventory, trade, reputation, action bar and spell list messages.

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage item_cooldown(Reader& r, uint16_t) {
    ItemCooldown m;
    m.guid = r.u64();
    m.spell_id = r.u32();
    return m;
}

ServerMessage inventory_change_failure(Reader& r, uint16_t) {
    InventoryChangeFailure m;
    m.result = r.u8();
    if (!r.ok() || m.result == 0) return m;
    if (m.result == 1) m.required_level = r.u32();
    m.item1 = r.u64();
    m.item2 = r.u64();
    m.bag_subclass = r.u8();
    return m;
}

ServerMessage open_container(Reader& r, uint16_t) { return OpenContainer{r.u64()}; }
ServerMessage inspect(Reader& r, uint16_t) { return Inspect{r.u64()}; }

ServerMessage trade_status(Reader& r, uint16_t) {
    TradeStatus m;
    m.code = r.u32();
    m.kind = m.code > 22 ? 23 : static_cast<uint8_t>(m.code);
    if (m.code == 1) {
        m.trader = r.u64();
    } else if (m.code == 12) {
        m.inventory_result = r.u32();
        r.skip(1);
        m.item_limit_category = r.u32();
    } else if (m.code == 22) {
        m.slot = r.u8();
    }
    return m;
}

ServerMessage trade_status_extended(Reader& r, uint16_t) {
    TradeStatusExtended m;
    m.self_player = r.u8() == 1;
    m.trade_slot_count = r.u32();
    r.skip(4);
    m.money = r.u32();
    m.spell_on_lowest_slot = r.u32();
    for (int i = 0; i < 7 && r.ok(); ++i) {
        uint8_t number = r.u8();
        TradeSlot s;
        s.item_id = r.u32();
        s.display_id = r.u32();
        s.stack_count = r.u32();
        s.wrapped = r.u32() != 0;
        s.gift_wrapper = r.u64();
        s.enchantment = r.u32();
        s.creator = r.u64();
        s.spell_charges = r.u32();
        s.suffix_factor = r.u32();
        s.random_property = r.u32();
        s.lock_id = r.u32();
        s.max_durability = r.u32();
        s.durability = r.u32();
        if (r.ok() && number <= 6 && s.item_id != 0) m.slots[number] = s;
    }
    return m;
}

ServerMessage initialize_factions(Reader& r, uint16_t) {
    uint32_t n = r.u32();
    return InitializeFactions{read_list<FactionState>(r, n, 64, [](Reader& rr) {
        FactionState f;
        f.flags = rr.u8();
        f.standing = rr.i32();
        return f;
    })};
}

ServerMessage set_faction_visible(Reader& r, uint16_t) { return SetFactionVisible{r.u32()}; }

ServerMessage set_faction_standing(Reader& r, uint16_t) {
    uint32_t n = r.u32();
    return SetFactionStanding{read_list<FactionStanding>(r, n, 64, [](Reader& rr) {
        FactionStanding f;
        f.reputation_list_id = rr.u32();
        f.standing = rr.i32();
        return f;
    })};
}

ServerMessage set_proficiency(Reader& r, uint16_t) {
    SetProficiency m;
    m.item_class = r.u8();
    m.subclass_mask = r.u32();
    return m;
}

ServerMessage action_buttons(Reader& r, uint16_t) {
    ActionButtons m;
    for (size_t pos = 0; r.remaining() > 0 && r.ok(); ++pos) {
        uint32_t w = r.u32();
        if (r.ok() && w != 0)
            m.buttons.push_back({static_cast<uint8_t>(std::min<size_t>(pos, 255)), w & 0xFFFFFF,
                                 static_cast<uint8_t>(w >> 24)});
    }
    return m;
}

ServerMessage initial_spells(Reader& r, uint16_t) {
    InitialSpells m;
    r.skip(1);
    uint16_t n = r.u16();
    m.spells = read_list<uint16_t>(r, n, 1024, [](Reader& rr) {
        uint16_t id = rr.u16();
        rr.skip(2);
        return id;
    });
    uint16_t c = r.u16();
    m.cooldowns = read_list<InitialSpellCooldown>(r, c, 1024, [](Reader& rr) {
        InitialSpellCooldown cd;
        cd.spell_id = rr.u16();
        cd.item_id = rr.u16();
        cd.category = rr.u16();
        cd.cooldown_ms = rr.i32();
        cd.category_cooldown_ms = rr.i32();
        return cd;
    });
    return m;
}

ServerMessage learned_spell(Reader& r, uint16_t) { return LearnedSpell{static_cast<uint16_t>(r.u32())}; }

}  // namespace

void register_inventory_arms(ArmTable& t) {
    t.add(SMSG_ITEM_COOLDOWN, item_cooldown);
    t.add(SMSG_INVENTORY_CHANGE_FAILURE, inventory_change_failure);
    t.add(SMSG_OPEN_CONTAINER, open_container);
    t.add(SMSG_INSPECT, inspect);
    t.add(SMSG_TRADE_STATUS, trade_status);
    t.add(SMSG_TRADE_STATUS_EXTENDED, trade_status_extended);
    t.add(SMSG_INITIALIZE_FACTIONS, initialize_factions);
    t.add(SMSG_SET_FACTION_VISIBLE, set_faction_visible);
    t.add(SMSG_SET_FACTION_STANDING, set_faction_standing);
    t.add(SMSG_SET_PROFICIENCY, set_proficiency);
    t.add(SMSG_ACTION_BUTTONS, action_buttons);
    t.add(SMSG_INITIAL_SPELLS, initial_spells);
    t.add(SMSG_LEARNED_SPELL, learned_spell);
}

}  // namespace korvath::protocol::detail

#include "korvath/formats/items/item_tables.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {
namespace {

using detail::ParseLabel;
using detail::ReadContext;
using detail::u32_or;

Result<SlotPriceTable> slot_prices_load(const GameData& data, const char* name) {
    auto schema = detail::SchemaBuilder(name).col("ID").col("Price").build();
    auto table = KORVATH_TRY(detail::load_dbc(data, name, std::move(schema), ReadContext::FullPath, ParseLabel::Bare));
    return slot_prices_from_table(table);
}

}  // namespace

ItemSetCatalog item_set_catalog_from_table(const DbcTable& table, uint8_t locale) {
    ItemSetCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        auto name = detail::localized_non_empty(table, r, 1, locale);
        if (!name) continue;
        ItemSetRecord s;
        s.name = std::move(*name);
        for (size_t k = 10; k <= 26; ++k) {
            if (const uint32_t item = u32_or(r, k)) s.items.push_back(item);
        }
        for (size_t k = 0; k < 8; ++k) {
            if (const uint32_t spell = u32_or(r, 27 + k)) s.bonuses.push_back({u32_or(r, 35 + k), spell});
        }
        s.required_skill = u32_or(r, 43);
        s.required_skill_rank = u32_or(r, 44);
        c.insert_or_assign(*id, std::move(s));
    }
    return c;
}

Result<ItemSetCatalog> item_set_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("ItemSet")
                      .col("ID").numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags")
                      .numbered("Item", 0, 17).numbered("Spell", 0, 8).numbered("Threshold", 0, 8)
                      .col("RequiredSkill").col("RequiredSkillRank")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "ItemSet", std::move(schema), ReadContext::FullPath, ParseLabel::Bare));
    return item_set_catalog_from_table(table, data.locale_index);
}

Result<AuctionHouseCatalog> auction_house_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("AuctionHouse")
                      .col("ID").col("FactionID").col("DepositPercent").col("CutPercent")
                      .numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "AuctionHouse", std::move(schema), ReadContext::FullPath, ParseLabel::Bare));
    AuctionHouseCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0), faction = r.u32(1), deposit = r.u32(2), cut = r.u32(3);
        if (!id || !faction || !deposit || !cut) continue;
        c.insert_or_assign(*id, AuctionHouseRecord{detail::localized_or_empty(table, r, 4, data.locale_index),
                                                   *faction, *deposit, *cut});
    }
    return c;
}

Result<ItemPetFoodCatalog> item_pet_food_catalog_load(const GameData& data) {
    auto schema = dbc_schema_numbered("ItemPetFood", 10, "F{}", DbcFieldKind::Uint);
    schema.columns[1].kind = DbcFieldKind::Str;
    auto table = KORVATH_TRY(detail::load_dbc(data, "ItemPetFood", std::move(schema), ReadContext::FullPath));
    ItemPetFoodCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        if (auto name = detail::localized_non_empty(table, r, 1, data.locale_index)) c.insert_or_assign(*id, std::move(*name));
    }
    return c;
}

Result<ItemRandomPropertiesCatalog> item_random_properties_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("ItemRandomProperties")
                      .col("ID").col("Name", DbcColumnKind::String).numbered("Enchantment", 0, 5)
                      .numbered("Suffix", 0, 8, DbcColumnKind::String).col("SuffixFlags")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "ItemRandomProperties", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    ItemRandomPropertiesCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        auto suffix = detail::localized_non_empty(table, r, 7, data.locale_index);
        if (!suffix) continue;
        c.insert_or_assign(*id, ItemRandomPropertiesRecord{std::move(*suffix),
                                                           {u32_or(r, 2), u32_or(r, 3), u32_or(r, 4), u32_or(r, 5), u32_or(r, 6)}});
    }
    return c;
}

std::optional<uint32_t> auction_house_deposit_percent(const AuctionHouseCatalog& c, uint32_t id) {
    const auto* h = detail::find_or_null(c, id);
    if (!h) return std::nullopt;
    return h->deposit_percent;
}

std::vector<std::string_view> pet_food_names(const ItemPetFoodCatalog& c, uint32_t mask) {
    std::vector<std::string_view> names;
    for (uint32_t bit = 0; bit < 8; ++bit) {
        if (!(mask & (1u << bit))) continue;
        if (const auto* name = detail::find_or_null(c, bit + 1)) names.push_back(*name);
    }
    return names;
}

LockCatalog lock_catalog_from_table(const DbcTable& table) {
    LockCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        LockRecord lock;
        for (size_t i = 0; i < 8; ++i) {
            lock.slots[i] = {u32_or(r, 1 + i), u32_or(r, 9 + i), u32_or(r, 17 + i), u32_or(r, 25 + i)};
        }
        c.insert_or_assign(*id, lock);
    }
    return c;
}

Result<LockCatalog> lock_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_dbc(data, "Lock", dbc_schema_numbered("Lock", 33, "F{}", DbcFieldKind::Uint),
                                              ReadContext::FullPath));
    return lock_catalog_from_table(table);
}

const LockRecord* lock_get(const LockCatalog& c, uint32_t id) { return detail::find_or_null(c, id); }

SlotPriceTable slot_prices_from_table(const DbcTable& table) {
    SlotPriceTable prices;
    prices.reserve(table.record_count());
    for (const auto& r : table) {
        const auto slot = r.u32(0), price = r.u32(1);
        if (slot && price) prices.insert_or_assign(*slot, *price);
    }
    return prices;
}

Result<SlotPriceTable> stable_slot_prices_load(const GameData& data) { return slot_prices_load(data, "StableSlotPrices"); }

Result<SlotPriceTable> bank_bag_slot_prices_load(const GameData& data) {
    return slot_prices_load(data, "BankBagSlotPrices");
}

}  // namespace korvath::formats

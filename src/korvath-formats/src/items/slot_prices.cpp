#include "korvath/formats/items/slot_prices.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

struct SlotPriceRow {
    std::optional<uint32_t> price;  // rows without an integer price are left out
};
constexpr detail::TableColumns kStableColumns{"StableSlotPrices", 2, detail::column<&SlotPriceRow::price>(1)};
constexpr detail::TableColumns kBankBagColumns{"BankBagSlotPrices", 2, detail::column<&SlotPriceRow::price>(1)};

Result<SlotPriceTable> slot_prices_load(const GameData& data, const auto& columns) {
    auto table = KORVATH_TRY(detail::load_table(data, columns, detail::ReadContext::FullPath, detail::ParseLabel::Bare));
    return slot_prices_from_table(table);
}

}  // namespace

SlotPriceTable slot_prices_from_table(const DbcTable& table) {
    SlotPriceTable prices;
    prices.reserve(table.record_count());
    detail::for_each_record(kStableColumns, table, 0, [&](uint32_t slot, SlotPriceRow r) {
        if (r.price) prices.insert_or_assign(slot, *r.price);
    });
    return prices;
}

Result<SlotPriceTable> stable_slot_prices_load(const GameData& data) { return slot_prices_load(data, kStableColumns); }

Result<SlotPriceTable> bank_bag_slot_prices_load(const GameData& data) {
    return slot_prices_load(data, kBankBagColumns);
}

}  // namespace korvath::formats

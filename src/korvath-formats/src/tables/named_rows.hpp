#pragma once
// Tables of an id and a localized name (ID, Name0..Name7, NameFlags): ItemBagFamily,
// GMTicketCategory, QuestInfo, QuestSort, Languages, SpellMechanic, SpellFocusObject,
// PetLoyalty and ItemPetFood.

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/table_columns.hpp"

namespace korvath::formats::detail {

struct NamedRow {
    uint32_t id = 0;
    std::string name;
};

constexpr auto named_row_columns(std::string_view table_name) {
    return TableColumns{table_name, 10, column<&NamedRow::id>(0), column<&NamedRow::name, Localized>(1)};
}

// Reads "DBFilesClient\{table_name}.dbc" (failures worded by `label`, read failures
// "reading {path}") and calls keep(id, name) for each row with an id and a name in the
// install's locale, in file order.
template <typename Keep>
Result<void> named_rows_load(const GameData& data, std::string_view table_name, Keep keep,
                             ParseLabel label = ParseLabel::Bare) {
    const auto columns = named_row_columns(table_name);
    auto table = KORVATH_TRY(load_table(data, columns, ReadContext::FullPath, label));
    for_each_record(columns, table, data.locale_index, [&](uint32_t id, NamedRow named) {
        if (!named.name.empty()) keep(id, std::move(named.name));
    });
    return {};
}

}  // namespace korvath::formats::detail

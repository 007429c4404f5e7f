#include "korvath/formats/spells/spell_dispel_types.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

struct DispelTypeRow {
    uint32_t id = 0;
    std::optional<std::string> name;
    bool named = false;
};
constexpr detail::TableColumns kDispelTypeColumns{
    "SpellDispelType", 12,
    column<&DispelTypeRow::id>(0),
    column<&DispelTypeRow::name, detail::Localized>(1),
    column<&DispelTypeRow::named>(10),
};

}  // namespace

Result<DispelTypeNames> spell_dispel_types_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kDispelTypeColumns));
    return spell_dispel_types_from_table(table, data.locale_index);
}

// Only named rows with a text count: a row without one leaves an earlier row's name in place.
DispelTypeNames spell_dispel_types_from_table(const dbc::DbcTable& table, uint8_t locale_index) {
    DispelTypeNames names;
    for (const auto& r : table) {
        if (!r.u32(0)) continue;
        auto row = detail::read_record(kDispelTypeColumns, table, r, locale_index);
        if (!row.named || !row.name) continue;
        names.insert_or_assign(row.id, std::move(*row.name));
    }
    return names;
}

}  // namespace korvath::formats

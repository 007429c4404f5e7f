#include "korvath/formats/spells/spell_dispel_types.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

Result<DispelTypeNames> spell_dispel_types_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("SpellDispelType")
                      .col("ID")
                      .numbered("Name", 0, 8, DbcColumnKind::String)
                      .col("NameFlags")
                      .col("Named")
                      .col("Unknown11", DbcColumnKind::String)
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "SpellDispelType", std::move(schema)));
    return spell_dispel_types_from_table(table, data.locale_index);
}

DispelTypeNames spell_dispel_types_from_table(const dbc::DbcTable& table, uint8_t locale_index) {
    DispelTypeNames names;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        const auto named = r.u32(10);
        if (!id || !named || *named == 0) continue;
        auto name = dbc::dbc_record_localized_string(table, r, 1, locale_index);
        if (!name || name->empty()) continue;
        names.insert_or_assign(*id, std::move(*name));
    }
    return names;
}

}  // namespace korvath::formats

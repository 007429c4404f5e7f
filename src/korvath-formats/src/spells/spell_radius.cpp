#include "korvath/formats/spells/spell_radius.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

Result<SpellRadiusCatalog> spell_radius_load(const GameData& data) {
    using K = DbcColumnKind;
    auto table = KORVATH_TRY(dbc_load_table_at(
        data, "DBFilesClient\\SpellRadius.dbc", "reading SpellRadius.dbc",
        detail::SchemaBuilder("SpellRadius").col("ID").col("Radius", K::Float).col("RadiusPerLevel", K::Float)
            .col("RadiusMax", K::Float).build(),
        "SpellRadius.dbc"));
    SpellRadiusCatalog radii;
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id) continue;
        radii.insert_or_assign(*id, SpellRadiusRecord{detail::f32_or(row, 1), detail::f32_or(row, 2),
                                                      detail::f32_or(row, 3)});
    }
    return radii;
}

std::optional<SpellRadiusRecord> spell_radius_get(const SpellRadiusCatalog& radii, uint32_t id) {
    return detail::find_copy(radii, id);
}

}  // namespace korvath::formats

#include "korvath/formats/items/durability.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

Result<DurabilityTables> durability_tables_load(const GameData& data) {
    DurabilityTables t;
    auto costs = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\DurabilityCosts.dbc",
        detail::SchemaBuilder("DurabilityCosts").col("id").col("weapon", DbcColumnKind::Uint, 21)
            .col("armor", DbcColumnKind::Uint, 8).build(),
        "DurabilityCosts"));
    for (auto row : costs) {
        auto id = row.u32(0);
        if (!id) continue;
        std::array<uint32_t, 29> list{};
        for (size_t k = 0; k < 29; ++k) list[k] = detail::u32_or(row, 1 + k);
        t.costs.insert_or_assign(*id, list);
    }
    auto quality = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\DurabilityQuality.dbc",
        detail::SchemaBuilder("DurabilityQuality").col("id").col("mult", DbcColumnKind::Float).build(),
        "DurabilityQuality"));
    for (auto row : quality) {
        auto id = row.u32(0);
        auto mult = row.f32(1);
        if (id && mult) t.quality.insert_or_assign(*id, *mult);
    }
    return t;
}

}  // namespace korvath::formats

#include "korvath/formats/items/durability.hpp"

#include <cmath>
#include <limits>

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

uint32_t durability_repair_cost(const DurabilityTables& tables, uint32_t points_lost, uint32_t cost_id,
                                uint32_t quality, int32_t item_class, uint32_t item_subclass,
                                double discount) {
    if (points_lost == 0) return 0;
    auto costs = tables.costs.find(cost_id);
    if (costs == tables.costs.end()) return 0;
    size_t entry;
    if (item_class == 2 && item_subclass <= 20) entry = item_subclass;
    else if (item_class == 4 && item_subclass <= 7) entry = 21 + item_subclass;
    else return 0;
    if (entry >= costs->second.size()) return 0;
    const uint32_t cost = costs->second[entry];
    auto mult = tables.quality.find(2 * quality + 1);
    if (mult == tables.quality.end()) return 0;
    const double raw = std::floor(static_cast<double>(cost) * (static_cast<double>(mult->second) * points_lost) + 0.5);
    int64_t n;
    if (std::isnan(raw)) n = 0;
    else if (raw >= 9223372036854775807.0) n = std::numeric_limits<int64_t>::max();
    else n = static_cast<int64_t>(raw);
    if (n < 2) n = 1;
    const float d = static_cast<float>(1.0 - discount);
    const float product = static_cast<float>(static_cast<double>(d) * static_cast<double>(n));
    const float rounded = std::nearbyint(product);  // ties to even
    if (!(rounded > 0.0f)) return 0;
    if (rounded >= 4294967295.0f) return 4294967295u;
    return static_cast<uint32_t>(rounded);
}

}  // namespace korvath::formats

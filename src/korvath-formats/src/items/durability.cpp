#include "korvath/formats/items/durability.hpp"

#include <cmath>
#include <limits>

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

struct CostsRow {
    std::array<uint32_t, 29> costs{};  // 21 weapon subclasses, then 8 armour subclasses
};
constexpr detail::TableColumns kCostColumns{"DurabilityCosts", 30, column<&CostsRow::costs>(1)};

struct QualityRow {
    std::optional<float> multiplier;  // rows without one are left out
};
constexpr detail::TableColumns kQualityColumns{"DurabilityQuality", 2, column<&QualityRow::multiplier>(1)};

constexpr int32_t kWeaponClass = 2;  // item classes with repair costs
constexpr int32_t kArmourClass = 4;

}  // namespace

Result<DurabilityTables> durability_tables_load(const GameData& data) {
    using detail::ParseLabel;
    using detail::ReadContext;
    DurabilityTables t;
    auto costs = KORVATH_TRY(detail::load_table(data, kCostColumns, ReadContext::FullPath, ParseLabel::Bare));
    t.costs.reserve(costs.record_count());
    detail::for_each_record(kCostColumns, costs, 0,
                            [&](uint32_t id, CostsRow row) { t.costs.insert_or_assign(id, row.costs); });
    auto quality = KORVATH_TRY(detail::load_table(data, kQualityColumns, ReadContext::FullPath, ParseLabel::Bare));
    detail::for_each_record(kQualityColumns, quality, 0, [&](uint32_t id, QualityRow row) {
        if (row.multiplier) t.quality.insert_or_assign(id, *row.multiplier);
    });
    return t;
}

uint32_t durability_repair_cost(const DurabilityTables& tables, uint32_t points_lost, uint32_t cost_id,
                                uint32_t quality, int32_t item_class, uint32_t item_subclass,
                                double discount) {
    if (points_lost == 0) return 0;
    auto costs = tables.costs.find(cost_id);
    if (costs == tables.costs.end()) return 0;
    size_t entry;
    if (item_class == kWeaponClass && item_subclass <= 20) entry = item_subclass;
    else if (item_class == kArmourClass && item_subclass <= 7) entry = 21 + item_subclass;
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

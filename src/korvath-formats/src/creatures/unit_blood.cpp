#include "korvath/formats/creatures/unit_blood.hpp"

#include <algorithm>

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::u32_or;

Result<UnitBloodCatalog> unit_blood_catalog_load(const GameData& data) {
    UnitBloodCatalog c;
    auto levels = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\UnitBloodLevels.dbc",
        detail::SchemaBuilder("UnitBloodLevels").col("ID").col("Violence0").col("Violence1").col("Violence2").build(),
        "UnitBloodLevels"));
    if (levels.record_count() > 0) c.fallback_level = levels.record(0).u32(0);
    c.levels.reserve(levels.record_count());
    for (auto row : levels)
        if (auto id = row.u32(0))
            c.levels[*id] = {{u32_or(row, 1), u32_or(row, 2), u32_or(row, 3)}};

    auto blood = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\UnitBlood.dbc",
        detail::SchemaBuilder("UnitBlood").col("ID").col("FrontSmall").col("FrontLarge").col("BackSmall")
            .col("BackLarge").numbered("GroundSplat", 0, 5, DbcColumnKind::String).build(),
        "UnitBlood"));
    c.blood.reserve(blood.record_count());
    for (auto row : blood) {
        auto id = row.u32(0);
        if (!id) continue;
        UnitBloodRecord r;
        for (size_t k = 5; k < 10; ++k)
            if (auto splat = dbc::dbc_record_string(blood, row, k)) r.ground_splats.push_back(*splat);
        r.front_small = u32_or(row, 1);
        r.front_large = u32_or(row, 2);
        r.back_small = u32_or(row, 3);
        r.back_large = u32_or(row, 4);
        c.blood[*id] = std::move(r);
    }
    return c;
}

std::optional<int32_t> blood_level_choose(const UnitBloodCatalog& c, int32_t level, int32_t blood_id) {
    if (level >= 0 && c.levels.contains(static_cast<uint32_t>(level))) return level;
    if (blood_id >= 0 && c.levels.contains(static_cast<uint32_t>(blood_id))) return blood_id;
    if (!c.fallback_level) return std::nullopt;
    return static_cast<int32_t>(*c.fallback_level);
}

const UnitBloodRecord* blood_row_for_level(const UnitBloodCatalog& c, int32_t level, uint32_t violence) {
    if (level <= 0) return nullptr;
    const UnitBloodLevelsRecord* l = detail::find_or_null(c.levels, static_cast<uint32_t>(level));
    if (!l) return nullptr;
    const uint32_t id = l->violence[std::min<uint32_t>(violence, 2)];
    if (id == 0) return nullptr;
    return detail::find_or_null(c.blood, id);
}

std::optional<uint32_t> blood_effect_id(const UnitBloodCatalog& c, int32_t level, uint32_t violence,
                                        bool front, uint32_t size) {
    const UnitBloodRecord* r = blood_row_for_level(c, level, violence);
    if (!r) return std::nullopt;
    const bool large = size == 1;
    const uint32_t id = front ? (large ? r->front_large : r->front_small)
                              : (large ? r->back_large : r->back_small);
    if (id == 0) return std::nullopt;
    return id;
}

}  // namespace korvath::formats

#include "korvath/formats/creatures/unit_blood.hpp"

#include <algorithm>

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::ParseLabel;
using detail::ReadContext;

constexpr detail::TableColumns kLevelColumns{"UnitBloodLevels", 4, column<&UnitBloodLevelsRecord::violence>(1)};

struct BloodRow {
    uint32_t front_small = 0, front_large = 0, back_small = 0, back_large = 0;
    std::array<std::optional<std::string>, 5> ground_splats;  // none when empty
};
constexpr detail::TableColumns kBloodColumns{
    "UnitBlood", 10,
    column<&BloodRow::front_small>(1),
    column<&BloodRow::front_large>(2),
    column<&BloodRow::back_small>(3),
    column<&BloodRow::back_large>(4),
    column<&BloodRow::ground_splats>(5),
};

}  // namespace

Result<UnitBloodCatalog> unit_blood_catalog_load(const GameData& data) {
    UnitBloodCatalog c;
    auto levels = KORVATH_TRY(detail::load_table(data, kLevelColumns, ReadContext::FullPath, ParseLabel::Bare));
    if (levels.record_count() > 0) c.fallback_level = levels.record(0).u32(0);
    c.levels = detail::records_by_id(kLevelColumns, levels);

    auto blood = KORVATH_TRY(detail::load_table(data, kBloodColumns, ReadContext::FullPath, ParseLabel::Bare));
    c.blood.reserve(blood.record_count());
    detail::for_each_record(kBloodColumns, blood, 0, [&](uint32_t id, BloodRow row) {
        UnitBloodRecord r;
        for (auto& splat : row.ground_splats)
            if (splat) r.ground_splats.push_back(std::move(*splat));
        r.front_small = row.front_small;
        r.front_large = row.front_large;
        r.back_small = row.back_small;
        r.back_large = row.back_large;
        c.blood.insert_or_assign(id, std::move(r));
    });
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

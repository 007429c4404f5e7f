#include "korvath/formats/creatures/animation_data.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

struct AnimationRow {
    std::optional<std::string> name;  // kept when not empty
    uint32_t weapon_flags = 0;
    uint16_t fallback = 0;
};
constexpr detail::TableColumns kAnimationColumns{
    "AnimationData", 7,
    column<&AnimationRow::name>(1),
    column<&AnimationRow::weapon_flags>(2),
    column<&AnimationRow::fallback>(6),
};

struct EnvironmentalDamageRow {
    std::optional<uint32_t> damage_type;  // rows without both are left out
    std::optional<uint32_t> visual_kit;
};
constexpr detail::TableColumns kEnvironmentalDamageColumns{
    "EnvironmentalDamage", 3,
    column<&EnvironmentalDamageRow::damage_type>(1),
    column<&EnvironmentalDamageRow::visual_kit>(2),
};

}  // namespace

AnimationDataCatalog animation_data_from_table(const DbcTable& table) {
    AnimationDataCatalog c;
    c.info.reserve(table.record_count());
    c.names.reserve(table.record_count());
    detail::for_each_record(kAnimationColumns, table, 0, [&](uint32_t raw, AnimationRow r) {
        const auto id = static_cast<uint16_t>(raw);
        c.info.insert_or_assign(id, AnimationDataInfo{r.weapon_flags, r.fallback});
        detail::assign_or_erase(c.names, id, r.name.has_value(), std::move(r.name).value_or(""));
    });
    return c;
}

Result<AnimationDataCatalog> animation_data_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kAnimationColumns, detail::ReadContext::FileName,
                                                detail::ParseLabel::Bare));
    return animation_data_from_table(table);
}

std::optional<uint16_t> animation_fallback(const AnimationDataCatalog& c, uint16_t id) {
    const auto* info = detail::find_or_null(c.info, id);
    if (!info || info->fallback == 0 || info->fallback == id) return std::nullopt;
    return info->fallback;
}

EnvironmentalDamageVisuals environmental_damage_from_table(const DbcTable& table) {
    // Every row counts, with an id or without.
    EnvironmentalDamageVisuals v{};
    for (const auto& row : table) {
        const auto r = detail::read_record(kEnvironmentalDamageColumns, table, row);
        if (r.damage_type && r.visual_kit && *r.damage_type < v.size()) v[*r.damage_type] = *r.visual_kit;
    }
    return v;
}

Result<EnvironmentalDamageVisuals> environmental_damage_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kEnvironmentalDamageColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    return environmental_damage_from_table(table);
}

uint32_t animation_data_column2_get(const AnimationDataCatalog& c, uint32_t animation) {
    auto it = c.info.find(static_cast<uint16_t>(animation));
    return it == c.info.end() ? 0 : it->second.weapon_flags;
}

std::optional<uint16_t> animation_fallback_get(const AnimationDataCatalog& c, uint32_t animation) {
    return animation_fallback(c, static_cast<uint16_t>(animation));
}

}  // namespace korvath::formats

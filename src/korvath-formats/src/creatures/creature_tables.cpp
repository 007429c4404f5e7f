#include "korvath/formats/creatures/creature_tables.hpp"

#include <algorithm>

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::f32_or;
using detail::u32_or;

CreatureFamilyCatalog creature_family_from_table(const DbcTable& table, uint8_t locale) {
    CreatureFamilyCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        auto name = detail::localized_non_empty(table, r, 8, locale);
        if (!name) continue;
        c.insert_or_assign(*id, CreatureFamilyRecord{std::move(*name), dbc::dbc_record_string(table, r, 17).value_or(""),
                                                     u32_or(r, 7), f32_or(r, 1, 1.0f), u32_or(r, 2),
                                                     f32_or(r, 3, 1.0f), u32_or(r, 4)});
    }
    return c;
}

Result<CreatureFamilyCatalog> creature_family_load(const GameData& data) {
    auto schema = dbc_schema_numbered("CreatureFamily", 18, "F{}", DbcFieldKind::Uint);
    schema.columns[1].kind = schema.columns[3].kind = DbcFieldKind::Float;
    schema.columns[8].kind = schema.columns[17].kind = DbcFieldKind::Str;
    auto table = KORVATH_TRY(detail::load_dbc(data, "CreatureFamily", std::move(schema), detail::ReadContext::FullPath,
                                              detail::ParseLabel::Bare));
    return creature_family_from_table(table, data.locale_index);
}

CreatureTypeCatalog creature_type_from_table(const DbcTable& table, uint8_t locale) {
    CreatureTypeCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        c.insert_or_assign(*id, CreatureTypeRecord{detail::localized_or_empty(table, r, 1, locale), u32_or(r, 10)});
    }
    return c;
}

Result<CreatureTypeCatalog> creature_type_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("CreatureType")
                      .col("ID").numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags").col("Flags")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "CreatureType", std::move(schema), detail::ReadContext::FullPath,
                                              detail::ParseLabel::Bare));
    return creature_type_from_table(table, data.locale_index);
}

const CreatureFamilyRecord* creature_family_get(const CreatureFamilyCatalog& c, uint32_t id) {
    return detail::find_or_null(c, id);
}

std::optional<std::string> creature_family_icon(const CreatureFamilyCatalog& c, uint32_t id) {
    const auto* f = creature_family_get(c, id);
    if (!f || f->icon.empty()) return std::nullopt;
    return f->icon;
}

std::optional<float> creature_family_scale_at_level(const CreatureFamilyCatalog& c, uint32_t id, uint32_t level) {
    const auto* f = creature_family_get(c, id);
    if (!f || f->max_scale_level <= f->min_scale_level) return std::nullopt;
    const uint32_t range = f->max_scale_level - f->min_scale_level;
    const uint32_t steps = level < f->min_scale_level ? 0 : std::min(range, level - f->min_scale_level);
    return f->min_scale + (f->max_scale - f->min_scale) * (static_cast<float>(steps) / static_cast<float>(range));
}

}  // namespace korvath::formats

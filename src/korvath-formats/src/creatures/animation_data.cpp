#include "korvath/formats/creatures/animation_data.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

AnimationDataCatalog animation_data_from_table(const DbcTable& table) {
    AnimationDataCatalog c;
    c.info.reserve(table.record_count());
    c.names.reserve(table.record_count());
    for (const auto& r : table) {
        const auto raw = r.u32(0);
        if (!raw) continue;
        const auto id = static_cast<uint16_t>(*raw);
        c.info.insert_or_assign(id, AnimationDataInfo{detail::u32_or(r, 2),
                                                      static_cast<uint16_t>(detail::u32_or(r, 6))});
        if (auto name = dbc::dbc_record_string(table, r, 1)) c.names.insert_or_assign(id, std::move(*name));
    }
    return c;
}

Result<AnimationDataCatalog> animation_data_load(const GameData& data) {
    auto schema = dbc_schema_numbered("AnimationData", 7, "f{}", DbcFieldKind::Uint);
    schema.columns[1].kind = DbcFieldKind::Str;
    auto table = KORVATH_TRY(detail::load_dbc(data, "AnimationData", std::move(schema),
                                              detail::ReadContext::FileName, detail::ParseLabel::Bare));
    return animation_data_from_table(table);
}

std::optional<uint16_t> animation_fallback(const AnimationDataCatalog& c, uint16_t id) {
    const auto* info = detail::find_or_null(c.info, id);
    if (!info || info->fallback == 0 || info->fallback == id) return std::nullopt;
    return info->fallback;
}

EnvironmentalDamageVisuals environmental_damage_from_table(const DbcTable& table) {
    EnvironmentalDamageVisuals v{};
    for (const auto& r : table) {
        const auto type = r.u32(1), kit = r.u32(2);
        if (type && kit && *type <= 5) v[*type] = *kit;
    }
    return v;
}

Result<EnvironmentalDamageVisuals> environmental_damage_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("EnvironmentalDamage").col("ID").col("DamageType").col("VisualKit").build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "EnvironmentalDamage", std::move(schema),
                                              detail::ReadContext::FullPath, detail::ParseLabel::Bare));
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

#include "korvath/formats/world/terrain_types.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {
namespace {

DbcSchema indexed(const char* name, uint32_t count, std::optional<size_t> string_column) {
    auto schema = dbc_schema_numbered(name, count, "f{}", DbcFieldKind::Uint);
    if (string_column) schema.columns[*string_column].kind = DbcFieldKind::Str;
    return schema;
}

}  // namespace

Result<TerrainSoundCatalog> terrain_sound_catalog_load(const GameData& data) {
    TerrainSoundCatalog c;
    auto effects = KORVATH_TRY(detail::load_dbc(data, "GroundEffectTexture", indexed("GroundEffectTexture", 7, std::nullopt)));
    c.ground_effect_terrain_types.reserve(effects.record_count());
    for (const auto& r : effects) {
        const auto id = r.u32(0), type = r.u32(6);
        if (id && type) c.ground_effect_terrain_types.insert_or_assign(*id, *type);
    }
    auto types = KORVATH_TRY(detail::load_dbc(data, "TerrainType", indexed("TerrainType", 6, 1)));
    for (const auto& r : types) {
        const auto id = r.u32(0);
        if (!id) continue;
        if (auto sound = r.u32(4)) c.terrain_type_sounds.insert_or_assign(*id, *sound);
        if (auto flags = r.u32(5)) c.terrain_type_flags.insert_or_assign(*id, *flags);
    }
    auto steps = KORVATH_TRY(detail::load_dbc(data, "FootstepTerrainLookup", indexed("FootstepTerrainLookup", 5, std::nullopt)));
    for (const auto& r : steps) {
        const auto footstep = r.u32(1), sound = r.u32(2);
        if (footstep && sound) {
            c.footstep_sounds.insert_or_assign({*footstep, *sound}, std::pair{detail::u32_or(r, 3), detail::u32_or(r, 4)});
        }
    }
    return c;
}

std::optional<uint32_t> ground_effect_terrain_type(const TerrainSoundCatalog& c, uint32_t id) {
    return detail::find_copy(c.ground_effect_terrain_types, id);
}

std::optional<uint32_t> terrain_type_sound(const TerrainSoundCatalog& c, uint32_t id) {
    return detail::find_copy(c.terrain_type_sounds, id);
}

bool terrain_type_leaves_footprints(const TerrainSoundCatalog& c, uint32_t id) {
    const auto* flags = detail::find_or_null(c.terrain_type_flags, id);
    return flags && (*flags & 1);
}

std::optional<std::pair<uint32_t, uint32_t>> footstep_terrain_sounds(const TerrainSoundCatalog& c,
                                                                     uint32_t footstep, uint32_t terrain_type) {
    const auto sound = terrain_type_sound(c, terrain_type);
    if (!sound) return std::nullopt;
    return detail::find_copy(c.footstep_sounds, std::pair{footstep, *sound});
}

Result<FootprintTextureCatalog> footprint_texture_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_dbc(data, "FootprintTextures", indexed("FootprintTextures", 2, 1)));
    FootprintTextureCatalog c;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        auto path = dbc::dbc_record_string(table, r, 1);
        if (id && path) c.insert_or_assign(*id, std::move(*path));
    }
    return c;
}

}  // namespace korvath::formats

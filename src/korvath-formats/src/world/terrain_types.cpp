#include "korvath/formats/world/terrain_types.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

// A terrain type's flag: walking on it leaves footprints.
constexpr uint32_t kTerrainTypeLeavesFootprints = 0x1;

struct EffectTerrainRow {
    uint32_t ground_effect = 0;
    uint32_t terrain_type = 0;
};
constexpr detail::TableColumns kEffectTerrainColumns{
    "GroundEffectTexture", 7,
    column<&EffectTerrainRow::ground_effect>(0), column<&EffectTerrainRow::terrain_type>(6),
};

struct TerrainTypeRow {
    uint32_t id = 0;
    std::string name;  // not kept
    uint32_t sound = 0;
    uint32_t flags = 0;
};
constexpr detail::TableColumns kTerrainTypeColumns{
    "TerrainType", 6,
    column<&TerrainTypeRow::id>(0), column<&TerrainTypeRow::name>(1), column<&TerrainTypeRow::sound>(4),
    column<&TerrainTypeRow::flags>(5),
};

struct FootstepRow {
    uint32_t footstep = 0;
    uint32_t terrain_sound = 0;
    std::array<uint32_t, 2> sounds{};
};
constexpr detail::TableColumns kFootstepColumns{
    "FootstepTerrainLookup", 5,
    column<&FootstepRow::footstep>(1), column<&FootstepRow::terrain_sound>(2), column<&FootstepRow::sounds>(3),
};

struct FootprintRow {
    uint32_t id = 0;
    std::string texture;
};
constexpr detail::TableColumns kFootprintColumns{
    "FootprintTextures", 2,
    column<&FootprintRow::id>(0), column<&FootprintRow::texture>(1),
};

}  // namespace

Result<TerrainSoundCatalog> terrain_sound_catalog_load(const GameData& data) {
    TerrainSoundCatalog c;
    auto effects = KORVATH_TRY(detail::load_table(data, kEffectTerrainColumns));
    c.ground_effect_terrain_types.reserve(effects.record_count());
    for (const auto& row : effects) {
        const auto r = detail::read_record(kEffectTerrainColumns, effects, row);
        c.ground_effect_terrain_types.insert_or_assign(r.ground_effect, r.terrain_type);
    }
    auto types = KORVATH_TRY(detail::load_table(data, kTerrainTypeColumns));
    for (const auto& row : types) {
        const auto r = detail::read_record(kTerrainTypeColumns, types, row);
        c.terrain_type_sounds.insert_or_assign(r.id, r.sound);
        c.terrain_type_flags.insert_or_assign(r.id, r.flags);
    }
    auto steps = KORVATH_TRY(detail::load_table(data, kFootstepColumns));
    for (const auto& row : steps) {
        const auto r = detail::read_record(kFootstepColumns, steps, row);
        c.footstep_sounds.insert_or_assign({r.footstep, r.terrain_sound}, std::pair{r.sounds[0], r.sounds[1]});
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
    return flags && (*flags & kTerrainTypeLeavesFootprints);
}

std::optional<std::pair<uint32_t, uint32_t>> footstep_terrain_sounds(const TerrainSoundCatalog& c,
                                                                     uint32_t footstep, uint32_t terrain_type) {
    const auto sound = terrain_type_sound(c, terrain_type);
    if (!sound) return std::nullopt;
    return detail::find_copy(c.footstep_sounds, std::pair{footstep, *sound});
}

Result<FootprintTextureCatalog> footprint_texture_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kFootprintColumns));
    FootprintTextureCatalog c;
    for (const auto& row : table) {
        FootprintRow r = detail::read_record(kFootprintColumns, table, row);
        if (!r.texture.empty()) c.insert_or_assign(r.id, std::move(r.texture));
    }
    return c;
}

}  // namespace korvath::formats

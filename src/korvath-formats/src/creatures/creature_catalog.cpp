#include "korvath/formats/creatures/creature_catalog.hpp"

#include <algorithm>

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::f32_or;
using detail::find_or_null;
using detail::i32_or;
using detail::u32_or;

namespace {

using K = DbcColumnKind;

void read_models(const dbc::DbcTable& t, CreatureCatalog& c) {
    c.models.reserve(t.record_count());
    for (auto row : t) {
        auto id = row.u32(0);
        auto name = dbc::dbc_record_string(t, row, 2);
        if (!id || !name) continue;
        CreatureModelDataRecord r;
        r.model_name = std::move(*name);
        r.flags = u32_or(row, 1);
        r.size_class = i32_or(row, 3, -1);
        r.model_scale = f32_or(row, 4, 1.0f);
        r.blood_id = u32_or(row, 5);
        r.footprint_texture_id = i32_or(row, 6, -1);
        r.footprint_texture_length = f32_or(row, 7);
        r.footprint_texture_width = f32_or(row, 8);
        r.foley_material_id = u32_or(row, 10);
        r.footstep_shake_size = u32_or(row, 11);
        r.death_thud_shake_size = u32_or(row, 12);
        r.collision_height = f32_or(row, 15);
        c.models.insert_or_assign(*id, std::move(r));
    }
}

void read_displays(const dbc::DbcTable& t, CreatureCatalog& c) {
    c.displays.reserve(t.record_count());
    for (auto row : t) {
        if (row.size() < 2) continue;
        auto id = row.u32(0), model = row.u32(1);
        if (!id || !model) continue;
        CreatureDisplayInfoRecord r;
        r.model_id = *model;
        r.extended_display_info_id = u32_or(row, 3);
        r.creature_model_scale = f32_or(row, 4, 1.0f);
        r.creature_model_alpha = u32_or(row, 5, 255);
        for (size_t k = 0; k < 3; ++k) r.texture_variations[k] = dbc::dbc_record_string(t, row, 6 + k);
        r.size_class = i32_or(row, 9, -1);
        r.blood_level = u32_or(row, 10);
        c.displays.insert_or_assign(*id, std::move(r));
    }
}

void read_extras(const dbc::DbcTable& t, CreatureCatalog& c) {
    c.extras.reserve(t.record_count());
    for (auto row : t) {
        auto id = row.u32(0);
        if (!id) continue;
        CreatureDisplayInfoExtraRecord r;
        auto byte = [&](size_t k) { return static_cast<uint8_t>(u32_or(row, k)); };
        r.race = byte(1);
        r.sex = byte(2);
        r.skin_color = byte(3);
        r.face_type = byte(4);
        r.hair_style = byte(5);
        r.hair_color = byte(6);
        r.facial_hair = byte(7);
        for (size_t k = 0; k < 10; ++k) r.equipment[k] = u32_or(row, 8 + k);
        r.bake_name = dbc::dbc_record_string(t, row, 18);
        c.extras.insert_or_assign(*id, std::move(r));
    }
}

const CreatureModelDataRecord* model_of(const CreatureCatalog& c, const CreatureDisplayInfoRecord& d) {
    return find_or_null(c.models, d.model_id);
}

const CreatureDisplayInfoExtraRecord* extra_of(const CreatureCatalog& c, const CreatureDisplayInfoRecord& d) {
    if (d.extended_display_info_id == 0) return nullptr;
    return find_or_null(c.extras, d.extended_display_info_id);
}

// Applies `get` to the display's model row; none without either.
template <typename Get>
auto via_model(const CreatureCatalog& c, uint32_t display_id, Get get)
    -> std::optional<decltype(get(std::declval<const CreatureDisplayInfoRecord&>(),
                                  std::declval<const CreatureModelDataRecord&>()))> {
    const CreatureDisplayInfoRecord* d = find_or_null(c.displays, display_id);
    if (!d) return std::nullopt;
    const CreatureModelDataRecord* m = model_of(c, *d);
    if (!m) return std::nullopt;
    return get(*d, *m);
}

}  // namespace

Result<CreatureCatalog> creature_catalog_load(const GameData& data) {
    CreatureCatalog c;
    auto models = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\CreatureModelData.dbc",
        detail::SchemaBuilder("CreatureModelData").col("ID").col("Flags").col("ModelName", K::String)
            .col("SizeClass").col("ModelScale", K::Float).col("BloodID").col("FootprintTextureID")
            .col("FootprintTextureLength", K::Float).col("FootprintTextureWidth", K::Float)
            .col("FootprintParticleScale", K::Float).col("FoleyMaterialID").col("FootstepShakeSize")
            .col("DeathThudShakeSize").col("SoundID").col("CollisionWidth", K::Float)
            .col("CollisionHeight", K::Float).build(),
        "CreatureModelData"));
    read_models(models, c);
    auto displays = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\CreatureDisplayInfo.dbc",
        detail::SchemaBuilder("CreatureDisplayInfo").col("ID").col("ModelID").col("SoundID")
            .col("ExtendedDisplayInfoID").col("CreatureModelScale", K::Float).col("CreatureModelAlpha")
            .col("TextureVariation0", K::String).col("TextureVariation1", K::String)
            .col("TextureVariation2", K::String).col("SizeClass").col("BloodLevel").col("NPCSoundID").build(),
        "CreatureDisplayInfo"));
    read_displays(displays, c);
    // The extra table is optional: without it no display has an appearance.
    auto extras = dbc_read_table(
        data, "DBFilesClient\\CreatureDisplayInfoExtra.dbc",
        detail::SchemaBuilder("CreatureDisplayInfoExtra").col("ID").col("Race").col("Sex").col("SkinColor")
            .col("FaceType").col("HairStyle").col("HairColor").col("FacialHair")
            .numbered("Equipment", 0, 10).col("BakeName", K::String).build(),
        "CreatureDisplayInfoExtra");
    if (extras) read_extras(*extras, c);
    return c;
}

std::optional<ResolvedCreatureDisplay> creature_display_resolve(const CreatureCatalog& c, uint32_t display_id) {
    const CreatureDisplayInfoRecord* d = find_or_null(c.displays, display_id);
    if (!d) return std::nullopt;
    const CreatureModelDataRecord* m = model_of(c, *d);
    if (!m) return std::nullopt;
    ResolvedCreatureDisplay r;
    if (const auto* e = extra_of(c, *d)) r.appearance = *e;
    r.scale = m->model_scale * d->creature_model_scale;
    r.model_name = m->model_name;
    r.textures = d->texture_variations;
    r.blood_level = d->blood_level;
    r.blood_id = m->blood_id;
    r.collision_height = m->collision_height;
    return r;
}

std::optional<int32_t> creature_size_class(const CreatureCatalog& c, uint32_t display_id) {
    const CreatureDisplayInfoRecord* d = find_or_null(c.displays, display_id);
    if (!d) return std::nullopt;
    int32_t v = d->size_class;
    if (v == -1) {
        const CreatureModelDataRecord* m = model_of(c, *d);
        if (!m) return std::nullopt;
        v = m->size_class;
    }
    if (v < 0) return std::nullopt;
    return v;
}

std::optional<float> creature_display_scale(const CreatureCatalog& c, uint32_t display_id) {
    return via_model(c, display_id, [](auto& d, auto& m) { return m.model_scale * d.creature_model_scale; });
}

std::optional<float> creature_display_model_scale(const CreatureCatalog& c, uint32_t display_id) {
    const CreatureDisplayInfoRecord* d = find_or_null(c.displays, display_id);
    if (!d) return std::nullopt;
    return d->creature_model_scale;
}

std::optional<float> creature_display_opacity(const CreatureCatalog& c, uint32_t display_id) {
    const CreatureDisplayInfoRecord* d = find_or_null(c.displays, display_id);
    if (!d) return std::nullopt;
    return static_cast<float>(std::min<uint32_t>(d->creature_model_alpha, 255)) / 255.0f;
}

std::optional<float> creature_collision_height(const CreatureCatalog& c, uint32_t display_id) {
    return via_model(c, display_id, [](auto&, auto& m) { return m.collision_height; });
}

std::optional<uint32_t> creature_foley_material(const CreatureCatalog& c, uint32_t display_id) {
    return via_model(c, display_id, [](auto&, auto& m) { return m.foley_material_id; });
}

std::optional<uint32_t> creature_footstep_shake(const CreatureCatalog& c, uint32_t display_id) {
    auto v = via_model(c, display_id, [](auto&, auto& m) { return m.footstep_shake_size; });
    if (v == 0u) return std::nullopt;
    return v;
}

std::optional<uint32_t> creature_death_thud_shake(const CreatureCatalog& c, uint32_t display_id) {
    auto v = via_model(c, display_id, [](auto&, auto& m) { return m.death_thud_shake_size; });
    if (v == 0u) return std::nullopt;
    return v;
}

std::optional<CreatureFootprint> creature_footprint(const CreatureCatalog& c, uint32_t display_id) {
    auto fp = via_model(c, display_id, [](auto&, auto& m) {
        return CreatureFootprint{m.footprint_texture_id, m.footprint_texture_length / 36.0f,
                                 m.footprint_texture_width / 36.0f};
    });
    if (!fp || fp->texture_id < 0 || !(fp->length > 0.0f) || !(fp->width > 0.0f)) return std::nullopt;
    return fp;
}

std::optional<std::pair<uint8_t, uint8_t>> creature_extra_race_sex(const CreatureCatalog& c,
                                                                   uint32_t display_id) {
    const CreatureDisplayInfoRecord* d = find_or_null(c.displays, display_id);
    if (!d) return std::nullopt;
    const auto* e = extra_of(c, *d);
    if (!e) return std::nullopt;
    return std::pair{e->race, e->sex};
}

bool creature_model_flag2_clear(const CreatureCatalog& c, uint32_t display_id) {
    auto flags = via_model(c, display_id, [](auto&, auto& m) { return m.flags; });
    return !(flags && (*flags & 0x2));
}

}  // namespace korvath::formats

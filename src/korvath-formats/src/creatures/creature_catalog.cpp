#include "korvath/formats/creatures/creature_catalog.hpp"

#include <algorithm>

#include "tables/table_columns.hpp"

namespace korvath::formats {

using detail::find_or_null;

namespace {

using detail::column;
using detail::Or;
using detail::ParseLabel;
using detail::ReadContext;

constexpr uint32_t kModelFlag2 = 0x2;  // the flag creature_model_flag2_clear tests

using Model = CreatureModelDataRecord;
constexpr detail::TableColumns kModelColumns{
    "CreatureModelData", 16,
    column<&Model::flags>(1),
    column<&Model::model_name>(2),  // empty: the model is left out
    column<&Model::size_class, Or<-1>>(3),
    column<&Model::model_scale, Or<1>>(4),
    column<&Model::blood_id>(5),
    column<&Model::footprint_texture_id, Or<-1>>(6),
    column<&Model::footprint_texture_length>(7),
    column<&Model::footprint_texture_width>(8),
    column<&Model::foley_material_id>(10),
    column<&Model::footstep_shake_size>(11),
    column<&Model::death_thud_shake_size>(12),
    column<&Model::collision_height>(15),
};

using Display = CreatureDisplayInfoRecord;
constexpr detail::TableColumns kDisplayColumns{
    "CreatureDisplayInfo", 12,
    column<&Display::model_id>(1),
    column<&Display::extended_display_info_id>(3),
    column<&Display::creature_model_scale, Or<1>>(4),
    column<&Display::creature_model_alpha, Or<255u>>(5),
    column<&Display::texture_variations>(6),
    column<&Display::size_class, Or<-1>>(9),
    column<&Display::blood_level>(10),
};

using Extra = CreatureDisplayInfoExtraRecord;
constexpr detail::TableColumns kExtraColumns{
    "CreatureDisplayInfoExtra", 19,
    column<&Extra::race>(1),        column<&Extra::sex>(2),        column<&Extra::skin_color>(3),
    column<&Extra::face_type>(4),   column<&Extra::hair_style>(5), column<&Extra::hair_color>(6),
    column<&Extra::facial_hair>(7), column<&Extra::equipment>(8),  column<&Extra::bake_name>(18),
};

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
    auto models = KORVATH_TRY(detail::load_table(data, kModelColumns, ReadContext::FullPath, ParseLabel::Bare));
    c.models.reserve(models.record_count());
    detail::for_each_record(kModelColumns, models, 0, [&](uint32_t id, Model r) {
        if (!r.model_name.empty()) c.models.insert_or_assign(id, std::move(r));
    });
    auto displays = KORVATH_TRY(detail::load_table(data, kDisplayColumns, ReadContext::FullPath, ParseLabel::Bare));
    c.displays = detail::records_by_id(kDisplayColumns, displays);
    // The extra table is optional: without it no display has an appearance.
    if (auto extras = detail::load_table(data, kExtraColumns, ReadContext::FullPath, ParseLabel::Bare))
        c.extras = detail::records_by_id(kExtraColumns, *extras);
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
    return !(flags && (*flags & kModelFlag2));
}

}  // namespace korvath::formats

#include "korvath/formats/spells/camera_shakes.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::f32_or;
using detail::u32_or;

CameraShakeCatalog camera_shakes_from_tables(const DbcTable& shakes, const DbcTable& effects) {
    CameraShakeCatalog c;
    c.shakes.reserve(shakes.record_count());
    for (const auto& r : shakes) {
        const auto id = r.u32(0);
        if (!id) continue;
        c.shakes.insert_or_assign(*id, CameraShakeRecord{*id, u32_or(r, 1), u32_or(r, 2), f32_or(r, 3),
                                                         f32_or(r, 4), f32_or(r, 5), f32_or(r, 6),
                                                         f32_or(r, 7)});
    }
    c.spell_effect_shakes.reserve(effects.record_count());
    for (const auto& r : effects) {
        const auto id = r.u32(0);
        if (!id) continue;
        c.spell_effect_shakes.insert_or_assign(
            *id, SpellEffectCameraShakesRecord{*id, {u32_or(r, 1), u32_or(r, 2), u32_or(r, 3)}});
    }
    return c;
}

Result<CameraShakeCatalog> camera_shakes_load(const GameData& data) {
    auto shakes_schema = detail::SchemaBuilder("CameraShakes")
                             .col("ID").col("ShakeType").col("Direction")
                             .col("Amplitude", DbcColumnKind::Float).col("Frequency", DbcColumnKind::Float)
                             .col("Duration", DbcColumnKind::Float).col("Phase", DbcColumnKind::Float)
                             .col("Coefficient", DbcColumnKind::Float)
                             .build();
    auto effects_schema = detail::SchemaBuilder("SpellEffectCameraShakes")
                              .col("ID").col("CameraShake1").col("CameraShake2").col("CameraShake3")
                              .build();
    using detail::ParseLabel;
    using detail::ReadContext;
    auto shakes = KORVATH_TRY(detail::load_dbc(data, "CameraShakes", std::move(shakes_schema),
                                               ReadContext::FullPath, ParseLabel::Bare));
    auto effects = KORVATH_TRY(detail::load_dbc(data, "SpellEffectCameraShakes", std::move(effects_schema),
                                                ReadContext::FullPath, ParseLabel::Bare));
    return camera_shakes_from_tables(shakes, effects);
}

const CameraShakeRecord* camera_shake_get(const CameraShakeCatalog& c, uint32_t id) {
    auto it = c.shakes.find(id);
    return it == c.shakes.end() ? nullptr : &it->second;
}

const SpellEffectCameraShakesRecord* spell_effect_camera_shakes_get(const CameraShakeCatalog& c, uint32_t id) {
    auto it = c.spell_effect_shakes.find(id);
    return it == c.spell_effect_shakes.end() ? nullptr : &it->second;
}

}  // namespace korvath::formats

#include "korvath/formats/spells/camera_shakes.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

using Shake = CameraShakeRecord;
constexpr detail::TableColumns kShakeColumns{
    "CameraShakes", 8,
    column<&Shake::id>(0),        column<&Shake::shake_type>(1), column<&Shake::direction>(2),
    column<&Shake::amplitude>(3), column<&Shake::frequency>(4),  column<&Shake::duration>(5),
    column<&Shake::phase>(6),     column<&Shake::coefficient>(7),
};

constexpr detail::TableColumns kEffectShakeColumns{
    "SpellEffectCameraShakes", 4,
    column<&SpellEffectCameraShakesRecord::id>(0),
    column<&SpellEffectCameraShakesRecord::shakes>(1),
};

}  // namespace

CameraShakeCatalog camera_shakes_from_tables(const DbcTable& shakes, const DbcTable& effects) {
    return {detail::records_by_id(kShakeColumns, shakes),
            detail::records_by_id(kEffectShakeColumns, effects)};
}

Result<CameraShakeCatalog> camera_shakes_load(const GameData& data) {
    using detail::ParseLabel;
    using detail::ReadContext;
    auto shakes = KORVATH_TRY(detail::load_table(data, kShakeColumns, ReadContext::FullPath, ParseLabel::Bare));
    auto effects =
        KORVATH_TRY(detail::load_table(data, kEffectShakeColumns, ReadContext::FullPath, ParseLabel::Bare));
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

#pragma once
// Camera shake curves and the shakes of spell effects.

#include <array>
#include <cstdint>
#include <unordered_map>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct CameraShakeRecord {
    uint32_t id = 0;
    uint32_t shake_type = 0;
    uint32_t direction = 0;
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
    float phase = 0.0f;
    float coefficient = 0.0f;
};

struct SpellEffectCameraShakesRecord {
    uint32_t id = 0;
    std::array<uint32_t, 3> shakes{};
};

struct CameraShakeCatalog {
    std::unordered_map<uint32_t, CameraShakeRecord> shakes;
    std::unordered_map<uint32_t, SpellEffectCameraShakesRecord> spell_effect_shakes;
};

Result<CameraShakeCatalog> camera_shakes_load(const GameData& data);
CameraShakeCatalog camera_shakes_from_tables(const dbc::DbcTable& shakes,
                                             const dbc::DbcTable& spell_effect_shakes);

const CameraShakeRecord* camera_shake_get(const CameraShakeCatalog& c, uint32_t id);

const SpellEffectCameraShakesRecord* spell_effect_camera_shakes_get(const CameraShakeCatalog& c, uint32_t id);

}  // namespace korvath::formats

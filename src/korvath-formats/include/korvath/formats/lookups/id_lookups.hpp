#pragma once
// Id-keyed lookups: the WMO area rows of a world-model group, camera shakes, and the two sound
// maps of combat and footstep sounds.

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "korvath/formats/spells/camera_shakes.hpp"
#include "korvath/formats/world/wmo_area.hpp"

namespace korvath::formats {

const WmoAreaRecord* wmo_area_group_row(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set, int32_t group);
const WmoAreaRecord* wmo_area_root_row(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set);
// The group row over its root row (retried with name set 0 when both are missing).
std::optional<WmoAreaRecord> wmo_area_info(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set,
                                           int32_t group);

const CameraShakeRecord* camera_shake_get(const CameraShakeCatalog& c, uint32_t id);
const SpellEffectCameraShakesRecord* spell_effect_camera_shakes_get(const CameraShakeCatalog& c, uint32_t id);

using SoundIdMap = std::unordered_map<uint32_t, uint32_t>;
// 2 with flag 0x2, else 1 with flag 0x4, else 0.
uint32_t sound_swing_class(const SoundIdMap& flags, uint32_t id);
bool sound_flag_bit0(const SoundIdMap& flags, uint32_t id);
// The id's value when not 0.
std::optional<uint32_t> sound_id_get(const SoundIdMap& values, uint32_t id);

}  // namespace korvath::formats

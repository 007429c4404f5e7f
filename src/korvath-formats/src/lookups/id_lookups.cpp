#include "korvath/formats/lookups/id_lookups.hpp"

namespace korvath::formats {

const WmoAreaRecord* wmo_area_group_row(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set, int32_t group) {
    if (c.by_group.empty()) return nullptr;
    return wmo_area_by_group(c, wmo, name_set, group);
}

const WmoAreaRecord* wmo_area_root_row(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set) {
    if (c.by_name_set.empty()) return nullptr;
    return wmo_area_by_name_set(c, wmo, name_set);
}

std::optional<WmoAreaRecord> wmo_area_info(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set,
                                           int32_t group) {
    const WmoAreaRecord* g = wmo_area_group_row(c, wmo, name_set, group);
    const WmoAreaRecord* r = wmo_area_root_row(c, wmo, name_set);
    if (!g && !r) {
        g = wmo_area_group_row(c, wmo, 0, group);
        r = wmo_area_root_row(c, wmo, 0);
        if (!g && !r) return std::nullopt;
    }
    if (!g) return *r;
    const WmoAreaRecord root = r ? *r : WmoAreaRecord{};
    WmoAreaRecord m = *g;
    auto pick = [](uint32_t own, uint32_t inherited) { return own != 0 ? own : inherited; };
    if (m.area_name.empty()) m.area_name = root.area_name;
    m.sound_provider_pref = pick(g->sound_provider_pref, root.sound_provider_pref);
    m.sound_provider_pref_underwater = pick(g->sound_provider_pref_underwater, root.sound_provider_pref_underwater);
    m.ambience_id = pick(g->ambience_id, root.ambience_id);
    m.zone_music = pick(g->zone_music, root.zone_music);
    m.intro_sound = pick(g->intro_sound, root.intro_sound);
    m.area_table_id = pick(g->area_table_id, root.area_table_id);
    return m;
}

const CameraShakeRecord* camera_shake_get(const CameraShakeCatalog& c, uint32_t id) {
    auto it = c.shakes.find(id);
    return it == c.shakes.end() ? nullptr : &it->second;
}

const SpellEffectCameraShakesRecord* spell_effect_camera_shakes_get(const CameraShakeCatalog& c, uint32_t id) {
    auto it = c.spell_effect_shakes.find(id);
    return it == c.spell_effect_shakes.end() ? nullptr : &it->second;
}

uint32_t sound_swing_class(const SoundIdMap& flags, uint32_t id) {
    if (flags.empty()) return 0;
    auto it = flags.find(id);
    if (it == flags.end()) return 0;
    return (it->second & 0x2) ? 2 : (it->second & 0x4) ? 1 : 0;
}

bool sound_flag_bit0(const SoundIdMap& flags, uint32_t id) {
    if (flags.empty()) return false;
    auto it = flags.find(id);
    return it != flags.end() && (it->second & 0x1);
}

std::optional<uint32_t> sound_id_get(const SoundIdMap& values, uint32_t id) {
    if (values.empty()) return std::nullopt;
    auto it = values.find(id);
    if (it == values.end() || it->second == 0) return std::nullopt;
    return it->second;
}

}  // namespace korvath::formats

#pragma once
// The zone audio catalog: each area's music, intro and ambience references (its own reading of
// AreaTable) with ZoneMusic, ZoneIntroMusicTable and SoundAmbience.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct ZoneAudioAreaRecord {
    std::string name;
    uint32_t id = 0, parent_area_id = 0, ambience_id = 0, zone_music = 0, intro_sound = 0;
    uint32_t sound_provider_pref = 0, sound_provider_pref_underwater = 0;
};

struct ZoneMusicRecord {
    std::string set_name;
    uint32_t silence_min_day = 0, silence_min_night = 0, silence_max_day = 0, silence_max_night = 0;
    uint32_t sound_day = 0, sound_night = 0, id = 0;
};

struct ZoneIntroMusicRecord {
    uint32_t id = 0, sound_id = 0, priority = 0, min_delay_minutes = 0;
};

struct SoundAmbienceRecord {
    uint32_t ambience_day = 0, ambience_night = 0, id = 0;
};

struct ZoneAudioCatalog {
    std::unordered_map<uint32_t, ZoneAudioAreaRecord> areas;
    std::unordered_map<uint32_t, ZoneMusicRecord> music;
    std::unordered_map<uint32_t, ZoneIntroMusicRecord> intro_music;
    std::unordered_map<uint32_t, SoundAmbienceRecord> ambiences;
};

struct ZoneAudioResolved {
    const std::string* area_name = nullptr;  // the starting area's
    const ZoneMusicRecord* music = nullptr;
    const ZoneIntroMusicRecord* intro = nullptr;
    const SoundAmbienceRecord* ambience = nullptr;
    uint32_t sound_provider_pref = 0;
    uint32_t sound_provider_pref_underwater = 0;
};

Result<ZoneAudioCatalog> zone_audio_catalog_load(const GameData& data);

const ZoneMusicRecord* zone_music_get(const ZoneAudioCatalog& c, uint32_t id);
const ZoneIntroMusicRecord* zone_intro_music_get(const ZoneAudioCatalog& c, uint32_t id);
const SoundAmbienceRecord* sound_ambience_get(const ZoneAudioCatalog& c, uint32_t id);

// The area's sounds, what it leaves empty inherited from up to 7 ancestors.
std::optional<ZoneAudioResolved> zone_audio_resolve(const ZoneAudioCatalog& c, uint32_t area_id);

}  // namespace korvath::formats

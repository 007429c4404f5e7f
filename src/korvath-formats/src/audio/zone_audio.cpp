#include "korvath/formats/audio/zone_audio.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

// The zone audio's own reading of AreaTable: the area's sounds and its localized name.
using Area = ZoneAudioAreaRecord;
constexpr detail::TableColumns kAreaColumns{
    "AreaTable", 25,
    column<&Area::id>(0),
    column<&Area::parent_area_id>(2),
    column<&Area::sound_provider_pref>(5),
    column<&Area::sound_provider_pref_underwater>(6),
    column<&Area::ambience_id>(7),
    column<&Area::zone_music>(8),
    column<&Area::intro_sound>(9),
    column<&Area::name, detail::Localized>(11),
};

using Music = ZoneMusicRecord;
constexpr detail::TableColumns kMusicColumns{
    "ZoneMusic", 8,
    column<&Music::id>(0),
    column<&Music::set_name>(1),
    column<&Music::silence_min_day>(2),
    column<&Music::silence_min_night>(3),
    column<&Music::silence_max_day>(4),
    column<&Music::silence_max_night>(5),
    column<&Music::sound_day>(6),
    column<&Music::sound_night>(7),
};

using Intro = ZoneIntroMusicRecord;
constexpr detail::TableColumns kIntroColumns{
    "ZoneIntroMusicTable", 5,
    column<&Intro::id>(0),
    column<&Intro::sound_id>(2),
    column<&Intro::priority>(3),
    column<&Intro::min_delay_minutes>(4),
};

using Ambience = SoundAmbienceRecord;
constexpr detail::TableColumns kAmbienceColumns{
    "SoundAmbience", 3,
    column<&Ambience::id>(0),
    column<&Ambience::ambience_day>(1),
    column<&Ambience::ambience_night>(2),
};

template <typename Columns>
auto load_by_id(const GameData& data, const Columns& columns)
    -> Result<decltype(detail::records_by_id(columns, DbcTable{}))> {
    auto table = KORVATH_TRY(detail::load_table(data, columns, detail::ReadContext::FullPath, detail::ParseLabel::Bare));
    return detail::records_by_id(columns, table, data.locale_index);
}

}  // namespace

Result<ZoneAudioCatalog> zone_audio_catalog_load(const GameData& data) {
    ZoneAudioCatalog c;
    c.areas = KORVATH_TRY(load_by_id(data, kAreaColumns));
    c.music = KORVATH_TRY(load_by_id(data, kMusicColumns));
    c.intro_music = KORVATH_TRY(load_by_id(data, kIntroColumns));
    c.ambiences = KORVATH_TRY(load_by_id(data, kAmbienceColumns));
    return c;
}

const ZoneMusicRecord* zone_music_get(const ZoneAudioCatalog& c, uint32_t id) {
    return detail::find_or_null(c.music, id);
}
const ZoneIntroMusicRecord* zone_intro_music_get(const ZoneAudioCatalog& c, uint32_t id) {
    return detail::find_or_null(c.intro_music, id);
}
const SoundAmbienceRecord* sound_ambience_get(const ZoneAudioCatalog& c, uint32_t id) {
    return detail::find_or_null(c.ambiences, id);
}

std::optional<ZoneAudioResolved> zone_audio_resolve(const ZoneAudioCatalog& c, uint32_t area_id) {
    const ZoneAudioAreaRecord* area = detail::find_or_null(c.areas, area_id);
    if (!area) return std::nullopt;
    ZoneAudioResolved out;
    out.area_name = &area->name;
    for (int step = 0;;) {
        if (!out.music && area->zone_music) out.music = zone_music_get(c, area->zone_music);
        if (!out.intro && area->intro_sound) out.intro = zone_intro_music_get(c, area->intro_sound);
        if (!out.ambience && area->ambience_id) out.ambience = sound_ambience_get(c, area->ambience_id);
        if (!out.sound_provider_pref) out.sound_provider_pref = area->sound_provider_pref;
        if (!out.sound_provider_pref_underwater)
            out.sound_provider_pref_underwater = area->sound_provider_pref_underwater;
        if (area->parent_area_id == 0) break;
        ++step;
        const ZoneAudioAreaRecord* parent = detail::find_or_null(c.areas, area->parent_area_id);
        if (!parent || step == 8) break;
        area = parent;
    }
    return out;
}

}  // namespace korvath::formats

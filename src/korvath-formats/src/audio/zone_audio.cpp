#include "korvath/formats/audio/zone_audio.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::SchemaBuilder;
using detail::u32_or;

Result<ZoneAudioCatalog> zone_audio_catalog_load(const GameData& data) {
    ZoneAudioCatalog c;
    auto areas = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\AreaTable.dbc",
        SchemaBuilder("AreaTable").col("ID").col("ContinentID").col("ParentAreaID").col("AreaBit")
            .col("Flags").col("SoundProviderPref").col("SoundProviderPrefUnderwater").col("AmbienceID")
            .col("ZoneMusic").col("IntroSound").col("ExplorationLevel").col("AreaName", DbcColumnKind::String)
            .numbered("_pad", 12, 13).build(),
        "AreaTable"));
    c.areas.reserve(areas.record_count());
    for (auto row : areas) {
        auto id = row.u32(0);
        if (!id) continue;
        ZoneAudioAreaRecord r;
        r.name = detail::localized_or_empty(areas, row, 11, data.locale_index);
        r.id = *id;
        r.parent_area_id = u32_or(row, 2);
        r.sound_provider_pref = u32_or(row, 5);
        r.sound_provider_pref_underwater = u32_or(row, 6);
        r.ambience_id = u32_or(row, 7);
        r.zone_music = u32_or(row, 8);
        r.intro_sound = u32_or(row, 9);
        c.areas.insert_or_assign(*id, std::move(r));
    }

    auto music = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\ZoneMusic.dbc",
        SchemaBuilder("ZoneMusic").col("ID").col("SetName", DbcColumnKind::String).col("SilenceMinDay")
            .col("SilenceMinNight").col("SilenceMaxDay").col("SilenceMaxNight").col("SoundDay")
            .col("SoundNight").build(),
        "ZoneMusic"));
    c.music.reserve(music.record_count());
    for (auto row : music) {
        auto id = row.u32(0);
        if (!id) continue;
        c.music.insert_or_assign(
            *id, ZoneMusicRecord{dbc::dbc_record_string(music, row, 1).value_or(""), u32_or(row, 2),
                                 u32_or(row, 3), u32_or(row, 4), u32_or(row, 5), u32_or(row, 6),
                                 u32_or(row, 7), *id});
    }

    auto intro = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\ZoneIntroMusicTable.dbc",
        SchemaBuilder("ZoneIntroMusicTable").col("ID").col("Name", DbcColumnKind::String).col("SoundID")
            .col("Priority").col("MinDelayMinutes").build(),
        "ZoneIntroMusicTable"));
    c.intro_music.reserve(intro.record_count());
    for (auto row : intro)
        if (auto id = row.u32(0))
            c.intro_music.insert_or_assign(
                *id, ZoneIntroMusicRecord{*id, u32_or(row, 2), u32_or(row, 3), u32_or(row, 4)});

    auto ambience = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\SoundAmbience.dbc",
        SchemaBuilder("SoundAmbience").col("ID").col("AmbienceDay").col("AmbienceNight").build(),
        "SoundAmbience"));
    c.ambiences.reserve(ambience.record_count());
    for (auto row : ambience)
        if (auto id = row.u32(0))
            c.ambiences.insert_or_assign(*id, SoundAmbienceRecord{u32_or(row, 1), u32_or(row, 2), *id});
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

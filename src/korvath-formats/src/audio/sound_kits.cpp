#include "korvath/formats/audio/sound_kits.hpp"

#include "tables/table_rows.hpp"
#include "game_data/ascii_case.hpp"

namespace korvath::formats {
namespace {

using detail::f32_or;
using detail::ParseLabel;
using detail::ReadContext;
using detail::u32_or;

DbcSchema f_columns(const char* name, uint32_t count) {
    return dbc_schema_numbered(name, count, "f{}", DbcFieldKind::Uint);
}

}  // namespace

SoundKitCatalog sound_kit_catalog_from_table(const DbcTable& table) {
    std::vector<SoundEntriesRecord> records;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        SoundEntriesRecord k;
        k.id = *id;
        k.sound_type = u32_or(r, 1);
        k.name = dbc::dbc_record_string(table, r, 2).value_or("");
        const std::string dir = dbc::dbc_record_string(table, r, 23).value_or("");
        for (size_t s = 0; s < 10; ++s) {
            auto file = dbc::dbc_record_string(table, r, 3 + s);
            if (!file) continue;
            std::string path = !dir.empty() && dir.back() != '\\' ? fmt::format("{}\\{}", dir, *file)
                                                                  : fmt::format("{}{}", dir, *file);
            k.files.push_back({std::move(path), u32_or(r, 13 + s)});
        }
        k.volume = f32_or(r, 24, 1.0f);
        k.flags = u32_or(r, 25);
        k.min_distance = f32_or(r, 26);
        k.distance_cutoff = f32_or(r, 27);
        k.eax_def = u32_or(r, 28);
        records.push_back(std::move(k));
    }
    SoundKitCatalog c;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (c.ghost_sound && c.underwater_sound) break;
        if (it->name == "Underwater (DONOTRENAME)") c.underwater_sound = it->id;
        if (it->name == "Ghost (DONOTRENAME)") c.ghost_sound = it->id;
    }
    c.by_id.reserve(records.size());
    c.by_name.reserve(records.size());
    for (auto& k : records) {
        if (!k.name.empty()) c.by_name.insert_or_assign(detail::ascii_lower(k.name), k.id);
        const uint32_t id = k.id;
        c.by_id.insert_or_assign(id, std::move(k));
    }
    return c;
}

Result<SoundKitCatalog> sound_kit_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("SoundEntries")
                      .col("ID").col("SoundType").col("Name", DbcColumnKind::String)
                      .numbered("File", 0, 10, DbcColumnKind::String).numbered("Freq", 0, 10)
                      .col("DirectoryBase", DbcColumnKind::String).col("Volume", DbcColumnKind::Float)
                      .col("Flags").col("MinDistance", DbcColumnKind::Float)
                      .col("DistanceCutoff", DbcColumnKind::Float).col("EAXDef")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "SoundEntries", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    return sound_kit_catalog_from_table(table);
}

const SoundEntriesRecord* sound_entries_get(const SoundKitCatalog& c, uint32_t id) {
    return detail::find_or_null(c.by_id, id);
}

const SoundEntriesRecord* sound_entries_by_name(const SoundKitCatalog& c, std::string_view name) {
    const auto* id = detail::find_or_null(c.by_name, detail::ascii_lower(name));
    return id ? sound_entries_get(c, *id) : nullptr;
}

ReverbPresetCatalog sound_provider_preferences_from_table(const DbcTable& table) {
    ReverbPresetCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        SoundProviderPreferencesRecord p;
        p.description = dbc::dbc_record_string(table, r, 1).value_or("");
        p.id = *id;
        p.flags = u32_or(r, 2);
        p.decay_time = f32_or(r, 4);
        p.environment_size = f32_or(r, 5, 1.0f);
        p.environment_diffusion = f32_or(r, 6, 1.0f);
        p.room = u32_or(r, 7);
        p.room_hf = u32_or(r, 8);
        p.decay_hf_ratio = f32_or(r, 9, 1.0f);
        p.reflections = u32_or(r, 10);
        p.reverb = u32_or(r, 12);
        c.insert_or_assign(*id, std::move(p));
    }
    return c;
}

Result<ReverbPresetCatalog> sound_provider_preferences_load(const GameData& data) {
    using K = DbcColumnKind;
    auto schema = detail::SchemaBuilder("SoundProviderPreferences")
                      .col("ID").col("Description", K::String).col("Flags").col("EAXEnvironmentSelection")
                      .col("EAXDecayTime", K::Float).col("EAX2EnvironmentSize", K::Float)
                      .col("EAX2EnvironmentDiffusion", K::Float).col("EAX2Room").col("EAX2RoomHF")
                      .col("EAX2DecayHFRatio", K::Float).col("EAX2Reflections")
                      .col("EAX2ReflectionsDelay", K::Float).col("EAX2Reverb").col("EAX2ReverbDelay", K::Float)
                      .col("EAX2RoomRolloff", K::Float).col("EAX2AirAbsorption", K::Float)
                      .col("EAX3RoomLF").col("EAX3DecayLFRatio").col("EAX3EchoTime").col("EAX3EchoDepth")
                      .col("EAX3ModulationTime").col("EAX3ModulationDepth").col("EAX3HFReference")
                      .col("EAX3LFReference")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "SoundProviderPreferences", std::move(schema),
                                              ReadContext::FileName, ParseLabel::Bare));
    return sound_provider_preferences_from_table(table);
}

const SoundProviderPreferencesRecord* sound_provider_preference_get(const ReverbPresetCatalog& c, uint32_t id) {
    return detail::find_or_null(c, id);
}

Result<RaceExplorationSoundCatalog> race_exploration_sounds_load(const GameData& data) {
    auto schema = f_columns("ChrRaces", 29);
    for (size_t c : {15, 26, 27, 28}) schema.columns[c].kind = DbcFieldKind::Str;
    auto table = KORVATH_TRY(detail::load_dbc(data, "ChrRaces", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    RaceExplorationSoundCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto race = r.u32(0), kit = r.u32(3);
        if (race && kit && *kit != 0) c.insert_or_assign(*race, *kit);
    }
    return c;
}

Result<CreatureSoundCatalog> creature_sound_catalog_load(const GameData& data) {
    CreatureSoundCatalog c;
    auto sounds = KORVATH_TRY(detail::load_dbc(data, "CreatureSoundData", f_columns("CreatureSoundData", 30),
                                               ReadContext::FileName, ParseLabel::Bare));
    c.sound_data.reserve(sounds.record_count());
    for (const auto& r : sounds) {
        const auto id = r.u32(0);
        if (!id) continue;
        CreatureSoundDataRecord rec{};
        size_t k = 0;
        for (size_t col = 1; col <= 29; ++col) {
            if (col != 22) rec[k++] = u32_or(r, col);
        }
        c.sound_data.insert_or_assign(*id, rec);
    }
    auto models = KORVATH_TRY(detail::load_dbc(data, "CreatureModelData", f_columns("CreatureModelData", 16),
                                               ReadContext::FileName, ParseLabel::Bare));
    for (const auto& r : models) {
        const auto id = r.u32(0), sound = r.u32(13);
        if (id && sound && *sound != 0) c.model_sound.insert_or_assign(*id, *sound);
    }
    auto displays = KORVATH_TRY(detail::load_dbc(data, "CreatureDisplayInfo", f_columns("CreatureDisplayInfo", 12),
                                                 ReadContext::FileName, ParseLabel::Bare));
    for (const auto& r : displays) {
        const auto id = r.u32(0), model = r.u32(1), sound = r.u32(2);
        if (!id || !model || !sound) continue;
        if (*sound != 0) {
            c.display_sound.insert_or_assign(*id, *sound);
        } else if (const auto* via_model = detail::find_or_null(c.model_sound, *model)) {
            c.display_sound.insert_or_assign(*id, *via_model);
        }
    }
    return c;
}

const CreatureSoundDataRecord* creature_sound_by_display(const CreatureSoundCatalog& c, uint32_t display) {
    const auto* id = detail::find_or_null(c.display_sound, display);
    return id ? detail::find_or_null(c.sound_data, *id) : nullptr;
}

const CreatureSoundDataRecord* creature_sound_by_model(const CreatureSoundCatalog& c, uint32_t model) {
    const auto* id = detail::find_or_null(c.model_sound, model);
    return id ? detail::find_or_null(c.sound_data, *id) : nullptr;
}

Result<NpcSoundsCatalog> npc_sounds_load(const GameData& data) {
    NpcSoundsCatalog c;
    auto sounds = KORVATH_TRY(detail::load_dbc(data, "NPCSounds", f_columns("NPCSounds", 5), ReadContext::FileName,
                                               ParseLabel::Bare));
    for (const auto& r : sounds) {
        if (auto id = r.u32(0)) c.npc_sounds.insert_or_assign(*id, NpcSoundsRecord{u32_or(r, 1), u32_or(r, 2), u32_or(r, 3)});
    }
    auto displays = KORVATH_TRY(detail::load_dbc(data, "CreatureDisplayInfo", f_columns("CreatureDisplayInfo", 12),
                                                 ReadContext::FileName, ParseLabel::Bare));
    for (const auto& r : displays) {
        const auto id = r.u32(0), npc = r.u32(11);
        if (id && npc && *npc != 0) c.display_npc_sounds.insert_or_assign(*id, *npc);
    }
    return c;
}

const NpcSoundsRecord* npc_sounds_by_display(const NpcSoundsCatalog& c, uint32_t display) {
    const auto* id = detail::find_or_null(c.display_npc_sounds, display);
    return id ? detail::find_or_null(c.npc_sounds, *id) : nullptr;
}

}  // namespace korvath::formats

#include "korvath/formats/audio/sound_kits.hpp"

#include <algorithm>

#include "game_data/ascii_case.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Or;
using detail::ParseLabel;
using detail::ReadContext;

struct SoundEntryRow {
    uint32_t sound_type = 0;
    std::string name;
    std::array<std::optional<std::string>, 10> files;  // none: no file in that slot
    std::array<uint32_t, 10> freqs{};
    std::string directory;
    float volume = 1.0f;
    uint32_t flags = 0;
    float min_distance = 0.0f;
    float distance_cutoff = 0.0f;
    uint32_t eax_def = 0;
};
constexpr detail::TableColumns kSoundEntryColumns{
    "SoundEntries", 29,
    column<&SoundEntryRow::sound_type>(1),
    column<&SoundEntryRow::name>(2),
    column<&SoundEntryRow::files>(3),
    column<&SoundEntryRow::freqs>(13),
    column<&SoundEntryRow::directory>(23),
    column<&SoundEntryRow::volume, Or<1>>(24),
    column<&SoundEntryRow::flags>(25),
    column<&SoundEntryRow::min_distance>(26),
    column<&SoundEntryRow::distance_cutoff>(27),
    column<&SoundEntryRow::eax_def>(28),
};

using Preference = SoundProviderPreferencesRecord;
constexpr detail::TableColumns kPreferenceColumns{
    "SoundProviderPreferences", 24,
    column<&Preference::id>(0),
    column<&Preference::description>(1),
    column<&Preference::flags>(2),
    column<&Preference::decay_time>(4),
    column<&Preference::environment_size, Or<1>>(5),
    column<&Preference::environment_diffusion, Or<1>>(6),
    column<&Preference::room>(7),
    column<&Preference::room_hf>(8),
    column<&Preference::decay_hf_ratio, Or<1>>(9),
    column<&Preference::reflections>(10),
    column<&Preference::reverb>(12),
};

struct RaceRow {
    uint32_t exploration_sound = 0;  // 0: none
};
constexpr detail::TableColumns kRaceColumns{"ChrRaces", 29, column<&RaceRow::exploration_sound>(3)};

// CreatureSoundData: the record's 28 ids are the fields 1-21 and 23-29.
struct CreatureSoundRow {
    std::array<uint32_t, 21> first{};
    std::array<uint32_t, 7> second{};
};
constexpr detail::TableColumns kCreatureSoundColumns{
    "CreatureSoundData", 30, column<&CreatureSoundRow::first>(1), column<&CreatureSoundRow::second>(23)};

struct ModelSoundRow {
    uint32_t sound = 0;  // 0: none
};
constexpr detail::TableColumns kModelSoundColumns{"CreatureModelData", 16, column<&ModelSoundRow::sound>(13)};

struct DisplaySoundRow {
    uint32_t model = 0;
    uint32_t sound = 0;  // 0: the model's
    uint32_t npc_sounds = 0;  // 0: none
};
constexpr detail::TableColumns kDisplaySoundColumns{
    "CreatureDisplayInfo", 12,
    column<&DisplaySoundRow::model>(1),
    column<&DisplaySoundRow::sound>(2),
    column<&DisplaySoundRow::npc_sounds>(11),
};

struct NpcSoundRow {
    NpcSoundsRecord sounds{};
};
constexpr detail::TableColumns kNpcSoundColumns{"NPCSounds", 5, column<&NpcSoundRow::sounds>(1)};

}  // namespace

SoundKitCatalog sound_kit_catalog_from_table(const DbcTable& table) {
    std::vector<SoundEntriesRecord> records;
    records.reserve(table.record_count());
    detail::for_each_record(kSoundEntryColumns, table, 0, [&](uint32_t id, SoundEntryRow r) {
        SoundEntriesRecord& k = records.emplace_back();
        k.id = id;
        k.sound_type = r.sound_type;
        k.name = std::move(r.name);
        const std::string& dir = r.directory;
        for (size_t s = 0; s < r.files.size(); ++s) {
            const auto& file = r.files[s];
            if (!file) continue;
            std::string path = !dir.empty() && dir.back() != '\\' ? fmt::format("{}\\{}", dir, *file)
                                                                  : fmt::format("{}{}", dir, *file);
            k.files.push_back({std::move(path), r.freqs[s]});
        }
        k.volume = r.volume;
        k.flags = r.flags;
        k.min_distance = r.min_distance;
        k.distance_cutoff = r.distance_cutoff;
        k.eax_def = r.eax_def;
    });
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
    auto table = KORVATH_TRY(detail::load_table(data, kSoundEntryColumns, ReadContext::FullPath, ParseLabel::Bare));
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
    return detail::records_by_id(kPreferenceColumns, table);
}

Result<ReverbPresetCatalog> sound_provider_preferences_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kPreferenceColumns, ReadContext::FileName, ParseLabel::Bare));
    return sound_provider_preferences_from_table(table);
}

const SoundProviderPreferencesRecord* sound_provider_preference_get(const ReverbPresetCatalog& c, uint32_t id) {
    return detail::find_or_null(c, id);
}

Result<RaceExplorationSoundCatalog> race_exploration_sounds_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kRaceColumns, ReadContext::FullPath, ParseLabel::Bare));
    RaceExplorationSoundCatalog c;
    c.reserve(table.record_count());
    detail::for_each_record(kRaceColumns, table, 0, [&](uint32_t race, RaceRow r) {
        if (r.exploration_sound != 0) c.insert_or_assign(race, r.exploration_sound);
    });
    return c;
}

Result<CreatureSoundCatalog> creature_sound_catalog_load(const GameData& data) {
    CreatureSoundCatalog c;
    auto sounds = KORVATH_TRY(detail::load_table(data, kCreatureSoundColumns, ReadContext::FileName, ParseLabel::Bare));
    c.sound_data.reserve(sounds.record_count());
    detail::for_each_record(kCreatureSoundColumns, sounds, 0, [&](uint32_t id, const CreatureSoundRow& r) {
        CreatureSoundDataRecord rec{};
        const auto rest = std::copy(r.first.begin(), r.first.end(), rec.begin());
        std::copy(r.second.begin(), r.second.end(), rest);
        c.sound_data.insert_or_assign(id, rec);
    });
    auto models = KORVATH_TRY(detail::load_table(data, kModelSoundColumns, ReadContext::FileName, ParseLabel::Bare));
    detail::for_each_record(kModelSoundColumns, models, 0, [&](uint32_t id, ModelSoundRow r) {
        if (r.sound != 0) c.model_sound.insert_or_assign(id, r.sound);
    });
    auto displays = KORVATH_TRY(detail::load_table(data, kDisplaySoundColumns, ReadContext::FileName, ParseLabel::Bare));
    detail::for_each_record(kDisplaySoundColumns, displays, 0, [&](uint32_t id, DisplaySoundRow r) {
        if (r.sound != 0) {
            c.display_sound.insert_or_assign(id, r.sound);
        } else if (const auto* via_model = detail::find_or_null(c.model_sound, r.model)) {
            c.display_sound.insert_or_assign(id, *via_model);
        }
    });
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
    auto sounds = KORVATH_TRY(detail::load_table(data, kNpcSoundColumns, ReadContext::FileName, ParseLabel::Bare));
    detail::for_each_record(kNpcSoundColumns, sounds, 0,
                            [&](uint32_t id, const NpcSoundRow& r) { c.npc_sounds.insert_or_assign(id, r.sounds); });
    auto displays = KORVATH_TRY(detail::load_table(data, kDisplaySoundColumns, ReadContext::FileName, ParseLabel::Bare));
    detail::for_each_record(kDisplaySoundColumns, displays, 0, [&](uint32_t id, DisplaySoundRow r) {
        if (r.npc_sounds != 0) c.display_npc_sounds.insert_or_assign(id, r.npc_sounds);
    });
    return c;
}

const NpcSoundsRecord* npc_sounds_by_display(const NpcSoundsCatalog& c, uint32_t display) {
    const auto* id = detail::find_or_null(c.display_npc_sounds, display);
    return id ? detail::find_or_null(c.npc_sounds, *id) : nullptr;
}

}  // namespace korvath::formats

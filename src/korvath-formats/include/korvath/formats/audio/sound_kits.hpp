#pragma once
// Sound kits by id and name, reverb presets, race exploration sounds, creature voices and NPC
// greetings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct SoundKitFile {
    std::string path;
    uint32_t freq = 0;
};

struct SoundEntriesRecord {
    std::string name;
    std::vector<SoundKitFile> files;
    uint32_t id = 0;
    uint32_t sound_type = 0;
    float volume = 1.0f;
    uint32_t flags = 0;
    float min_distance = 0.0f;
    float distance_cutoff = 0.0f;
    uint32_t eax_def = 0;
};

struct SoundKitCatalog {
    std::optional<uint32_t> ghost_sound;
    std::optional<uint32_t> underwater_sound;
    std::unordered_map<uint32_t, SoundEntriesRecord> by_id;
    std::unordered_map<std::string, uint32_t> by_name;  // ASCII lower case
};

struct SoundProviderPreferencesRecord {
    std::string description;
    uint32_t id = 0;
    uint32_t flags = 0;
    float decay_time = 0.0f;
    uint32_t room = 0;
    uint32_t room_hf = 0;
    float decay_hf_ratio = 1.0f;
    uint32_t reflections = 0;
    uint32_t reverb = 0;
    float environment_diffusion = 1.0f;
    float environment_size = 1.0f;
};

using ReverbPresetCatalog = std::unordered_map<uint32_t, SoundProviderPreferencesRecord>;
using RaceExplorationSoundCatalog = std::unordered_map<uint32_t, uint32_t>;

using CreatureSoundDataRecord = std::array<uint32_t, 28>;  // columns 1-21 and 23-29

struct CreatureSoundCatalog {
    std::unordered_map<uint32_t, uint32_t> display_sound;
    std::unordered_map<uint32_t, uint32_t> model_sound;
    std::unordered_map<uint32_t, CreatureSoundDataRecord> sound_data;
};

using NpcSoundsRecord = std::array<uint32_t, 3>;

struct NpcSoundsCatalog {
    std::unordered_map<uint32_t, uint32_t> display_npc_sounds;
    std::unordered_map<uint32_t, NpcSoundsRecord> npc_sounds;
};

Result<SoundKitCatalog> sound_kit_catalog_load(const GameData& data);
SoundKitCatalog sound_kit_catalog_from_table(const dbc::DbcTable& table);
const SoundEntriesRecord* sound_entries_get(const SoundKitCatalog& c, uint32_t id);
const SoundEntriesRecord* sound_entries_by_name(const SoundKitCatalog& c, std::string_view name);

Result<ReverbPresetCatalog> sound_provider_preferences_load(const GameData& data);
ReverbPresetCatalog sound_provider_preferences_from_table(const dbc::DbcTable& table);
const SoundProviderPreferencesRecord* sound_provider_preference_get(const ReverbPresetCatalog& c, uint32_t id);
Result<RaceExplorationSoundCatalog> race_exploration_sounds_load(const GameData& data);

Result<CreatureSoundCatalog> creature_sound_catalog_load(const GameData& data);
const CreatureSoundDataRecord* creature_sound_by_display(const CreatureSoundCatalog& c, uint32_t display);
const CreatureSoundDataRecord* creature_sound_by_model(const CreatureSoundCatalog& c, uint32_t model);
Result<NpcSoundsCatalog> npc_sounds_load(const GameData& data);
const NpcSoundsRecord* npc_sounds_by_display(const NpcSoundsCatalog& c, uint32_t display);

}  // namespace korvath::formats

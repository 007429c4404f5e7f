#pragma once
// Game events to sound kits: liquids, vocal errors, sheathing, death thuds, item groups and
// materials.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using SoundWaterTypeCatalog = std::map<std::pair<uint32_t, uint32_t>, uint32_t>;

struct VocalUiSoundRow {
    uint32_t id = 0;
    uint32_t error = 0;
    uint32_t race = 0;
    std::array<uint32_t, 2> first_sound{};   // sex 0, sex 1
    std::array<uint32_t, 2> second_sound{};
};

using SheatheSoundCatalog = std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::pair<uint32_t, uint32_t>>;

struct DeathThudCatalog {
    std::map<std::pair<uint32_t, uint32_t>, std::pair<uint32_t, uint32_t>> thuds;  // (ground, water)
    std::set<uint32_t> terrain_sounds;
};

using ItemGroupSoundsCatalog = std::unordered_map<uint32_t, std::array<uint32_t, 4>>;

struct MaterialSoundCatalog {
    std::unordered_map<uint32_t, uint32_t> foley_by_material;
    std::unordered_map<uint32_t, uint32_t> flags_by_material;
};

enum class ItemSoundSlot : uint8_t { Pickup = 0, PutDown = 1, Use = 2, Unused3 = 3 };

Result<SoundWaterTypeCatalog> sound_water_type_load(const GameData& data);
Result<std::vector<VocalUiSoundRow>> vocal_ui_sounds_load(const GameData& data);
Result<SheatheSoundCatalog> sheathe_sounds_load(const GameData& data);
Result<DeathThudCatalog> death_thud_load(const GameData& data);
Result<ItemGroupSoundsCatalog> item_group_sounds_load(const GameData& data);
Result<MaterialSoundCatalog> material_sounds_load(const GameData& data);

SoundWaterTypeCatalog sound_water_type_from_table(const dbc::DbcTable& t);
std::vector<VocalUiSoundRow> vocal_ui_sounds_from_table(const dbc::DbcTable& t);
SheatheSoundCatalog sheathe_sounds_from_table(const dbc::DbcTable& t);

// Liquid bits: sound type in bits 0-1, flow speed in bits 2-3.
std::optional<uint32_t> sound_water_type_sound(const SoundWaterTypeCatalog& c, uint8_t liquid_bits);
std::optional<std::pair<uint32_t, uint32_t>> sheathe_sound_lookup(const SheatheSoundCatalog& c,
                                                                  uint32_t key1, uint32_t key2,
                                                                  uint32_t key3);
std::optional<uint32_t> death_thud_sound(const DeathThudCatalog& c, uint32_t key1,
                                         uint32_t terrain_sound, uint8_t water);
std::optional<uint32_t> item_group_sound(const ItemGroupSoundsCatalog& c, uint32_t group,
                                         ItemSoundSlot slot);

using SoundIdMap = std::unordered_map<uint32_t, uint32_t>;

// 2 with flag 0x2, else 1 with flag 0x4, else 0.
uint32_t sound_swing_class(const SoundIdMap& flags, uint32_t id);

bool sound_flag_bit0(const SoundIdMap& flags, uint32_t id);

// The id's value when not 0.
std::optional<uint32_t> sound_id_get(const SoundIdMap& values, uint32_t id);

}  // namespace korvath::formats

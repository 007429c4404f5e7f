#pragma once
// Small read-side lookups over catalogs loaded elsewhere: repair costs, id texts, talent ranks,
// lock types, pet happiness, game object sounds, the skybox of a place and track pairs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/formats/items/durability.hpp"
#include "korvath/formats/world/game_object_display.hpp"
#include "korvath/formats/world/light_tables.hpp"
#include "korvath/formats/lookups/lock_pet_tables.hpp"
#include "korvath/formats/characters/talent_catalog.hpp"
#include "korvath/m2/key_track_pair.hpp"

namespace korvath::formats {

uint32_t durability_repair_cost(const DurabilityTables& tables, uint32_t points_lost, uint32_t cost_id,
                                uint32_t quality, int32_t item_class, uint32_t item_subclass,
                                double discount);

using IdTextMap = std::unordered_map<uint32_t, std::string>;
std::optional<std::string_view> id_text_lookup(const IdTextMap& map, uint32_t id);
// As id_text_lookup, but id 0 is never found.
std::optional<std::string_view> nonzero_id_text_lookup(const IdTextMap& map, uint32_t id);

// Ranks with a spell before the first gap (0 to 5).
uint32_t talent_rank_count(const TalentRecord& talent);

std::optional<std::string_view> lock_type_cursor_name(const LockTypeCatalog& c, uint32_t id);
// None also for an empty name.
std::optional<std::string_view> lock_type_name(const LockTypeCatalog& c, uint32_t id);
const std::unordered_map<uint32_t, std::string>& lock_type_names_iter(const LockTypeCatalog& c);

struct PetHappiness {
    uint32_t level = 0;
    float percent = 0.0f;
    float value = 0.0f;
};
PetHappiness pet_happiness(const PetPersonalityRecord& personality, uint32_t happiness);

const std::array<uint32_t, 10>* game_object_sounds_get(const GameObjectSounds& sounds, uint32_t display_id);

// The skybox model of the light that holds the place (the smallest local one, else the map's
// last global light; a map without lights uses light 1).
std::optional<std::string_view> skybox_model_at(const LightTables& tables, uint32_t map,
                                                std::array<float, 3> position);

// The pair at `index` when asked and in range, else the first, else a shared empty pair.
const m2::KeyTrackPair& key_track_pair_pick(const std::vector<m2::KeyTrackPair>& pairs, bool use_index,
                                            size_t index);

}  // namespace korvath::formats

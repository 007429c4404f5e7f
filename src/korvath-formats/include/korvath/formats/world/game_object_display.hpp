#pragma once
// GameObjectDisplayInfo.dbc: game object model names and sound slots, by display id.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "korvath/dbc/schema.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using GameObjectModels = std::unordered_map<uint32_t, std::string>;  // names as stored
using GameObjectSounds = std::unordered_map<uint32_t, std::array<uint32_t, 10>>;

dbc::DbcSchema game_object_display_schema();
Result<GameObjectModels> game_object_models_load(const GameData& data);
Result<GameObjectSounds> game_object_sounds_load(const GameData& data);

const std::array<uint32_t, 10>* game_object_sounds_get(const GameObjectSounds& sounds, uint32_t display_id);

}  // namespace korvath::formats

#pragma once
// PetLoyalty (loyalty level names) and PetPersonality (the pet stat values of each
// personality).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct PetPersonalityRecord {
    std::array<uint32_t, 3> int_columns{};
    std::array<float, 6> float_columns{};
};

using PetPersonalities = std::unordered_map<uint32_t, PetPersonalityRecord>;

Result<std::unordered_map<uint32_t, std::string>> pet_loyalty_load(const GameData& data);
Result<PetPersonalities> pet_personalities_load(const GameData& data);

// The given personality when held, else personality 1; none without either.
const PetPersonalityRecord* pet_personality_get(const PetPersonalities& map, std::optional<uint32_t> id);

struct PetHappiness {
    uint32_t level = 0;
    float percent = 0.0f;
    float value = 0.0f;
};

PetHappiness pet_happiness(const PetPersonalityRecord& personality, uint32_t happiness);

}  // namespace korvath::formats

#pragma once
// WeaponSwingSounds2 (swing sounds by swing type and critical) and WeaponImpactSounds (hit
// sounds by weapon subclass and variant).

#include <array>
#include <cstdint>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

// [swing type 0-2][critical 0-1] -> sound id; 0: no sound.
using WeaponSwingSoundTable = std::array<std::array<uint32_t, 2>, 3>;

Result<WeaponSwingSoundTable> weapon_swing_sounds_load(const GameData& data);

struct WeaponImpactSoundSet {
    std::array<uint32_t, 10> impact_sounds{};
    std::array<uint32_t, 10> crit_sounds{};
};

struct WeaponImpactKey {
    uint32_t weapon_subclass = 0;
    bool variant = false;
    friend bool operator==(const WeaponImpactKey&, const WeaponImpactKey&) = default;
};

struct WeaponImpactKeyHash {
    size_t operator()(const WeaponImpactKey& k) const {
        return std::hash<uint64_t>{}(uint64_t{k.weapon_subclass} << 1 | k.variant);
    }
};

using WeaponImpactTable = std::unordered_map<WeaponImpactKey, WeaponImpactSoundSet, WeaponImpactKeyHash>;

Result<WeaponImpactTable> weapon_impact_sounds_load(const GameData& data);

// The set of (subclass, variant), else of (subclass, !variant); null when neither.
const WeaponImpactSoundSet* weapon_impact_sounds_get(const WeaponImpactTable& table,
                                                     uint32_t weapon_subclass, bool variant);

}  // namespace korvath::formats

#pragma once
// Spell cast times, durations and ranges by the indexes a SpellRecord holds, with the cast time
// at a level and the effective range between two units.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/spells/spell_record.hpp"

namespace korvath::formats {

struct SpellLevelScaledRecord {
    int32_t base = 0;
    int32_t per_level = 0;
    int32_t bound = 0;  // minimum of cast times, maximum of durations
};

struct SpellRangeRecord {
    float min_range = 0.0f;
    float max_range = 0.0f;
    uint32_t flags = 0;  // bit 0: melee
};

using SpellLevelScaledTable = std::unordered_map<uint32_t, SpellLevelScaledRecord>;
using SpellRangeTable = std::unordered_map<uint32_t, SpellRangeRecord>;

struct UnitReach {
    float combat_reach = 1.5f;
    uint32_t move_flags = 0;
    float speed = 0.0f;
    float walk_speed = 0.0f;
    bool is_player = false;
};

struct SpellRangeTargets {
    std::optional<UnitReach> target;
    std::optional<UnitReach> fallback_target;  // melee rows only, when there is no target
};

Result<SpellLevelScaledTable> spell_cast_times_load(const GameData& data);
Result<SpellLevelScaledTable> spell_durations_load(const GameData& data);
Result<SpellRangeTable> spell_ranges_load(const GameData& data);
SpellLevelScaledTable spell_level_scaled_from_table(const dbc::DbcTable& table);
SpellRangeTable spell_ranges_from_table(const dbc::DbcTable& table);

std::optional<SpellLevelScaledRecord> spell_level_scaled_get(const SpellLevelScaledTable& t, uint32_t id);
std::optional<SpellRangeRecord> spell_range_get(const SpellRangeTable& t, uint32_t id);

int32_t spell_cast_time_at_level(const SpellLevelScaledRecord& r, int32_t level, int32_t base_level);
// (minimum, maximum) yards, or none when the spell has no range limit.
std::optional<std::pair<float, float>> spell_effective_range(
    const SpellRecord& spell, const std::optional<SpellRangeRecord>& row, const UnitReach& caster,
    const SpellRangeTargets& targets);

}  // namespace korvath::formats

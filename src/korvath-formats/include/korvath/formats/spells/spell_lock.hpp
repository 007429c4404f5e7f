#pragma once
// The lock-opening value of a spell with an open-lock effect (kind 33).

#include <cstdint>
#include <optional>

#include "korvath/formats/spells/spell_record.hpp"

namespace korvath::formats {

// The open-lock effect's points for `value` (fifths of a level, usually the skill value);
// none when the spell has no such effect.
std::optional<int32_t> spell_lock_skill_value(const SpellRecord& spell, uint32_t value);

// A float rounded to an integer with ties to even, saturating to the 32-bit range (NaN: 0).
int32_t f32_round_even_saturating(float v);

}  // namespace korvath::formats

#pragma once
// Whether an aura spell's immunities cover one effect of another spell.

#include <cstdint>

#include "korvath/formats/spells/spell_record.hpp"

namespace korvath::formats {

bool spell_aura_immunity_covers(const SpellRecord& aura, const SpellRecord& spell, uint32_t effect);

}  // namespace korvath::formats

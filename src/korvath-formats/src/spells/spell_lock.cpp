#include "korvath/formats/spells/spell_lock.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvath::formats {

int32_t f32_round_even_saturating(float v) {
    if (std::isnan(v)) return 0;
    const float r = std::nearbyint(v);  // the default rounding mode: ties to even
    if (r >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (r < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

std::optional<int32_t> spell_lock_skill_value(const SpellRecord& spell, uint32_t value) {
    if (!spell.open_lock) return std::nullopt;
    const size_t i = static_cast<size_t>(spell.open_lock->first);
    if (i > 2) return std::nullopt;
    if (spell.max_level != 0)
        value = static_cast<uint32_t>(std::min<uint64_t>(value, uint64_t{5} * spell.max_level));
    const uint32_t level = value / 5;
    const float l = static_cast<float>(level < spell.base_level ? 0u : level - spell.base_level);
    const float s = static_cast<float>(static_cast<int32_t>(spell.effect_base_dice[i])) +
                    static_cast<float>(spell.effect_base_points[i]);
    const float t = static_cast<float>(static_cast<int32_t>(spell.effect_dice_per_level[i])) * l + s;
    const float z = l * spell.effect_real_points_per_level[i] + t;
    const float r = z >= 0.0f ? z * 2.0f + 0.5f : z * 2.0f - 0.5f;
    return f32_round_even_saturating(r) >> 1;
}

}  // namespace korvath::formats

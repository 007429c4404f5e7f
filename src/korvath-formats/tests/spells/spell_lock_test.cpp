#include <gtest/gtest.h>

#include <cmath>

#include "korvath/formats/spells/spell_lock.hpp"

namespace korvath::formats {
namespace {

SpellRecord lock_spell(int32_t base_points, float per_level = 0.0f, uint32_t base_level = 0,
                       uint32_t max_level = 0) {
    SpellRecord s;
    s.open_lock = std::pair<uint64_t, int32_t>{1, 1};
    s.effect_base_points[1] = base_points;
    s.effect_real_points_per_level[1] = per_level;
    s.base_level = base_level;
    s.max_level = max_level;
    return s;
}

TEST(SpellLock, PointsRoundHalfUpAndHalveTowardMinusInfinity) {
    EXPECT_EQ(spell_lock_skill_value(SpellRecord{}, 300), std::nullopt);
    // z = base points + level x per level; level 0 here.
    struct Case {
        float per_level;
        uint32_t value;
        int32_t want;
    };
    // per level 0.5 at level 5: z = 2.5; 0.4 at level 6: z = 2.4; 0.4 at level 5: 2.0.
    for (auto c : {Case{0.5f, 25, 3}, Case{0.4f, 30, 2}, Case{0.4f, 25, 2}, Case{-0.5f, 25, -3},
                   Case{-0.4f, 30, -3}})
        EXPECT_EQ(spell_lock_skill_value(lock_spell(0, c.per_level), c.value), c.want)
            << c.per_level << " " << c.value;
}

TEST(SpellLock, LevelIsCappedAndFloorsAtTheBaseLevel) {
    auto s = lock_spell(5, 1.0f, 0, 10);
    EXPECT_EQ(spell_lock_skill_value(s, 300), 15);  // level 10, not 60
    s.effect_base_dice[1] = 1;
    EXPECT_EQ(spell_lock_skill_value(lock_spell(5, 1.0f, 20), 0), 5);  // L = 0
    EXPECT_EQ(f32_round_even_saturating(3e9f), 2147483647);
    EXPECT_EQ(f32_round_even_saturating(std::nanf("")), 0);
}

}  // namespace
}  // namespace korvath::formats

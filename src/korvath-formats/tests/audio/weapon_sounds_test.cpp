#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/audio/weapon_sounds.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(WeaponSounds, SwingCellsTakeTheLaterRowAndSkipOutOfRange) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(4);
    b.row({1u, 1u, 0u, 100u}).row({2u, 1u, 0u, 101u}).row({3u, 3u, 0u, 999u}).row({4u, 2u, 1u, 7u});
    game_data_override_put("DBFilesClient\\WeaponSwingSounds2.dbc", b.build());
    auto t = weapon_swing_sounds_load(GameData{});
    ASSERT_TRUE(t);
    EXPECT_EQ((*t)[1][0], 101u);
    EXPECT_EQ((*t)[2][1], 7u);
    EXPECT_EQ((*t)[0][0], 0u);
    EXPECT_EQ(weapon_impact_sounds_load(GameData{}).error().message(), "reading WeaponImpactSounds.dbc");
}

TEST(WeaponSounds, ImpactRowsKeyBySubclassAndVariant) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(23);
    auto row = [](uint32_t subclass, uint32_t variant, uint32_t first) {
        std::vector<testing::WdbcCell> r(23, 0u);
        r[1] = subclass;
        r[2] = variant;
        r[3] = first;
        r[22] = first + 1;
        return r;
    };
    b.row(row(4, 0, 10)).row(row(4, 1, 20)).row(row(4, 2, 30));
    game_data_override_put("DBFilesClient\\WeaponImpactSounds.dbc", b.build());
    auto t = weapon_impact_sounds_load(GameData{});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->size(), 2u);
    EXPECT_EQ(weapon_impact_sounds_get(*t, 4, true)->impact_sounds[0], 30u);
    EXPECT_EQ(weapon_impact_sounds_get(*t, 4, false)->crit_sounds[9], 11u);
    t->erase({4, false});
    EXPECT_EQ(weapon_impact_sounds_get(*t, 4, false)->impact_sounds[0], 30u);  // the other variant
    EXPECT_EQ(weapon_impact_sounds_get(*t, 5, false), nullptr);
}

}  // namespace
}  // namespace korvath::formats

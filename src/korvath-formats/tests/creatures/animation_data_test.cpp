#include "korvath/formats/creatures/animation_data.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;

TEST(AnimationData, AnimationsAndEnvironmentalDamage) {
    ScopedOverrideTable overrides;
    WdbcBuilder anims(7), damage(3);
    anims.row({4u, "Run", 0x10u, 0u, 0u, 0u, 5u})
        .row({0x10005u, "Walk", 0u, 0u, 0u, 0u, 0x10005u})  // id 5; fallback to itself
        .row({6u, "", 0u, 0u, 0u, 0u, 0u});
    damage.row({1u, 2u, 77u}).row({2u, 6u, 88u});
    test::GameDataFixture fx({{"DBFilesClient\\AnimationData.dbc", anims.build()},
                              {"DBFilesClient\\EnvironmentalDamage.dbc", damage.build()}});
    auto c = animation_data_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(c->info.at(4).weapon_flags, 0x10u);
    EXPECT_EQ(animation_fallback(*c, 4), 5);
    EXPECT_FALSE(animation_fallback(*c, 5));
    EXPECT_EQ(c->names.at(5), "Walk");
    EXPECT_TRUE(c->info.contains(6));
    EXPECT_FALSE(c->names.contains(6));

    auto v = environmental_damage_load(fx.data);
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, (EnvironmentalDamageVisuals{0, 0, 77, 0, 0, 0}));

    const std::vector<DbcField> six(6, DbcField{DbcFieldKind::U32, 9});
    const auto short_rows = animation_data_from_table(dbc::DbcTable::from_rows({}, {six}, {0}));
    EXPECT_EQ(short_rows.info.at(9).fallback, 0);
    test::GameDataFixture empty({});
    EXPECT_EQ(fmt::format("{}", environmental_damage_load(empty.data).error()),
              "reading DBFilesClient\\EnvironmentalDamage.dbc");
}

TEST(AnimationData, ALaterRowWithoutANameDropsTheEarlierName) {
    ScopedOverrideTable overrides;
    WdbcBuilder anims(7);
    anims.row({4u, "Run", 0u, 0u, 0u, 0u, 0u}).row({0x10004u, "", 0x10u, 0u, 0u, 0u, 0u});  // also id 4
    test::GameDataFixture fx({{"DBFilesClient\\AnimationData.dbc", anims.build()}});
    auto c = animation_data_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(c->info.at(4).weapon_flags, 0x10u);
    EXPECT_FALSE(c->names.contains(4));
}

}  // namespace
}  // namespace korvath::formats

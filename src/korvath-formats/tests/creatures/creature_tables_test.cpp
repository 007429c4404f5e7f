#include "korvath/formats/creatures/creature_tables.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;
using testing::WdbcCell;

TEST(CreatureTables, FamiliesTypesAndScale) {
    ScopedOverrideTable overrides;
    WdbcBuilder families(18), types(11);
    std::vector<WdbcCell> wolf(18, WdbcCell(0u));
    wolf[0] = 1u; wolf[1] = 0.5f; wolf[2] = 1u; wolf[3] = 1.5f; wolf[4] = 11u; wolf[7] = 0x81u;
    wolf[8] = "Wolf"; wolf[17] = "Ability_Hunter_Wolf";
    families.row(wolf);
    wolf[0] = 2u; wolf[8] = ""; wolf[9] = "Loup";
    families.row(wolf);
    types.row({1u, "Beast"}).row({8u, "", "", "", "", "", "", "", "", 0u, 1u});
    test::GameDataFixture fx({{"DBFilesClient\\CreatureFamily.dbc", families.build()},
                              {"DBFilesClient\\CreatureType.dbc", types.build()}});
    auto f = creature_family_load(fx.data);
    ASSERT_TRUE(f) << fmt::format("{:#}", f.error());
    ASSERT_EQ(f->size(), 1u);
    EXPECT_EQ(creature_family_icon(*f, 1), "Ability_Hunter_Wolf");
    EXPECT_EQ(creature_family_get(*f, 1)->pet_food_mask, 0x81u);
    EXPECT_EQ(creature_family_scale_at_level(*f, 1, 0), 0.5f);
    EXPECT_EQ(creature_family_scale_at_level(*f, 1, 6), 1.0f);
    EXPECT_EQ(creature_family_scale_at_level(*f, 1, 60), 1.5f);
    auto t = creature_type_load(fx.data);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->at(8).name, "");
    EXPECT_EQ(t->at(8).flags, 1u);

    CreatureFamilyCatalog flat = {{3, CreatureFamilyRecord{"x", "", 0, 1, 5, 2, 5}}};
    EXPECT_FALSE(creature_family_scale_at_level(flat, 3, 5));
    std::vector<DbcField> ten(10, DbcField{DbcFieldKind::U32, 4});
    EXPECT_EQ(creature_type_from_table(dbc::DbcTable::from_rows({}, {ten}, {0}), 0).at(4).flags, 0u);
    std::vector<DbcField> int_scale(9, DbcField{DbcFieldKind::U32, 2});
    int_scale[8] = {DbcFieldKind::Str, 1};
    const std::vector<uint8_t> strings = {0, 'B', 0};
    EXPECT_EQ(creature_family_from_table(dbc::DbcTable::from_rows({}, {int_scale}, strings), 0).at(2).min_scale, 1.0f);
}

}  // namespace
}  // namespace korvath::formats

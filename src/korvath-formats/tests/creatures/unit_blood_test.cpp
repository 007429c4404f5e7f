#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/creatures/unit_blood.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(UnitBlood, LevelsChooseRowsAndEffects) {
    ScopedOverrideTable overrides;
    WdbcBuilder levels(4), blood(10);
    levels.row({4u, 0u, 0u, 7u}).row({0u, 7u, 7u, 7u}).row({5u, 0u, 0u, 0u});
    blood.row({7u, 11u, 12u, 13u, 0u, "a", "", "c", "", "e"});
    game_data_override_put("DBFilesClient\\UnitBloodLevels.dbc", levels.build());
    game_data_override_put("DBFilesClient\\UnitBlood.dbc", blood.build());
    auto c = unit_blood_catalog_load(GameData{});
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(c->blood.at(7).ground_splats, (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(blood_level_choose(*c, -1, 5), 5);
    EXPECT_EQ(blood_level_choose(*c, -1, 9), 4);  // the first row's id
    EXPECT_EQ(blood_level_choose(*c, 0, 5), 0);
    EXPECT_EQ(blood_row_for_level(*c, 0, 2), nullptr);
    EXPECT_NE(blood_row_for_level(*c, 4, 5), nullptr);  // violence 5 reads Violence2
    EXPECT_EQ(blood_row_for_level(*c, 4, 1), nullptr);
    EXPECT_EQ(blood_effect_id(*c, 4, 2, true, 1), 12u);
    EXPECT_EQ(blood_effect_id(*c, 4, 2, false, 0), 13u);
    EXPECT_EQ(blood_effect_id(*c, 4, 2, false, 1), std::nullopt);  // effect id 0

    game_data_override_put("DBFilesClient\\UnitBloodLevels.dbc", WdbcBuilder(4).build());
    EXPECT_EQ(blood_level_choose(unit_blood_catalog_load(GameData{}).value(), 4, 4), std::nullopt);
}

}  // namespace
}  // namespace korvath::formats

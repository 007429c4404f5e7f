#include <gtest/gtest.h>

#include "korvath/formats/creatures/pet_tables.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(PetTables, PersonalitiesAndLoyalty) {
    ScopedOverrideTable overrides;
    WdbcBuilder p(19), l(10);
    std::vector<testing::WdbcCell> row(19, 0u);
    row[0] = 1u;
    row[10] = 5u;
    row[13] = 7u;  // an integer where a float belongs: the schema makes it a float's bits
    row[18] = 2.5f;
    p.row(row);
    l.row({1u, "Rebellious"}).row({2u, ""});
    game_data_override_put("DBFilesClient\\PetPersonality.dbc", p.build());
    game_data_override_put("DBFilesClient\\PetLoyalty.dbc", l.build());
    auto map = pet_personalities_load(GameData{}).value();
    EXPECT_EQ(pet_personality_get(map, 5)->int_columns[0], 5u);  // falls back to personality 1
    EXPECT_EQ(pet_personality_get(map, std::nullopt)->float_columns[5], 2.5f);
    EXPECT_EQ(pet_personality_get(PetPersonalities{}, 1), nullptr);
    auto loyalty = pet_loyalty_load(GameData{}).value();
    EXPECT_EQ(loyalty.size(), 1u);
}

TEST(PetTables, HappinessLevels) {
    PetPersonalityRecord p{{10, 20, 30}, {0.25f, 0.5f, 0.75f, 1.0f, 2.0f, 3.0f}};
    EXPECT_EQ(pet_happiness(p, 9).percent, 100.0f);
    EXPECT_EQ(pet_happiness(p, 10).level, 1u);
    EXPECT_EQ(pet_happiness(p, 25).level, 2u);
    auto top = pet_happiness(p, 30);
    EXPECT_EQ(top.level, 3u);
    EXPECT_EQ(top.percent, 75.0f);
    EXPECT_EQ(top.value, 3.0f);
}

}  // namespace
}  // namespace korvath::formats

#include <gtest/gtest.h>

#include "korvath/formats/items/durability.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

TEST(Durability, CostsAndQuality) {
    ScopedOverrideTable overrides;
    testing::WdbcBuilder costs(30), quality(2);
    std::vector<testing::WdbcCell> row(30, 0u);
    row[0] = 60u;
    row[21] = 20u;  // weapon subclass 20
    row[25] = 33u;  // armour subclass 3
    costs.row(row);
    game_data_override_put("DBFilesClient\\DurabilityCosts.dbc", costs.build());
    auto missing = durability_tables_load(GameData{});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message(), "reading DBFilesClient\\DurabilityQuality.dbc");
    quality.row({5u, 1.0f}).row({5u, 1.5f});
    game_data_override_put("DBFilesClient\\DurabilityQuality.dbc", quality.build());
    auto t = durability_tables_load(GameData{}).value();
    EXPECT_EQ(t.costs.at(60)[20], 20u);
    EXPECT_EQ(t.costs.at(60)[24], 33u);
    EXPECT_EQ(t.quality.at(5), 1.5f);
    game_data_override_put("DBFilesClient\\DurabilityCosts.dbc", testing::WdbcBuilder(29).build());
    EXPECT_EQ(durability_tables_load(GameData{}).error().message(),
              "applying DurabilityCosts schema (field-count mismatch?): schema has 30 fields but file has 29");
}

}  // namespace
}  // namespace korvath::formats

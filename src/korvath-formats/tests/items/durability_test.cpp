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

DurabilityTables repair_tables(uint32_t cost, float mult) {
    DurabilityTables t;
    std::array<uint32_t, 29> costs{};
    costs[5] = cost;
    costs[21 + 3] = cost;
    t.costs[1] = costs;
    t.quality[2 * 3 + 1] = mult;
    return t;
}

TEST(Durability, RepairCosts) {
    struct Case {
        uint32_t cost;
        float mult;
        uint32_t lost;
        double discount;
        uint32_t want;
    };
    for (auto c : {Case{100, 1.0f, 10, 0.0, 1000}, Case{100, 1.0f, 10, 0.1, 900}, Case{7, 0.75f, 3, 0.0, 16},
                   Case{7, 0.75f, 3, 0.15, 14}, Case{0, 1.0f, 5, 0.0, 1}, Case{0, 1.0f, 5, 0.4, 1},
                   Case{0, 1.0f, 5, 0.5, 0}}) {
        auto t = repair_tables(c.cost, c.mult);
        EXPECT_EQ(durability_repair_cost(t, c.lost, 1, 3, 2, 5, c.discount), c.want) << c.cost << " " << c.discount;
        EXPECT_EQ(durability_repair_cost(t, c.lost, 1, 3, 4, 3, c.discount), c.want);
    }
    auto t = repair_tables(100, 1.0f);
    EXPECT_EQ(durability_repair_cost(t, 0, 1, 3, 2, 5, 0), 0u);
    EXPECT_EQ(durability_repair_cost(t, 5, 1, 3, 2, 21, 0), 0u);
    EXPECT_EQ(durability_repair_cost(t, 5, 1, 3, 4, 8, 0), 0u);
    EXPECT_EQ(durability_repair_cost(t, 5, 1, 3, 0, 1, 0), 0u);
    EXPECT_EQ(durability_repair_cost(t, 5, 1, 4, 2, 5, 0), 0u);
}

}  // namespace
}  // namespace korvath::formats

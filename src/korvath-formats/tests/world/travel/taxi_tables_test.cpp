#include "korvath/formats/world/travel/taxi_tables.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;

TEST(TaxiTables, NodesPathsAndWayPoints) {
    ScopedOverrideTable overrides;
    WdbcBuilder nodes(16), paths(4), points(9);
    nodes.row({1u, 0u, 1.0f, 2.0f, 3.0f, "Stormwind", "", "", "", "", "", "", "", 0u, 541u, 0u})
        .row({2u, 0u, 1.0f, 2.0f, 3.0f, ""});
    paths.row({10u, 1u, 2u, 50u}).row({11u, 1u, 2u, 70u}).row({12u, 2u, 1u, 50u});
    points.row({1u, 10u, 2u, 0u, 1.0f, 1.0f, 1.0f}).row({2u, 10u, 0u, 0u, 2.0f, 2.0f, 2.0f})
        .row({3u, 10u, 1u, 0u, 3.0f, 3.0f, 3.0f}).row({4u, 10u, 0u, 0u, 4.0f, 4.0f, 4.0f});
    test::GameDataFixture fx({{"DBFilesClient\\TaxiNodes.dbc", nodes.build()},
                              {"DBFilesClient\\TaxiPath.dbc", paths.build()},
                              {"DBFilesClient\\TaxiPathNode.dbc", points.build()}});
    auto n = taxi_nodes_catalog_load(fx.data);
    ASSERT_TRUE(n) << fmt::format("{:#}", n.error());
    EXPECT_EQ(n->at(1).name, "Stormwind");
    EXPECT_EQ(n->at(1).mount_horde, 541u);
    EXPECT_EQ(n->at(2).name, "");
    auto p = taxi_path_catalog_load(fx.data);
    ASSERT_TRUE(p);
    EXPECT_EQ(taxi_path_between(*p, 1, 2)->id, 11u);
    EXPECT_EQ(taxi_paths_from(*p, 1).size(), 2u);
    EXPECT_FALSE(taxi_path_between(*p, 3, 1));
    auto w = taxi_path_node_catalog_load(fx.data);
    ASSERT_TRUE(w);
    const auto* list = taxi_path_nodes(*w, 10);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[0].id, 2u);  // index 0 twice: file order kept
    EXPECT_EQ((*list)[1].id, 4u);
    EXPECT_EQ((*list)[3].id, 1u);
    EXPECT_EQ(taxi_path_nodes(*w, 11), nullptr);
    std::vector<DbcField> int_z(7, DbcField{DbcFieldKind::U32, 11});
    int_z[4] = int_z[5] = {DbcFieldKind::F32, 0};
    EXPECT_TRUE(taxi_path_node_catalog_from_table(dbc::DbcTable::from_rows({}, {int_z}, {0})).empty());

    std::vector<DbcField> int_x = {{DbcFieldKind::U32, 3}, {DbcFieldKind::U32, 0}, {DbcFieldKind::U32, 1},
                                   {DbcFieldKind::F32, 0}, {DbcFieldKind::F32, 0}};
    EXPECT_TRUE(taxi_nodes_catalog_from_table(dbc::DbcTable::from_rows({}, {int_x}, {0}), 0).empty());
}

TEST(TaxiTables, APathMovedByALaterRowNoLongerJoinsItsFirstNodes) {
    ScopedOverrideTable overrides;
    WdbcBuilder paths(4);
    paths.row({10u, 1u, 2u, 50u}).row({11u, 3u, 4u, 60u}).row({12u, 3u, 4u, 70u}).row({10u, 1u, 5u, 80u})
        .row({12u, 6u, 7u, 90u});
    test::GameDataFixture fx({{"DBFilesClient\\TaxiPath.dbc", paths.build()}});
    auto p = taxi_path_catalog_load(fx.data);
    ASSERT_TRUE(p) << fmt::format("{:#}", p.error());
    EXPECT_FALSE(taxi_path_between(*p, 1, 2));       // path 10 now joins 1 and 5
    EXPECT_EQ(taxi_path_between(*p, 1, 5)->cost, 80u);
    EXPECT_EQ(taxi_path_between(*p, 3, 4)->id, 11u);  // path 12 left this pair: 11 joins it again
    EXPECT_EQ(taxi_path_between(*p, 6, 7)->id, 12u);
}

}  // namespace
}  // namespace korvath::formats

#include "korvath/formats/world/map/wmo_area.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
using testing::WdbcCell;

std::vector<WdbcCell> row(uint32_t id, int32_t group, const char* name) {
    std::vector<WdbcCell> r(20, WdbcCell(0u));
    r[0] = id; r[1] = 100u; r[2] = 1u; r[3] = group; r[6] = 55u; r[10] = 77u; r[11] = name;
    return r;
}

TEST(WmoArea, GroupRowsAndNameSetRowsGoToTheirOwnMaps) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(20);
    b.row(row(1, -1, "Stormwind Keep")).row(row(2, 0, "")).row(row(3, 4, "Throne Room"));
    test::GameDataFixture fx({{"DBFilesClient\\WMOAreaTable.dbc", b.build()}});
    auto c = wmo_area_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    ASSERT_NE(wmo_area_by_name_set(*c, 100, 1), nullptr);
    EXPECT_EQ(wmo_area_by_name_set(*c, 100, 1)->area_name, "Stormwind Keep");
    EXPECT_EQ(wmo_area_by_group(*c, 100, 1, -1), nullptr);
    const auto* zero = wmo_area_by_group(*c, 100, 1, 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->area_name, "");
    EXPECT_EQ(zero->ambience_id, 55u);
    EXPECT_EQ(wmo_area_by_group(*c, 100, 1, 4)->area_table_id, 77u);

    using dbc::DbcField;
    using dbc::DbcFieldKind;
    std::vector<DbcField> nine(9, DbcField{DbcFieldKind::U32, 3});
    const auto t = wmo_area_catalog_from_table(dbc::DbcTable::from_rows({}, {nine}, {0}), 0);
    ASSERT_NE(wmo_area_by_group(t, 3, 3, 3), nullptr);
    EXPECT_EQ(wmo_area_by_group(t, 3, 3, 3)->area_table_id, 0u);
}

WmoAreaRecord area(uint32_t id, std::string name, uint32_t ambience) {
    WmoAreaRecord r;
    r.id = id;
    r.area_name = std::move(name);
    r.ambience_id = ambience;
    return r;
}

TEST(WmoArea, RowsMergeOverTheirRoot) {
    WmoAreaCatalog c;
    c.by_name_set[{100, 0}] = area(1, "Stormwind Keep", 12);
    c.by_group[{100, 0, 5}] = area(2, "", 0);
    c.by_group[{100, 0, 6}] = area(3, "Throne Room", 7);
    c.by_group[{100, 3, 6}] = area(4, "", 0);
    EXPECT_EQ(wmo_area_info(c, 100, 3, 9)->id, 1u);  // only the root of name set 0
    auto g5 = wmo_area_info(c, 100, 0, 5).value();
    EXPECT_EQ(g5.id, 2u);
    EXPECT_EQ(g5.ambience_id, 12u);
    EXPECT_EQ(g5.area_name, "Stormwind Keep");
    EXPECT_EQ(wmo_area_info(c, 100, 0, 6)->ambience_id, 7u);
    auto g36 = wmo_area_info(c, 100, 3, 6).value();  // found in set 3: no retry, root values 0
    EXPECT_EQ(g36.id, 4u);
    EXPECT_EQ(g36.ambience_id, 0u);
    EXPECT_EQ(wmo_area_info(c, 101, 0, 0), std::nullopt);
}

}  // namespace
}  // namespace korvath::formats

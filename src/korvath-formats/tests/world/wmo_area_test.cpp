#include "korvath/formats/world/wmo_area.hpp"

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

}  // namespace
}  // namespace korvath::formats

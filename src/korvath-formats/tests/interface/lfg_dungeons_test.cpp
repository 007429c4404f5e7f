#include "korvath/formats/interface/lfg_dungeons.hpp"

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

TEST(LfgDungeons, RepeatedRowsListedShortRowsLeftOut) {
    ScopedOverrideTable overrides;
    WdbcBuilder dungeons(14);
    std::vector<WdbcCell> d(14, WdbcCell(0u));
    d[0] = 5u; d[1] = "Deadmines"; d[10] = 15u; d[11] = 25u; d[12] = 1u; d[13] = 0u;
    dungeons.row(d).row(d);
    test::GameDataFixture fx({{"DBFilesClient\\LFGDungeons.dbc", dungeons.build()}});
    auto list = lfg_dungeons_load(fx.data);
    ASSERT_TRUE(list) << fmt::format("{:#}", list.error());
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].max_level, 25u);
    std::vector<DbcField> thirteen(13, DbcField{DbcFieldKind::U32, 1});
    EXPECT_TRUE(lfg_dungeons_from_table(dbc::DbcTable::from_rows({}, {thirteen}, {0}), 0).empty());
}

}  // namespace
}  // namespace korvath::formats

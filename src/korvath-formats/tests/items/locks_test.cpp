#include "korvath/formats/items/locks.hpp"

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
TEST(Locks, SlotsFromTheirFieldGroups) {
    ScopedOverrideTable overrides;
    std::vector<DbcField> ten(10, DbcField{DbcFieldKind::U32, 0});
    ten[0] = {DbcFieldKind::U32, 57};
    ten[1] = {DbcFieldKind::U32, 2};
    ten[9] = {DbcFieldKind::U32, 3};
    std::vector<DbcField> string_id = {{DbcFieldKind::Str, 0}};
    const auto locks = lock_catalog_from_table(dbc::DbcTable::from_rows({}, {ten, string_id}, {0}));
    ASSERT_EQ(locks.size(), 1u);
    const auto* lock = lock_get(locks, 57);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->slots[0].type, 2u);
    EXPECT_EQ(lock->slots[0].index, 3u);
    EXPECT_EQ(lock->slots[1].type, 0u);

    WdbcBuilder lock_file(33);
    std::vector<WdbcCell> row(33, WdbcCell(0u));
    row[0] = 9u; row[2] = 1u; row[10] = 4u; row[18] = 100u; row[26] = 7u;
    lock_file.row(row);
    test::GameDataFixture fx({{"DBFilesClient\\Lock.dbc", lock_file.build()}});
    const auto loaded = lock_catalog_load(fx.data);
    ASSERT_TRUE(loaded);
    const auto& slot1 = loaded->at(9).slots[1];
    EXPECT_EQ(slot1.type, 1u);
    EXPECT_EQ(slot1.index, 4u);
    EXPECT_EQ(slot1.skill, 100u);
    EXPECT_EQ(slot1.action, 7u);
}

}  // namespace
}  // namespace korvath::formats

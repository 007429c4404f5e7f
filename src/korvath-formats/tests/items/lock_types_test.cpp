#include <gtest/gtest.h>

#include "korvath/formats/items/lock_types.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(LockTypes, CursorsOnlyWhenNamedNamesAlways) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(29);
    std::vector<testing::WdbcCell> row(29, 0u);
    row[0] = 1u;
    row[1] = "Lockpicking";
    row[28] = "PickLock";
    b.row(row);
    row[0] = 2u;
    row[1] = "";
    row[28] = "";
    b.row(row);
    game_data_override_put("DBFilesClient\\LockType.dbc", b.build());
    auto c = lock_types_load(GameData{}).value();
    EXPECT_EQ(c.cursor_names.size(), 1u);
    EXPECT_EQ(c.cursor_names.at(1), "PickLock");
    EXPECT_EQ(c.names.at(2), "");
}

TEST(LockTypes, AnEmptyNameIsNoName) {
    LockTypeCatalog locks;
    locks.names = {{3, ""}};
    EXPECT_EQ(lock_type_name(locks, 3), std::nullopt);
    EXPECT_EQ(lock_type_names_iter(locks).size(), 1u);
}

}  // namespace
}  // namespace korvath::formats

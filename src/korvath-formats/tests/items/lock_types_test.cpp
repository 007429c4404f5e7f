#include <gtest/gtest.h>

#include "korvath/formats/items/lock_types.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

std::vector<testing::WdbcCell> lock_type(uint32_t id, testing::WdbcCell name, const char* cursor) {
    std::vector<testing::WdbcCell> row(29, 0u);
    row[0] = id;
    row[1] = std::move(name);
    row[28] = cursor;
    return row;
}

TEST(LockTypes, CursorsOnlyWhenNamedNamesAlways) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(29);
    b.row(lock_type(1, "Lockpicking", "PickLock")).row(lock_type(2, "", ""));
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

TEST(LockTypes, ALaterRowReplacesCursorAndName) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(29);
    b.row(lock_type(1, "Lockpicking", "PickLock")).row(lock_type(1, 0xFFFFu, ""));  // a name past the strings: none
    game_data_override_put("DBFilesClient\\LockType.dbc", b.build());
    auto c = lock_types_load(GameData{}).value();
    EXPECT_FALSE(c.cursor_names.contains(1));
    EXPECT_FALSE(c.names.contains(1));
}

}  // namespace
}  // namespace korvath::formats

#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/tables/typed_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

// Tables reach the game data through the override table: no archive needed.
GameData with_table(std::string_view path, const WdbcBuilder& table, uint8_t locale = 0) {
    game_data_override_put(path, table.build());
    GameData data;
    data.locale_index = locale;
    return data;
}

TEST(TypedTable, IdNameTableTakesTheLocaleColumnAndTheLaterRow) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(4);
    b.row({1u, "One", "Eins", 0u})
        .row({2u, "Two", "", 0u})          // empty in this locale: left out
        .row({1u, "Uno", "Ein", 0u})       // later row wins
        .row({3.5f, "Float id", "x", 0u});  // the id is taken as an integer field by the schema
    auto data = with_table("DBFilesClient\\QuestSort.dbc", b, 1);
    auto names = read_id_name_table(data, "DBFilesClient\\QuestSort.dbc", 1, 4, "QuestSort");
    ASSERT_TRUE(names) << fmt::format("{:#}", names.error());
    EXPECT_EQ(names->size(), 2u);
    EXPECT_EQ(names->at(1), "Ein");
    EXPECT_EQ(names->count(2), 0u);
    EXPECT_EQ(names->at(0x40600000), "x");
}

TEST(TypedTable, ErrorsCarryTheirContext) {
    ScopedOverrideTable overrides;
    GameData empty;
    auto missing = dbc_load_table(empty, "AreaTable", dbc_schema_numbered("AreaTable", 2, "c{}", DbcColumnKind::Uint));
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{:#}", missing.error()),
              "reading AreaTable.dbc: file not in patch chain: DBFilesClient\\AreaTable.dbc");
    auto by_path = read_id_name_table(empty, "DBFilesClient\\QuestInfo.dbc", 1, 10, "QuestInfo");
    EXPECT_EQ(by_path.error().message(), "reading DBFilesClient\\QuestInfo.dbc");

    WdbcBuilder wide(33);
    auto data = with_table("DBFilesClient\\SkillTiers.dbc", wide);
    auto mismatch = dbc_load_table(data, "SkillTiers", dbc_schema_numbered("SkillTiers", 32, "F{}", DbcColumnKind::Uint));
    ASSERT_FALSE(mismatch);
    EXPECT_EQ(fmt::format("{:#}", mismatch.error()),
              "applying SkillTiers schema (field-count mismatch?): schema has 32 fields but file has 33");
}

TEST(TypedTable, SchemaNamingAndIdSet) {
    ScopedOverrideTable overrides;
    auto s = dbc_schema_numbered("SkillTiers", 3, "F{}", DbcColumnKind::Int, 5);
    ASSERT_EQ(s.columns.size(), 3u);
    EXPECT_EQ(s.columns[0].name, "F5");
    EXPECT_EQ(s.columns[2].name, "F7");
    EXPECT_EQ(s.columns[1].kind, DbcFieldKind::I32);

    WdbcBuilder b(2);
    b.row({9u, 0u}).row({3u, 0u}).row({9u, 1u});
    auto data = with_table("DBFilesClient\\Ids.dbc", b);
    DbcSchema schema{"Ids", {{"ID", 1, DbcColumnKind::Uint}, {"Name", 1, DbcColumnKind::String}}};
    auto table = dbc_load_table(data, "Ids", schema).value();
    EXPECT_EQ(table_id_set(table), (std::set<uint32_t>{3, 9}));
    auto floats = DbcTable::from_rows({"ID"}, {{{DbcFieldKind::F32, 1}}}, {0});
    EXPECT_TRUE(table_id_set(floats).empty());
}

}  // namespace
}  // namespace korvath::formats

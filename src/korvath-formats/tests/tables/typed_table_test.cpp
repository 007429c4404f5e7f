#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/tables/typed_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

struct Tier {
    uint32_t id = 0;
};

// Tables reach the game data through the override table: no archive needed.
GameData with_table(std::string_view path, const WdbcBuilder& table) {
    game_data_override_put(path, table.build());
    return GameData{};
}

TEST(TypedTable, ErrorsCarryTheirContext) {
    ScopedOverrideTable overrides;
    constexpr detail::TableColumns kAreas{"AreaTable", 2, detail::column<&Tier::id>(0)};
    auto missing = detail::load_table(GameData{}, kAreas, detail::ReadContext::FileName,
                                      detail::ParseLabel::Bare);
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{:#}", missing.error()),
              "reading AreaTable.dbc: file not in patch chain: DBFilesClient\\AreaTable.dbc");
    auto by_path = dbc_load_table_at(GameData{}, "DBFilesClient\\QuestInfo.dbc",
                                     "reading DBFilesClient\\QuestInfo.dbc",
                                     detail::table_schema(kAreas), "QuestInfo");
    EXPECT_EQ(by_path.error().message(), "reading DBFilesClient\\QuestInfo.dbc");

    WdbcBuilder wide(33);
    auto data = with_table("DBFilesClient\\SkillTiers.dbc", wide);
    constexpr detail::TableColumns kTiers{"SkillTiers", 32, detail::column<&Tier::id>(0)};
    auto mismatch = detail::load_table(data, kTiers, detail::ReadContext::FileName,
                                       detail::ParseLabel::Bare);
    ASSERT_FALSE(mismatch);
    EXPECT_EQ(fmt::format("{:#}", mismatch.error()),
              "applying SkillTiers schema (field-count mismatch?): schema has 32 fields but file has 33");
}

TEST(TypedTable, IdSetTakesIntegerIdsOnce) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(2);
    b.row({9u, 0u}).row({3u, 0u}).row({9u, 1u});
    auto data = with_table("DBFilesClient\\Ids.dbc", b);
    constexpr detail::TableColumns kIds{"Ids", 2, detail::column<&Tier::id>(0)};
    auto table = detail::load_table(data, kIds).value();
    EXPECT_EQ(table_id_set(table), (std::set<uint32_t>{3, 9}));
    auto floats = DbcTable::from_rows({"ID"}, {{{DbcFieldKind::F32, 1}}}, {0});
    EXPECT_TRUE(table_id_set(floats).empty());
}

}  // namespace
}  // namespace korvath::formats

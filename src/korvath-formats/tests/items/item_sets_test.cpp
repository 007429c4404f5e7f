#include "korvath/formats/items/item_sets.hpp"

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
TEST(ItemSets, NamedSetsWithItemsBonusesAndSkill) {
    ScopedOverrideTable overrides;
    WdbcBuilder sets(45);
    std::vector<WdbcCell> set(45, WdbcCell(0u));
    set[0] = 1u; set[1] = "Battlegear"; set[10] = 100u; set[12] = 102u; set[27] = 900u; set[35] = 2u;
    set[36] = 3u; set[43] = 164u; set[44] = 300u;
    sets.row(set);
    set[0] = 2u; set[1] = "";
    sets.row(set);
    test::GameDataFixture fx({{"DBFilesClient\\ItemSet.dbc", sets.build()}});
    auto s = item_set_catalog_load(fx.data);
    ASSERT_TRUE(s) << fmt::format("{:#}", s.error());
    ASSERT_EQ(s->size(), 1u);
    EXPECT_EQ(s->at(1).items, (std::vector<uint32_t>{100, 102}));
    EXPECT_EQ(s->at(1).bonuses, (std::vector<ItemSetBonus>{{2, 900}}));  // a threshold without a spell: none
    EXPECT_EQ(s->at(1).required_skill_rank, 300u);

    std::vector<DbcField> short_set(44, DbcField{DbcFieldKind::U32, 0});
    short_set[0] = {DbcFieldKind::U32, 4};
    short_set[1] = {DbcFieldKind::Str, 1};
    short_set[43] = {DbcFieldKind::U32, 164};
    const std::vector<uint8_t> strings = {0, 'S', 0};
    const auto c = item_set_catalog_from_table(dbc::DbcTable::from_rows({}, {short_set}, strings), 0);
    EXPECT_EQ(c.at(4).required_skill, 164u);
    EXPECT_EQ(c.at(4).required_skill_rank, 0u);
}

}  // namespace
}  // namespace korvath::formats

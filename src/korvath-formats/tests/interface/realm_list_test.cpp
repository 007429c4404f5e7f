#include "korvath/formats/interface/realm_list.hpp"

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

TEST(PanelTables, MailBooksAndRealms) {
    ScopedOverrideTable overrides;
    WdbcBuilder stationery(4), pages(2), configs(4), categories(11);
    stationery.row({1u, 10u, "Parchment", 0u}).row({1u, 11u, "Gold", 0u}).row({2u, 12u, "", 0u});
    pages.row({1u, "Stone"});
    configs.row({1u, 1u, 2u, 0u});
    categories.row({1u, 1u, "Development"}).row({2u, 2u, "Europe"}).row({3u, 1u, ""});
    test::GameDataFixture fx({{"DBFilesClient\\Stationery.dbc", stationery.build()},
                              {"DBFilesClient\\PageTextMaterial.dbc", pages.build()},
                              {"DBFilesClient\\Cfg_Configs.dbc", configs.build()},
                              {"DBFilesClient\\Cfg_Categories.dbc", categories.build()}});
    auto s = stationery_catalog_load(fx.data);
    ASSERT_TRUE(s) << fmt::format("{:#}", s.error());
    EXPECT_EQ(s->entries.size(), 2u);  // a repeated id listed again, the textureless row left out
    EXPECT_EQ(stationery_texture(*s, 1), "Gold");
    EXPECT_EQ(stationery_texture(*s, 2), "STATIONERYTEST");
    EXPECT_EQ(page_text_material_load(fx.data)->at(1), "Stone");
    auto c = realm_configs_load(fx.data);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 1u);
    EXPECT_TRUE((*c)[0].player_killing_allowed);
    EXPECT_FALSE((*c)[0].roleplaying_realm);
    auto cats = realm_categories_load(fx.data, 1);
    ASSERT_TRUE(cats);
    ASSERT_EQ(cats->size(), 2u);
    EXPECT_EQ((*cats)[1].name, "");
    EXPECT_TRUE(realm_categories_load(fx.data, 9)->empty());
}

TEST(PanelTables, TiersRestStatesAndDungeons) {
    ScopedOverrideTable overrides;
    std::vector<DbcField> five(5, DbcField{DbcFieldKind::U32, 10});
    const auto tiers = skill_tiers_from_table(dbc::DbcTable::from_rows({}, {five}, {0}));
    EXPECT_EQ(tiers.at(10)[3], 10u);
    EXPECT_EQ(tiers.at(10)[4], 0u);

    const std::vector<DbcField> int_factor = {{DbcFieldKind::U32, 1}, {DbcFieldKind::U32, 0}, {DbcFieldKind::U32, 0x3F800000}};
    const std::vector<DbcField> float_factor = {{DbcFieldKind::U32, 2}, {DbcFieldKind::U32, 0}, {DbcFieldKind::F32, 0x3F800000}};
    const auto rest = exhaustion_from_table(dbc::DbcTable::from_rows({}, {int_factor, float_factor}, {0}), 0);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].factor, 1.0f);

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

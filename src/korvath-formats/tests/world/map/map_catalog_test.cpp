#include "korvath/formats/world/map/map_catalog.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/world/map/area_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;
using testing::WdbcCell;

std::vector<WdbcCell> map_row(uint32_t id, const char* dir, uint32_t screen) {
    std::vector<WdbcCell> r(42, WdbcCell(0u));
    r[0] = id;
    r[1] = dir;
    r[2] = 2u;
    r[4] = "Eastern Kingdoms";
    r[13] = 10u;
    r[19] = 7u;
    r[20] = "First";
    r[38] = screen;
    r[39] = 10u;
    r[41] = 0.5f;
    return r;
}

DbcField u(uint32_t v) { return {DbcFieldKind::U32, v}; }

TEST(MapCatalog, LoadsMapsAndAnswersLookups) {
    ScopedOverrideTable overrides;
    WdbcBuilder maps(42);
    maps.row(map_row(0, "Azeroth", 12)).row(map_row(1, "", 0));
    WdbcBuilder areas(25);
    std::vector<WdbcCell> area(25, WdbcCell(0u));
    area[0] = 12u; area[2] = 1u; area[4] = 0x8u; area[11] = "Elwynn"; area[10] = -3;
    areas.row(area);
    area[0] = 13u; area[11] = "";
    areas.row(area);
    WdbcBuilder sorts(10);
    sorts.row({5u, "Warlock"});
    test::GameDataFixture fx({{"DBFilesClient\\Map.dbc", maps.build()},
                              {"DBFilesClient\\AreaTable.dbc", areas.build()},
                              {"DBFilesClient\\QuestSort.dbc", sorts.build()}});

    auto c = map_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(map_directory(*c, 0), "Azeroth");
    EXPECT_FALSE(map_directory(*c, 1));  // empty directory
    ASSERT_NE(map_record(*c, 1), nullptr);
    EXPECT_EQ(map_display_name(*c, 0), "Eastern Kingdoms");
    EXPECT_EQ(map_area_table_id(*c, 1), 7u);
    EXPECT_EQ(map_loading_screen_id(*c, 0), 12u);
    EXPECT_FALSE(map_loading_screen_id(*c, 1));
    EXPECT_FALSE(map_instance_type_is_one(*c, 0));  // type 2
    EXPECT_FALSE(map_instance_type_is_one(*c, 9));
    EXPECT_EQ(map_record(*c, 0)->description0, "First");
    EXPECT_EQ(map_record(*c, 0)->column41, 0.5f);
    EXPECT_EQ(map_level_bracket(*map_record(*c, 0), 5), (std::pair<uint32_t, uint32_t>{60, 60}));
    EXPECT_EQ(map_level_bracket(*map_record(*c, 0), 0), (std::pair<uint32_t, uint32_t>{10, 19}));
    EXPECT_EQ(map_level_bracket(MapRecord{}, 3), (std::pair<uint32_t, uint32_t>{0, 0}));

    auto a = area_table_catalog_load(fx.data);
    ASSERT_TRUE(a);
    EXPECT_EQ(area_table_name(*a, 12), "Elwynn");
    EXPECT_EQ(area_table_get(*a, 12)->column10, -3);
    EXPECT_EQ(area_table_get(*a, 13), nullptr);  // empty name

    auto names = area_and_quest_sort_names_load(fx.data);
    ASSERT_TRUE(names);
    EXPECT_EQ(zone_or_sort_name(*names, 12), "Elwynn");
    EXPECT_EQ(zone_or_sort_name(*names, -5), "Warlock");
    EXPECT_FALSE(zone_or_sort_name(*names, 0));

    auto triggers = area_trigger_catalog_load(fx.data);
    ASSERT_FALSE(triggers);
    EXPECT_EQ(fmt::format("{}", triggers.error()), "reading AreaTrigger.dbc");
    test::GameDataFixture empty({});
    EXPECT_EQ(fmt::format("{}", map_catalog_load(empty.data).error()), "reading DBFilesClient\\Map.dbc");
}

TEST(MapCatalog, ALaterRowOfAnIdReplacesItInEveryMap) {
    ScopedOverrideTable overrides;
    WdbcBuilder maps(42);
    auto second = map_row(0, "", 0);
    second[2] = 1u;
    second[4] = "";
    second[19] = 8u;
    maps.row(map_row(0, "Azeroth", 12)).row(second);
    test::GameDataFixture fx({{"DBFilesClient\\Map.dbc", maps.build()}});
    auto c = map_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    // The second row has no directory, name or loading screen: the first row's are gone too.
    EXPECT_FALSE(map_directory(*c, 0));
    EXPECT_FALSE(map_display_name(*c, 0));
    EXPECT_FALSE(map_loading_screen_id(*c, 0));
    EXPECT_EQ(map_instance_type(*c, 0), 1u);
    EXPECT_EQ(map_area_table_id(*c, 0), 8u);
}

TEST(MapCatalog, ShortRowsTakeDefaults) {
    ScopedOverrideTable overrides;
    std::vector<DbcField> short_map(19, u(0));
    short_map[0] = u(3);
    const auto maps = map_catalog_from_table(dbc::DbcTable::from_rows({}, {short_map}, {0}), 0);
    EXPECT_EQ(map_area_table_id(maps, 3), 0u);
    EXPECT_EQ(map_record(maps, 3)->column41, 1.0f);
    EXPECT_FALSE(map_loading_screen_id(maps, 3));

    std::vector<DbcField> area = {u(4), u(0), u(0), u(0), u(0), u(0), u(0), u(0), u(0), u(0),
                                  {DbcFieldKind::Str, 1}, {DbcFieldKind::Str, 1}};
    const std::vector<uint8_t> strings = {0, 'Z', 'o', 'n', 'e', 0};
    const auto areas = area_table_catalog_from_table(dbc::DbcTable::from_rows({}, {area}, strings), 0);
    ASSERT_NE(area_table_get(areas, 4), nullptr);
    EXPECT_EQ(area_table_get(areas, 4)->column10, -1);  // a string there
    EXPECT_EQ(area_table_get(areas, 4)->column20, 0u);

    const std::vector<DbcField> t1 = {u(1), u(30), {DbcFieldKind::F32, 0x3F800000}, u(0), u(0)};
    const std::vector<DbcField> t2 = {u(2), u(30)};
    const auto triggers = area_trigger_catalog_from_table(dbc::DbcTable::from_rows({}, {t1, t2}, {0}));
    EXPECT_EQ(triggers.count, 2u);
    ASSERT_EQ(triggers.by_map.at(30).size(), 2u);
    EXPECT_EQ(triggers.by_map.at(30)[0].x, 1.0f);
    EXPECT_EQ(triggers.by_map.at(30)[0].y, 0.0f);  // an integer field reads as 0.0
    EXPECT_EQ(triggers.by_map.at(30)[1].id, 2u);
}

}  // namespace
}  // namespace korvath::formats

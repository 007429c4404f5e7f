#include <gtest/gtest.h>

#include "korvath/formats/world/map/area_table.hpp"

namespace korvath::formats {
namespace {

AreaTableCatalog areas(std::initializer_list<std::tuple<uint32_t, const char*, uint32_t, uint32_t>> rows) {
    AreaTableCatalog c;
    for (auto [id, name, parent, flags] : rows) {
        AreaTableRecord r;
        r.name = name;
        r.parent_area_id = parent;
        r.flags = flags;
        c.areas[id] = r;
        c.file_order.push_back(id);
    }
    return c;
}

TEST(AreaTable, FlagsRootsAndNames) {
    auto c = areas({{1, "Elwynn Forest", 0, 0x1}, {2, "Goldshire", 1, 0x0}, {3, "Northshire", 1, 0x2},
                    {4, "Elwynn forest", 1, 0}, {10, "Deep", 11, 0}, {11, "D2", 12, 0},
                    {12, "D3", 13, 0}, {13, "D4", 14, 0}, {14, "D5", 15, 0}, {15, "D6", 16, 0},
                    {16, "D7", 17, 0}, {17, "D8", 18, 0}, {18, "Top", 0, 0}});
    EXPECT_TRUE(area_flag1_inherited(c, 2));
    EXPECT_FALSE(area_flag1_inherited(c, 3));
    EXPECT_FALSE(area_flag1_inherited(c, 99));
    EXPECT_EQ(area_zone_root(c, 1), 1u);
    EXPECT_EQ(area_zone_root(c, 2), 1u);
    EXPECT_EQ(area_zone_root(c, 11), 18u);
    EXPECT_EQ(area_zone_root(c, 10), std::nullopt);  // eight levels below its zone
    EXPECT_EQ(area_id_by_name(c, "ELWYNN FOREST"), 1u);
    EXPECT_EQ(area_id_by_name(c, "goldshire"), 2u);
    EXPECT_EQ(area_id_by_name(c, "Goldshir"), std::nullopt);
}

TEST(AreaTable, NamesAnswerInFileOrderNotIdOrder) {
    // Rows out of id order, through the catalog's own row walk.
    std::vector<uint8_t> strings = {0};
    auto text = [&](std::string_view s) {
        const auto at = static_cast<uint32_t>(strings.size());
        strings.insert(strings.end(), s.begin(), s.end());
        strings.push_back(0);
        return dbc::DbcField{dbc::DbcFieldKind::Str, at};
    };
    const auto ash = text("Ashvale"), brook = text("Brook"), cove = text("Cove");
    auto row = [](uint32_t id, uint32_t parent, dbc::DbcField name) {
        std::vector<dbc::DbcField> r(12, dbc::DbcField{dbc::DbcFieldKind::U32, 0});
        r[0].value = id;
        r[2].value = parent;
        r[11] = name;
        return r;
    };
    auto table = dbc::DbcTable::from_rows(
        {}, {row(30, 5, ash), row(10, 7, ash), row(20, 0, ash), row(5, 0, ash),  // first zone in file: 20
             row(31, 1, brook), row(11, 2, brook),                              // no zone: last in file, 11
             row(40, 0, cove), row(41, 0, cove), row(40, 0, cove)},             // 40 moved behind 41
        strings);
    const auto c = area_table_catalog_from_table(table, 0);
    EXPECT_EQ(c.file_order, (std::vector<uint32_t>{30, 10, 20, 5, 31, 11, 41, 40}));
    EXPECT_EQ(area_id_by_name(c, "ashvale"), 20u);
    EXPECT_EQ(area_id_by_name(c, "BROOK"), 11u);
    EXPECT_EQ(area_id_by_name(c, "Cove"), 41u);
}

TEST(AreaTable, TriggerSpheresAndTurnedBoxes) {
    AreaTriggerRecord box{.id = 1, .map_id = 0, .x = 10, .y = 20, .z = 30, .radius = 0,
                          .box_length = 4, .box_width = 2, .box_height = 2, .box_yaw = 0};
    EXPECT_TRUE(area_trigger_contains(box, {10 + 2 - 0.01f, 20, 30}));
    EXPECT_FALSE(area_trigger_contains(box, {12, 20, 30}));
    box.box_yaw = 1.5707964f;  // a quarter turn: length runs along y
    EXPECT_TRUE(area_trigger_contains(box, {10, 21.9f, 30}));
    EXPECT_FALSE(area_trigger_contains(box, {11.5f, 20, 30}));
    AreaTriggerRecord sphere{.id = 2, .map_id = 0, .x = 0, .y = 0, .z = 0, .radius = 5,
                             .box_length = 0, .box_width = 0, .box_height = 0, .box_yaw = 0};
    EXPECT_TRUE(area_trigger_contains(sphere, {3, 4, 0}));
    EXPECT_FALSE(area_trigger_contains(sphere, {3, 4, 0.1f}));
    AreaTriggerCatalog c;
    c.by_map[1] = {box, sphere};
    EXPECT_EQ(area_trigger_find(c, 1, {0, 0, 1})->id, 2u);
    EXPECT_EQ(area_trigger_find(c, 2, {0, 0, 1}), nullptr);
    EXPECT_TRUE(area_triggers_of_map(c, 2).empty());
}

}  // namespace
}  // namespace korvath::formats

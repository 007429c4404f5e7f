#include "korvath/formats/models/side_conversions.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "korvath/testing/temp_dir.hpp"

namespace korvath::formats {
namespace {

TEST(SideConversions, WdtTilePresenceReadsBitZeroAndStopsAtTheEnd) {
    const std::vector<uint8_t> bytes = {0x03, 0, 0, 0, 0, 0, 0, 0,   // present
                                        0x02, 0, 0, 0, 0, 0, 0, 0,   // absent
                                        0x01, 0, 0};                 // cut short
    EXPECT_EQ(wdt_tile_presence(bytes, 0, 4), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(wdt_tile_presence(bytes, 1, 2), (std::vector<bool>{false}));
    EXPECT_TRUE(wdt_tile_presence(bytes, 3, 1).empty());
}

TEST(SideConversions, DirectoryListingsFilterTheirEntries) {
    korvath::testing::TempDir tmp;
    std::ofstream(tmp.path() / "a.MPQ") << "x";
    std::filesystem::create_directory(tmp.path() / "sub");
    std::ofstream(tmp.path() / "bad\xFF.mpq") << "x";
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(dir_archive_names(tmp.path())), (std::vector<std::string>{"a.MPQ"}));
    EXPECT_EQ(sorted(dir_utf8_names(tmp.path())), (std::vector<std::string>{"a.MPQ", "sub"}));
    EXPECT_EQ(sorted(dir_child_names(tmp.path())), (std::vector<std::string>{"a.MPQ", "sub"}));
    EXPECT_TRUE(dir_child_names(tmp.path() / "missing").empty());
}

TEST(SideConversions, LooseKeysAndIconPaths) {
    const std::vector<std::string> paths = {"Interface\\AddOns\\\xC3\x89Toile.TOC"};
    const auto e = loose_file_entries(paths);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].path, paths[0]);
    EXPECT_EQ(e[0].key, "interface\\addons\\\xC3\x89toile.toc");
    EXPECT_EQ(e[0].kind, 3);
    EXPECT_EQ(e[0].source_kind, 3);
    const std::vector<std::string> names = {"INV_Misc_Bag_07"};
    EXPECT_EQ(icon_paths(names), (std::vector<std::string>{"Interface\\Icons\\INV_Misc_Bag_07"}));
}

TEST(SideConversions, StepTableLookup) {
    StepTable table;
    EXPECT_EQ(step_table_lookup(table, 3, 1.0f), 1);
    table[3] = {{0.0f, 10}, {10.0f, 20}, {20.0f, 30}};
    table[4] = {};
    struct Case { uint16_t key; float x; uint8_t want; };
    const Case cases[] = {{3, 15.0f, 20}, {3, -1.0f, 10}, {3, 25.0f, 30}, {3, 10.0f, 20},
                          {3, std::nanf(""), 10}, {4, 5.0f, 0}, {9, 5.0f, 1}};
    for (const auto& c : cases) EXPECT_EQ(step_table_lookup(table, c.key, c.x), c.want) << c.x;
    table[0] = {{0.0f, 77}};
    EXPECT_EQ(step_table_lookup(table, 9, 5.0f), 77);
}

TEST(SideConversions, BlpMipLevelSizes) {
    const std::vector<std::vector<uint8_t>> mips(9, std::vector<uint8_t>(4, 7));
    const auto levels = blp_mip_levels(0, 256, 128, 0, mips);
    ASSERT_EQ(levels.size(), 9u);
    EXPECT_EQ(levels[0].width, 256u);
    EXPECT_EQ(levels[7].width, 2u);
    EXPECT_EQ(levels[7].height, 1u);
    EXPECT_EQ(levels[8].width, 1u);
    const auto late = blp_mip_levels(9, 256, 128, 0, std::span(mips).first(1));
    EXPECT_EQ(late[0].width, 1u);
    EXPECT_EQ(late[0].height, 1u);
}

TEST(SideConversions, SlotValue) {
    const std::array<uint32_t, 6> table = {5, 0, 0, 9, 0, 4};
    EXPECT_EQ(slot_value(table, 6, 42), std::make_pair(false, 42u));
    EXPECT_EQ(slot_value(table, 2, 42), std::make_pair(false, 0u));
    EXPECT_EQ(slot_value(table, 3, 42), std::make_pair(true, 9u));
    EXPECT_EQ(slot_value(table, 0x105, 42), std::make_pair(true, 4u));  // low 8 bits
}

}  // namespace
}  // namespace korvath::formats

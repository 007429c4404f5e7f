#include <gtest/gtest.h>

#include "korvath/formats/interface/macro_icons.hpp"
#include "korvath/formats/world/map/minimap_translation.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"
#include "korvath/testing/temp_dir.hpp"

namespace korvath::formats {
namespace {

TEST(MinimapTranslation, PairsSectionsAndSkippedLines) {
    ScopedOverrideTable overrides;
    const auto t = minimap_translation_parse(
        "dir: Azeroth\n"
        "\n"
        "  Azeroth\\map32_48.blp\t1a2b3c.blp \r\n"
        "Azeroth\\spaces.blp    other.blp\n"
        "DIR: Kalimdor\n"
        "Kalimdor\\map1_1.blp\tab\tcd.blp\n"
        "azeroth\\MAP32_48.blp\tlater.blp");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t.at("azeroth\\map32_48.blp"), "later.blp");
    EXPECT_EQ(t.at("kalimdor\\map1_1.blp"), "ab\tcd.blp");
}

TEST(MacroIcons, FiltersSortsAndMergesCaseVariants) {
    ScopedOverrideTable overrides;
    const std::vector<std::string_view> paths = {
        "Interface/Icons/Spell_Fire_Fireball.blp", "Interface\\Icons\\INV_Sword_01.blp",
        "Interface\\Icons\\Sub\\Spell_X.blp", "Interface\\Icons\\Spell_Long.blpx",
        "INTERFACE\\ICONS\\ability_Rogue.tga", "Interface\\Icons\\Ability_rogue.blp",
        "Interface\\Icons\\Ability_.BLP", "Interface\\Icons\\Spell_NoDot", "Interface\\Icons\\",
        "Interface\\Iconsx\\Spell_A.blp"};
    EXPECT_EQ(macro_icon_list_from(paths),
              (MacroIconList{"Ability_", "ability_Rogue", "Spell_Fire_Fireball"}));
}

TEST(MinimapTranslation, ReadThroughTheGameData) {
    ScopedOverrideTable overrides;
    testing::TempDir dir;
    testing::MpqBuilder b;
    b.listfile(true);
    b.add("textures\\Minimap\\md5translate.trs", std::string_view("dir: A\nA\\map1_2.blp\thash.blp\n"));
    b.add("Interface\\Icons\\Spell_Holy.blp", std::string_view("x"));
    auto data = game_data_open(b.write(dir, "misc.MPQ"));
    ASSERT_TRUE(data);
    auto t = minimap_translation_read(*data);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->at("a\\map1_2.blp"), "hash.blp");
    EXPECT_EQ(*macro_icon_list(*data), (MacroIconList{"Spell_Holy"}));

    testing::MpqBuilder empty;
    empty.add("x", std::string_view("y"));
    auto none = game_data_open(empty.write(dir, "other.MPQ"));
    ASSERT_TRUE(none);
    auto missing = minimap_translation_read(*none);
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{}", missing.error()), "reading md5translate.trs");
}

TEST(MinimapTranslation, TileFilesByLowerCasedName) {
    const MinimapTranslation map = {{"azeroth\\map32_48.blp", "abc123.blp"}};
    EXPECT_EQ(minimap_tile_file(map, "Azeroth", 32, 48), "abc123.blp");
    EXPECT_FALSE(minimap_tile_file(map, "Azeroth", -1, 48));
    EXPECT_EQ(minimap_translate_lookup(map, "AZEROTH\\Map32_48.BLP"), "abc123.blp");
}

}  // namespace
}  // namespace korvath::formats

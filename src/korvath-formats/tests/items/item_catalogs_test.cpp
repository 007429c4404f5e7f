#include "korvath/formats/items/item_catalogs.hpp"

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

TEST(ItemCatalogs, Enchantments) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(24);
    std::vector<WdbcCell> row(24, WdbcCell(0u));
    row[0] = 1u; row[13] = "Crusader"; row[22] = 33u; row[23] = 1u;
    b.row(row);
    row[0] = 2u; row[13] = ""; row[22] = 0u; row[23] = 2u;
    b.row(row);
    test::GameDataFixture fx({{"DBFilesClient\\SpellItemEnchantment.dbc", b.build()}});
    auto c = spell_item_enchantments_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(enchantment_item_visual(*c, 1), 33u);
    EXPECT_FALSE(enchantment_item_visual(*c, 2));
    EXPECT_EQ(enchantment_name(*c, 1), "Crusader");
    EXPECT_FALSE(enchantment_name(*c, 2));
    EXPECT_TRUE(enchantment_flag_bit0(*c, 1));
    EXPECT_TRUE(enchantment_flag_bit1(*c, 2));
    EXPECT_TRUE(enchantment_known(*c, 2));
    EXPECT_FALSE(enchantment_known(*c, 3));
    std::vector<DbcField> short_row(23, DbcField{DbcFieldKind::U32, 0});
    short_row[0] = {DbcFieldKind::U32, 4};
    short_row[22] = {DbcFieldKind::U32, 9};
    const auto s = spell_item_enchantments_from_table(dbc::DbcTable::from_rows({}, {short_row}, {0}), 0);
    EXPECT_EQ(s.flags.at(4), 0u);
    EXPECT_EQ(s.item_visuals.at(4), 9u);
}

std::vector<WdbcCell> subclass(uint32_t cls, uint32_t sub, const char* display, const char* verbose, int32_t pre, int32_t post) {
    std::vector<WdbcCell> r(28, WdbcCell(0u));
    r[0] = cls; r[1] = sub; r[2] = pre; r[3] = post; r[5] = 1u; r[9] = 2u; r[10] = display; r[19] = verbose;
    return r;
}

TEST(ItemCatalogs, ClassesSubclassesAndMasks) {
    ScopedOverrideTable overrides;
    WdbcBuilder classes(12), subs(28), masks(11);
    classes.row({2u, 0u, 0u, "Weapon"}).row({4u, 0u, 0u, ""});
    subs.row(subclass(2, 7, "One-Handed Swords", "", -1, 5))
        .row(subclass(2, 1, "Axes", "Two-Handed Axes", 3, -1))
        .row(subclass(2, 3, "", "", -1, -1))
        .row(subclass(2, 40, "Far", "Far", -1, -1))
        .row(subclass(2, 7, "Swords", "", -1, 5));
    masks.row({2u, 0x3u, "Axes and Maces"}).row({2u, 0x10u, ""});
    test::GameDataFixture fx({{"DBFilesClient\\ItemClass.dbc", classes.build()},
                              {"DBFilesClient\\ItemSubClass.dbc", subs.build()},
                              {"DBFilesClient\\ItemSubClassMask.dbc", masks.build()}});
    auto cls = item_class_catalog_load(fx.data);
    ASSERT_TRUE(cls) << fmt::format("{:#}", cls.error());
    EXPECT_EQ(item_class_name(*cls, 2), "Weapon");
    EXPECT_FALSE(item_class_name(*cls, 4));
    auto c = item_subclass_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(item_subclass_name(*c, 2, 7), "Swords");  // display name stands in; the later row wins
    EXPECT_EQ(item_subclass_name(*c, 2, 1), "Two-Handed Axes");
    EXPECT_FALSE(item_subclass_name(*c, 2, 3));
    EXPECT_EQ(item_subclass_proficiency(*c, 2, 7), 5);
    EXPECT_FALSE(item_subclass_prerequisite_proficiency(*c, 2, 7));
    EXPECT_EQ(item_subclass_swing_size(*c, 2, 1), 2u);
    EXPECT_TRUE(item_subclass_display_flag(*c, 2, 1));
    EXPECT_EQ(item_subclass_flags(*c, 9, 9), 0u);
    EXPECT_EQ(item_subclass_ids_of_class(*c, 2), (std::vector<uint32_t>{7, 1, 3, 40, 7}));
    EXPECT_EQ(item_subclass_mask_name(*c, 2, 0x3), "Axes and Maces");
    EXPECT_EQ(item_subclass_mask_name(*c, 2, 0x82), "Swords");  // first in file order, not the lowest bit
    EXPECT_EQ(item_subclass_mask_text(*c, 2, 0x82), "Swords, Two-Handed Axes, Swords");
    EXPECT_FALSE(item_subclass_mask_name(*c, 2, 0x10));  // the empty-named mask row is not kept
    EXPECT_FALSE(item_subclass_mask_text(*c, 2, 0x8));

    std::vector<DbcField> three = {{DbcFieldKind::U32, 5}, {DbcFieldKind::U32, 6}, {DbcFieldKind::I32, 4}};
    const auto short_rows = item_subclass_catalog_from_tables(dbc::DbcTable::from_rows({}, {three}, {0}), dbc::DbcTable{}, 0);
    EXPECT_EQ(short_rows.info.at({5, 6}).prerequisite_proficiency, 4);
    EXPECT_EQ(short_rows.info.at({5, 6}).postrequisite_proficiency, -1);
}

TEST(ItemCatalogs, Visuals) {
    ScopedOverrideTable overrides;
    WdbcBuilder effects(2), visuals(6);
    effects.row({1u, "Glow.mdx"}).row({2u, ""});
    visuals.row({10u, 1u, 2u, 0u, 9u, static_cast<uint32_t>(-1)}).row({11u, 0u, 0u, 0u, 0u, 0u});
    test::GameDataFixture fx({{"DBFilesClient\\ItemVisualEffects.dbc", effects.build()},
                              {"DBFilesClient\\ItemVisuals.dbc", visuals.build()}});
    auto c = item_visual_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    const auto* v = item_visual_get(*c, 10);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->effect_models[0], "Glow.mdx");
    for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(v->effect_models[i]) << i;
    ASSERT_NE(item_visual_get(*c, 11), nullptr);
    EXPECT_EQ(item_visual_get(*c, 0), nullptr);
    EXPECT_EQ(item_visual_get(*c, -10), nullptr);
}

TEST(ItemCatalogs, ALaterRowReplacesAllOfItsEnchantmentOrSubclass) {
    ScopedOverrideTable overrides;
    WdbcBuilder enchantments(24), subs(28), masks(11);
    std::vector<WdbcCell> row(24, WdbcCell(0u));
    row[0] = 5u; row[13] = "Old"; row[22] = 33u; row[23] = 1u;
    enchantments.row(row);
    row[13] = ""; row[22] = 0u; row[23] = 2u;
    enchantments.row(row);
    subs.row(subclass(2, 7, "Swords", "Long Swords", -1, -1)).row(subclass(2, 7, "", "", 4, -1));
    test::GameDataFixture fx({{"DBFilesClient\\SpellItemEnchantment.dbc", enchantments.build()},
                              {"DBFilesClient\\ItemSubClass.dbc", subs.build()},
                              {"DBFilesClient\\ItemSubClassMask.dbc", masks.build()}});
    auto e = spell_item_enchantments_load(fx.data);
    ASSERT_TRUE(e) << fmt::format("{:#}", e.error());
    EXPECT_TRUE(enchantment_flag_bit1(*e, 5));
    EXPECT_FALSE(enchantment_item_visual(*e, 5));  // the later row has none
    EXPECT_FALSE(enchantment_name(*e, 5));
    auto c = item_subclass_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(item_subclass_prerequisite_proficiency(*c, 2, 7), 4);
    EXPECT_FALSE(item_subclass_name(*c, 2, 7));
    EXPECT_FALSE(item_subclass_display_name(*c, 2, 7));
}

}  // namespace
}  // namespace korvath::formats

#include "korvath/formats/spells/spell_chain_effects.hpp"

#include <gtest/gtest.h>

#include <bit>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using K = dbc::DbcFieldKind;

DbcField u(uint32_t v) { return {K::U32, v}; }
DbcField f(float v) { return {K::F32, std::bit_cast<uint32_t>(v)}; }

TEST(SpellChainEffects, RowWalkReadsEachColumnByItsKind) {
    ScopedOverrideTable overrides;
    const std::vector<uint8_t> strings = {0, 'B', 'o', 'l', 't', 0};
    auto table = dbc::DbcTable::from_rows(
        {},
        {
            {u(1), f(1), f(2), f(3), f(4), u(5), u(6), {K::Str, 1}},
            {u(2), u(9), f(2), f(3), f(4), f(5), u(6), {K::Str, 99}},  // wrong kinds, bad offset
            {{K::Str, 1}, f(1)},                                      // no integer id
            {u(3), f(8)},                                             // short row
            {u(1), f(7)},                                             // replaces id 1
        },
        strings);
    const auto rows = spell_chain_effects_from_table(table);
    ASSERT_EQ(rows.size(), 3u);
    const auto& two = rows.at(2);
    EXPECT_EQ(two.avg_seg_len, 0.0f);
    EXPECT_EQ(two.half_width, 2.0f);
    EXPECT_EQ(two.bolt_life, 0u);
    EXPECT_EQ(two.bolt_stagger, 6u);
    EXPECT_EQ(two.texture, "");
    EXPECT_EQ(rows.at(3).avg_seg_len, 8.0f);
    EXPECT_EQ(rows.at(3).scroll_period, 0.0f);
    EXPECT_EQ(rows.at(1).avg_seg_len, 7.0f);
    EXPECT_EQ(rows.at(1).texture, "");

    testing::WdbcBuilder good(8);
    good.row({4u, 1.5f, 2.0f, 0.25f, 3.0f, 100u, 20u, "Textures\\Bolt.blp"});
    test::GameDataFixture fx({{"DBFilesClient\\SpellChainEffects.dbc", good.build()}});
    auto loaded = spell_chain_effects_load(fx.data);
    ASSERT_TRUE(loaded) << fmt::format("{:#}", loaded.error());
    EXPECT_EQ(loaded->at(4).texture, "Textures\\Bolt.blp");
    EXPECT_EQ(loaded->at(4).noise_scale, 0.25f);
    EXPECT_EQ(loaded->at(4).bolt_life, 100u);
}

TEST(SpellChainEffects, AHeaderOfNineFieldsFailsTheSchemaCheck) {
    ScopedOverrideTable overrides;
    test::GameDataFixture fx({{"DBFilesClient\\SpellChainEffects.dbc", testing::WdbcBuilder(9).build()}});
    auto loaded = spell_chain_effects_load(fx.data);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(fmt::format("{:#}", loaded.error()),
              "applying SpellChainEffects.dbc schema (field-count mismatch?): schema has 8 fields but file has 9");
    test::GameDataFixture none({});
    EXPECT_EQ(fmt::format("{:#}", spell_chain_effects_load(none.data).error()),
              "reading DBFilesClient\\SpellChainEffects.dbc: file not in patch chain: "
              "DBFilesClient\\SpellChainEffects.dbc");
}

}  // namespace
}  // namespace korvath::formats

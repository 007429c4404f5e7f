#include "korvath/formats/spells/spell_ranges.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
using Range = std::optional<std::pair<float, float>>;

TEST(SpellRanges, LoadsTheThreeTables) {
    ScopedOverrideTable overrides;
    WdbcBuilder casts(4), durations(4), ranges(22);
    casts.row({1u, 1500u, -100, 500u});
    durations.row({2u, 10000, 0, 30000});
    ranges.row({3u, 8.0f, 30.0f, 0u});
    test::GameDataFixture fx({{"DBFilesClient\\SpellCastTimes.dbc", casts.build()},
                              {"DBFilesClient\\SpellDuration.dbc", durations.build()},
                              {"DBFilesClient\\SpellRange.dbc", ranges.build()}});
    auto c = spell_cast_times_load(fx.data);
    ASSERT_TRUE(c);
    const auto cast = *spell_level_scaled_get(*c, 1);
    EXPECT_EQ(spell_cast_time_at_level(cast, 20, 10), 500);
    EXPECT_EQ(spell_cast_time_at_level(cast, 10, 10), 1500);
    EXPECT_EQ(spell_cast_time_at_level(cast, 5, 10), 2000);
    EXPECT_EQ(spell_level_scaled_get(*spell_durations_load(fx.data), 2)->bound, 30000);
    EXPECT_EQ(spell_range_get(*spell_ranges_load(fx.data), 3)->max_range, 30.0f);
    test::GameDataFixture empty({});
    EXPECT_EQ(fmt::format("{}", spell_ranges_load(empty.data).error()), "reading SpellRange.dbc");
}

TEST(SpellRanges, EffectiveRange) {
    ScopedOverrideTable overrides;
    SpellRecord spell;
    const UnitReach small{1.5f, 0, 0, 0, false};
    const UnitReach big{3.0f, 0, 0, 0, false};
    const SpellRangeRecord melee{0, 0, 1};
    const SpellRangeRecord ranged{8.0f, 30.0f, 0};
    EXPECT_EQ(spell_effective_range(spell, melee, small, {small, {}}), (Range{{0.0f, 5.0f}}));
    EXPECT_EQ(spell_effective_range(spell, melee, big, {big, {}}), (Range{{0.0f, 7.3333335f}}));
    EXPECT_EQ(spell_effective_range(spell, melee, {2.0f}, {}), (Range{{0.0f, 5.3333335f}}));
    EXPECT_EQ(spell_effective_range(spell, melee, small, {{}, big}), (Range{{0.0f, 5.8333335f}}));
    EXPECT_EQ(spell_effective_range(spell, ranged, small, {small, {}}), (Range{{11.0f, 33.0f}}));
    EXPECT_EQ(spell_effective_range(spell, SpellRangeRecord{0, 30, 0}, small, {small, {}}),
              (Range{{0.0f, 33.0f}}));
    EXPECT_EQ(spell_effective_range(spell, ranged, small, {{}, small}), (Range{{8.0f, 30.0f}}));
    EXPECT_FALSE(spell_effective_range(spell, SpellRangeRecord{}, small, {small, {}}));
    EXPECT_FALSE(spell_effective_range(spell, std::nullopt, small, {}));
    spell.attributes = 0x4;
    EXPECT_EQ(spell_effective_range(spell, std::nullopt, small, {}), (Range{{0.0f, 100.0f}}));

    // Running leeway: both units running forward faster than twice their walk speed.
    SpellRecord plain;
    const UnitReach runner{1.5f, 0x1, 7.0f, 2.5f, false};
    const UnitReach player_runner{1.5f, 0x1, 7.0f, 2.5f, true};
    const UnitReach backward{1.5f, 0x2, 7.0f, 2.5f, false};
    EXPECT_EQ(spell_effective_range(plain, melee, runner, {runner, {}})->second, 5.0f + 2.6666667f);
    EXPECT_EQ(spell_effective_range(plain, ranged, runner, {runner, {}})->second, 33.0f);
    EXPECT_EQ(spell_effective_range(plain, ranged, runner, {player_runner, {}})->second, 33.0f + 2.6666667f);
    EXPECT_EQ(spell_effective_range(plain, melee, backward, {runner, {}})->second, 5.0f);
}

}  // namespace
}  // namespace korvath::formats

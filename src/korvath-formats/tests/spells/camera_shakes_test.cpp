#include "korvath/formats/spells/camera_shakes.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(CameraShakes, LoadsBothTablesAndFailsAsAWhole) {
    ScopedOverrideTable overrides;
    WdbcBuilder shakes(8), effects(4);
    shakes.row({1u, 2u, 3u, 0.5f, 10.0f, 1.0f, 0.0f, 2.0f}).row({2u, 0u, 0u});
    effects.row({9u, 1u, 2u, 0u});
    {
        test::GameDataFixture fx({{"DBFilesClient\\CameraShakes.dbc", shakes.build()},
                                  {"DBFilesClient\\SpellEffectCameraShakes.dbc", effects.build()}});
        auto c = camera_shakes_load(fx.data);
        ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
        EXPECT_EQ(c->shakes.at(1).frequency, 10.0f);
        EXPECT_EQ(c->spell_effect_shakes.at(9).shakes, (std::array<uint32_t, 3>{1, 2, 0}));
    }
    test::GameDataFixture fx({{"DBFilesClient\\CameraShakes.dbc", shakes.build()}});
    auto c = camera_shakes_load(fx.data);
    ASSERT_FALSE(c);
    EXPECT_EQ(fmt::format("{}", c.error()), "reading DBFilesClient\\SpellEffectCameraShakes.dbc");

    // A spell effect row of two fields; a shake whose amplitude is an integer field.
    using dbc::DbcField;
    using dbc::DbcFieldKind;
    const DbcField u{DbcFieldKind::U32, 4};
    const auto t = dbc::DbcTable::from_rows({}, {{u, {DbcFieldKind::U32, 8}}}, {0});
    const auto s = dbc::DbcTable::from_rows({}, {{u, u, u, u}}, {0});
    const auto short_rows = camera_shakes_from_tables(s, t);
    EXPECT_EQ(short_rows.spell_effect_shakes.at(4).shakes, (std::array<uint32_t, 3>{8, 0, 0}));
    EXPECT_EQ(short_rows.shakes.at(4).amplitude, 0.0f);
}

}  // namespace
}  // namespace korvath::formats

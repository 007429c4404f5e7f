#include "korvath/formats/spells/spell_dispel_types.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
using testing::WdbcCell;

std::vector<WdbcCell> dispel_row(uint32_t id, const char* name2, uint32_t named) {
    return {id, "Magic", "", name2, "", "", "", "", "", 0u, named, ""};
}

TEST(SpellDispelTypes, KeepNamedRowsInTheLocaleColumnLaterRowsWinning) {
    ScopedOverrideTable overrides;
    WdbcBuilder t(12);
    t.row(dispel_row(1, "Magie", 1))
        .row(dispel_row(2, "Fluch", 0))     // not named
        .row(dispel_row(3, "", 1))          // no name in this locale
        .row(dispel_row(1, "Magie 2", 7));  // replaces id 1
    test::GameDataFixture fx({{"DBFilesClient\\SpellDispelType.dbc", t.build()}});
    fx.data.locale_index = 2;
    auto names = spell_dispel_types_load(fx.data);
    ASSERT_TRUE(names) << fmt::format("{:#}", names.error());
    EXPECT_EQ(*names, (DispelTypeNames{{1, "Magie 2"}}));
}

TEST(SpellDispelTypes, FailuresNameTheFile) {
    ScopedOverrideTable overrides;
    test::GameDataFixture none({});
    auto missing = spell_dispel_types_load(none.data);
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{:#}", missing.error()),
              "reading SpellDispelType.dbc: file not in patch chain: DBFilesClient\\SpellDispelType.dbc");
    test::GameDataFixture narrow({{"DBFilesClient\\SpellDispelType.dbc", WdbcBuilder(11).build()}});
    auto wrong = spell_dispel_types_load(narrow.data);
    ASSERT_FALSE(wrong);
    EXPECT_EQ(fmt::format("{:#}", wrong.error()),
              "applying SpellDispelType.dbc schema (field-count mismatch?): schema has 12 fields but file has 11");
}

}  // namespace
}  // namespace korvath::formats

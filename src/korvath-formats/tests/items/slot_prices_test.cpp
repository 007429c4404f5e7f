#include "korvath/formats/items/slot_prices.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcFieldKind;
using testing::WdbcBuilder;
TEST(SlotPrices, LaterRowWinsAndRowsWithoutAPriceAreSkipped) {
    ScopedOverrideTable overrides;
    WdbcBuilder prices(2);
    prices.row({1u, 500u}).row({1u, 900u});
    test::GameDataFixture fx({{"DBFilesClient\\StableSlotPrices.dbc", prices.build()}});
    EXPECT_EQ(stable_slot_prices_load(fx.data)->at(1), 900u);
    EXPECT_EQ(fmt::format("{}", bank_bag_slot_prices_load(fx.data).error()),
              "reading DBFilesClient\\BankBagSlotPrices.dbc");
    const auto skipped = slot_prices_from_table(dbc::DbcTable::from_rows({}, {{{DbcFieldKind::U32, 2}, {DbcFieldKind::F32, 0}}}, {0}));
    EXPECT_TRUE(skipped.empty());
}

}  // namespace
}  // namespace korvath::formats

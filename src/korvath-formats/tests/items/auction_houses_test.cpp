#include "korvath/formats/items/auction_houses.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
TEST(AuctionHouses, DepositsAndNames) {
    ScopedOverrideTable overrides;
    WdbcBuilder houses(13);
    houses.row({1u, 12u, 15u, 5u, "Stormwind"}).row({2u, 29u, 15u, 5u});
    test::GameDataFixture fx({{"DBFilesClient\\AuctionHouse.dbc", houses.build()}});
    auto h = auction_house_catalog_load(fx.data);
    ASSERT_TRUE(h);
    EXPECT_EQ(auction_house_deposit_percent(*h, 1), 15u);
    EXPECT_EQ(h->at(2).name, "");
    EXPECT_FALSE(auction_house_deposit_percent(*h, 3));
}

}  // namespace
}  // namespace korvath::formats

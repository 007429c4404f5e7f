#include "korvath/formats/social/mail_stationery.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(MailStationery, RepeatedIdsListedTexturelessRowsLeftOut) {
    ScopedOverrideTable overrides;
    WdbcBuilder stationery(4);
    stationery.row({1u, 10u, "Parchment", 0u}).row({1u, 11u, "Gold", 0u}).row({2u, 12u, "", 0u});
    test::GameDataFixture fx({{"DBFilesClient\\Stationery.dbc", stationery.build()}});
    auto s = stationery_catalog_load(fx.data);
    ASSERT_TRUE(s) << fmt::format("{:#}", s.error());
    EXPECT_EQ(s->entries.size(), 2u);  // a repeated id listed again, the textureless row left out
    EXPECT_EQ(stationery_texture(*s, 1), "Gold");
    EXPECT_EQ(stationery_texture(*s, 2), "STATIONERYTEST");
}

}  // namespace
}  // namespace korvath::formats

#include "korvath/formats/interface/realm_list.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(RealmList, ConfigsAndCategoriesOfARegion) {
    ScopedOverrideTable overrides;
    WdbcBuilder configs(4), categories(11);
    configs.row({1u, 1u, 2u, 0u});
    categories.row({1u, 1u, "Development"}).row({2u, 2u, "Europe"}).row({3u, 1u, ""});
    test::GameDataFixture fx({{"DBFilesClient\\Cfg_Configs.dbc", configs.build()},
                              {"DBFilesClient\\Cfg_Categories.dbc", categories.build()}});
    auto c = realm_configs_load(fx.data);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 1u);
    EXPECT_TRUE((*c)[0].player_killing_allowed);
    EXPECT_FALSE((*c)[0].roleplaying_realm);
    auto cats = realm_categories_load(fx.data, 1);
    ASSERT_TRUE(cats);
    ASSERT_EQ(cats->size(), 2u);
    EXPECT_EQ((*cats)[1].name, "");
    EXPECT_TRUE(realm_categories_load(fx.data, 9)->empty());
}

}  // namespace
}  // namespace korvath::formats

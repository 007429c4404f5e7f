#include "korvath/formats/items/random_properties.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
TEST(RandomProperties, SuffixedPropertiesOnly) {
    ScopedOverrideTable overrides;
    WdbcBuilder props(16);
    props.row({7u, "x", 11u, 12u, 0u, 0u, 0u, "of the Bear"}).row({8u, "y", 1u, 0u, 0u, 0u, 0u, ""});
    test::GameDataFixture fx({{"DBFilesClient\\ItemRandomProperties.dbc", props.build()}});
    auto p = item_random_properties_load(fx.data);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->at(7).suffix, "of the Bear");
    EXPECT_EQ(p->at(7).enchantments, (std::array<uint32_t, 5>{11, 12, 0, 0, 0}));
    EXPECT_FALSE(p->contains(8));
}

}  // namespace
}  // namespace korvath::formats

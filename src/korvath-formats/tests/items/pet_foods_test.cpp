#include "korvath/formats/items/pet_foods.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
TEST(PetFoods, NamesByMaskBit) {
    ScopedOverrideTable overrides;
    WdbcBuilder foods(10);
    foods.row({1u, "Meat"}).row({3u, "Fish"}).row({8u, "Raw Meat"}).row({4u, ""});
    test::GameDataFixture fx({{"DBFilesClient\\ItemPetFood.dbc", foods.build()}});
    auto f = item_pet_food_catalog_load(fx.data);
    ASSERT_TRUE(f);
    EXPECT_EQ(pet_food_names(*f, 0x185), (std::vector<std::string_view>{"Meat", "Fish", "Raw Meat"}));
}

}  // namespace
}  // namespace korvath::formats

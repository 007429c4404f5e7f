#include <gtest/gtest.h>

#include "korvath/formats/interface/named_categories.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(NamedCategories, ReadFailuresNameThePath) {
    ScopedOverrideTable overrides;
    EXPECT_EQ(item_bag_families_load(GameData{}).error().message(),
              "reading DBFilesClient\\ItemBagFamily.dbc");
}

TEST(NamedCategories, LocalizedNamesInTheInstallLanguage) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(10);
    b.row({5u, "Quiver", "Köcher"}).row({2u, "Ammo", ""}).row({1u, "Soul", "Seelen"});
    game_data_override_put("DBFilesClient\\ItemBagFamily.dbc", b.build());
    game_data_override_put("DBFilesClient\\GMTicketCategory.dbc", b.build());
    GameData de;
    de.locale_index = 1;
    auto families = item_bag_families_load(de).value();
    EXPECT_EQ(families.size(), 2u);
    EXPECT_EQ(families.at(5), "Köcher");
    auto categories = gm_ticket_categories_load(de).value();
    EXPECT_EQ(categories, (std::vector<std::pair<std::string, uint32_t>>{{"Köcher", 5}, {"Seelen", 1}}));
}

}  // namespace
}  // namespace korvath::formats

#include <gtest/gtest.h>

#include "korvath/formats/social/mail_packages.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(Packages, RowsKeepEmptyNamesAndIcons) {
    ScopedOverrideTable overrides;
    EXPECT_EQ(fmt::format("{:#}", packages_load(GameData{}).error()).substr(0, 19), "reading Package.dbc");
    WdbcBuilder b(12);
    b.row({1u, "Icon1", 25u, "Gift"}).row({2u, "", 30u, ""});
    game_data_override_put("DBFilesClient\\Package.dbc", b.build());
    auto list = packages_load(GameData{}).value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Gift");
    EXPECT_EQ(list[0].cost, 25u);
    EXPECT_EQ(list[1].icon, "");
    EXPECT_EQ(list[1].name, "");
}

}  // namespace
}  // namespace korvath::formats

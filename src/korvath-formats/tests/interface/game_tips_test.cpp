#include <gtest/gtest.h>

#include "korvath/formats/interface/game_tips.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(GameTips, BlankTipsDropOthersKeepTheirSpaces) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(10);
    b.row({1u, "  lead"}).row({2u, " \r\n\xC2\xA0\xE3\x80\x80"}).row({3u, ""});
    game_data_override_put("DBFilesClient\\GameTips.dbc", b.build());
    EXPECT_EQ(game_tips_load(GameData{}).value(), (std::vector<std::string>{"  lead"}));
}

}  // namespace
}  // namespace korvath::formats

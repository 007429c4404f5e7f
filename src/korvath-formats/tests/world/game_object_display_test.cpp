#include <gtest/gtest.h>

#include "korvath/formats/world/game_object_display.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/interface/quest_info.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

TEST(GameObjectDisplay, ModelsAsStoredAndSoundsWhenAnyIsSet) {
    ScopedOverrideTable overrides;
    testing::WdbcBuilder b(12);
    b.row({1u, "World\\Chest.MDX"}).row({2u, "", 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 9u});
    game_data_override_put("DBFilesClient\\GameObjectDisplayInfo.dbc", b.build());
    auto models = game_object_models_load(GameData{}).value();
    EXPECT_EQ(models.size(), 1u);
    EXPECT_EQ(models.at(1), "World\\Chest.MDX");
    auto sounds = game_object_sounds_load(GameData{}).value();
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds.at(2)[9], 9u);
    EXPECT_EQ(sounds.at(2)[0], 0u);
}

TEST(QuestInfo, TagNamesInTheInstallLocale) {
    ScopedOverrideTable overrides;
    testing::WdbcBuilder b(10);
    b.row({41u, "PvP", "PvP fr"}).row({62u, "Raid", ""});
    game_data_override_put("DBFilesClient\\QuestInfo.dbc", b.build());
    GameData fr;
    fr.locale_index = 1;
    auto names = quest_tag_names_load(fr).value();
    EXPECT_EQ(names.size(), 1u);
    EXPECT_EQ(names.at(41), "PvP fr");
}

}  // namespace
}  // namespace korvath::formats

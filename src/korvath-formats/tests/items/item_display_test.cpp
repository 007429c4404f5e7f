#include <gtest/gtest.h>

#include "korvath/formats/items/item_display.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

TEST(ItemDisplay, NamesNormalisedIconPathedAndTheHelmetFixUp) {
    ScopedOverrideTable overrides;
    testing::WdbcBuilder b(23);
    auto row = [](uint32_t id, const char* left, const char* right, const char* icon) {
        std::vector<testing::WdbcCell> r(23, 0u);
        r[0] = id;
        r[1] = left;
        r[2] = right;
        r[5] = icon;
        r[12] = 1u;
        r[13] = 2u;
        r[16] = "Hand_Tex";
        r[22] = 9u;
        return r;
    };
    b.row(row(1, "HELM_PLATE.MDX", "Shoulder.MDL", "INV_Helmet_01"))
        .row(row(2, "Sword.m2", "AbC", ""))
        .row(row(35061, "Hat.mdx", "", ""))
        .row(row(2, "Later.mdx", "", ""));
    game_data_override_put("DBFilesClient\\ItemDisplayInfo.dbc", b.build());
    auto c = item_display_catalog_load(GameData{});
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    auto* one = item_display_info_get(*c, 1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->model_name_left, "helm_plate.m2");
    EXPECT_EQ(one->model_name_right, "shoulder.m2");
    EXPECT_EQ(one->icon, "Interface\\Icons\\INV_Helmet_01");
    EXPECT_EQ(one->body_textures[2], "Hand_Tex");
    EXPECT_EQ(one->body_textures[0], std::nullopt);
    EXPECT_EQ(one->item_visual_id, 9u);
    EXPECT_EQ(item_display_info_get(*c, 2)->model_name_left, "later.m2");
    EXPECT_EQ(item_display_info_get(*c, 2)->icon, std::nullopt);
    EXPECT_EQ(item_display_info_get(*c, 35061)->helm_vis_male, 365u);
    EXPECT_EQ(item_display_info_get(*c, 35061)->helm_vis_female, 245u);
    EXPECT_EQ(item_display_info_get(ItemDisplayCatalog{}, 1), nullptr);
}

TEST(ItemDisplay, TextureComponentPaths) {
    EXPECT_EQ(item_texture_component_paths("ArmUpperTexture", "Plate_A", true),
              (std::pair<std::string, std::string>{"Item\\TextureComponents\\ArmUpperTexture\\Plate_A_U.blp",
                                                   "Item\\TextureComponents\\ArmUpperTexture\\Plate_A_F.blp"}));
    EXPECT_EQ(item_texture_component_paths("Legs", "Cloth", false).second, "Item\\TextureComponents\\Legs\\Cloth_M.blp");
}

}  // namespace
}  // namespace korvath::formats

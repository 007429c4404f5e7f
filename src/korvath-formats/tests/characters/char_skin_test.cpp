#include <gtest/gtest.h>

#include "korvath/formats/characters/char_geosets.hpp"
#include "korvath/formats/characters/char_skin.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

CharSectionTable load_sections(const WdbcBuilder& b) {
    game_data_override_put("DBFilesClient\\CharSections.dbc", b.build());
    auto t = char_section_table_load(GameData{});
    EXPECT_TRUE(t) << fmt::format("{:#}", t.error());
    return *t;
}

TEST(CharSections, FlagRowsYieldToOthers) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(10);
    b.row({1u, 1u, 0u, 3u, 4u, 2u, "first", "", "", 0u});
    b.row({2u, 1u, 0u, 3u, 4u, 2u, "flagged", "", "", 1u});   // bit 0 set: the first stays
    b.row({3u, 1u, 0u, 3u, 1u, 5u, "style1", "", "", 1u});    // alone: stored
    b.row({4u, 1u, 0u, 0u, 0u, 7u, "skin", "extra", "", 0u});
    b.row({5u, 257u, 0u, 0u, 0u, 8u, "low byte", "", "", 0u}); // race 257 is race 1
    const auto t = load_sections(b);
    EXPECT_EQ(char_section_texture(t, 1, 0, 3, 4, 2, 0), "first");
    EXPECT_FALSE(char_section_texture(t, 1, 0, 3, 4, 2, 1));
    EXPECT_EQ(char_hair_texture(t, 1, 0, 9, 5), "style1");
    EXPECT_FALSE(char_hair_texture(t, 1, 0, 9, 6));
    EXPECT_EQ(char_skin_extra_texture(t, 1, 0, 7), "extra");
    EXPECT_EQ(char_section_texture(t, 1, 0, 0, 0, 8, 0), "low byte");

    game_data_override_put("DBFilesClient\\CharSections.dbc", WdbcBuilder(9).row({1u}).build());
    auto bad = char_section_table_load(GameData{});
    ASSERT_FALSE(bad);
    EXPECT_NE(fmt::format("{:#}", bad.error()).find("CharSections"), std::string::npos);
}

CharItemDisplay item(std::initializer_list<std::pair<int, const char*>> textures, std::array<uint32_t, 3> groups = {},
                     uint32_t flags = 0) {
    CharItemDisplay d;
    for (auto [r, t] : textures) d.region_textures[r] = t;
    d.geoset_groups = groups;
    d.flags = flags;
    return d;
}

TEST(CharEquipment, SlotsFromItemDisplayRecords) {
    ScopedOverrideTable overrides;
    ItemDisplayInfoRecord chest;
    chest.body_textures[3] = "Robe";
    chest.geoset_groups = {1, 2, 3};
    chest.flags = 5;
    std::array<const ItemDisplayInfoRecord*, 8> records{};
    records[kChest] = &chest;
    const auto slots = char_item_slots(records);
    ASSERT_TRUE(slots[kChest]);
    EXPECT_FALSE(slots[kShirt]);
    EXPECT_EQ(slots[kChest]->region_textures[3], "Robe");
    EXPECT_EQ(slots[kChest]->region_textures[0], "");
    EXPECT_EQ(slots[kChest]->geoset_groups[2], 3u);
    EXPECT_EQ(slots[kChest]->flags, 5u);
}

TEST(CharEquipment, LayerExceptionsAndGuildPieces) {
    ScopedOverrideTable overrides;
    CharItemSlots items;
    items[kChest] = item({{1, "ChestSleeve"}, {6, "ChestLeg"}}, {2, 0, 1});
    items[kHands] = item({{1, "Glove"}}, {0, 0, 0});
    items[kLegs] = item({{6, "Pants"}}, {0, 0, 1});
    auto pieces = char_equipment_pieces(items, {}, false);
    auto find = [&](uint8_t region, const char* tex) -> const EquipmentPiece* {
        for (const auto& p : pieces)
            if (p.region == region && p.texture == tex) return &p;
        return nullptr;
    };
    ASSERT_TRUE(find(1, "ChestSleeve"));
    EXPECT_EQ(find(1, "ChestSleeve")->layer, 5);
    EXPECT_EQ(find(1, "Glove")->layer, 3);
    EXPECT_EQ(find(6, "Pants")->layer, 3);
    EXPECT_EQ(find(6, "ChestLeg")->layer, 4);
    EXPECT_TRUE(char_lower_arm_covered(items));
    // Ordered by region, then layer.
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_LE(pieces[i - 1].region * 8 + pieces[i - 1].layer, pieces[i].region * 8 + pieces[i].layer);

    CharItemSlots tabard;
    tabard[kTabard] = item({{3, "Tabard"}, {4, "TabardLow"}}, {}, 0);
    GuildTabardDesign design{1, {7, 12, 3, 4, 5}};
    auto plain = char_equipment_pieces(tabard, design, false);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].texture, "Tabard");
    auto guild = char_equipment_pieces(tabard, design, true);
    ASSERT_EQ(guild.size(), 6u);  // regions 3 and 4: background, border, emblem over the tabard
    EXPECT_EQ(guild[2].kind, EquipmentPiece::Kind::Guild);
    EXPECT_EQ(char_piece_textures(guild[2], 0), (std::vector<std::string>{"Textures\\GuildEmblems\\Emblem_07_12_TU_U.blp"}));
    EXPECT_EQ(char_piece_textures(guild[5], 0), (std::vector<std::string>{"Textures\\GuildEmblems\\Emblem_07_12_TL_U.blp"}));
    EXPECT_EQ(char_piece_textures(guild[0], 0), (std::vector<std::string>{"Textures\\GuildEmblems\\Background_05_TU_U.blp"}));
    EXPECT_EQ(char_piece_textures(guild[1], 0), (std::vector<std::string>{"Textures\\GuildEmblems\\Border_03_04_TU_U.blp"}));
    tabard[kTabard]->flags = 1;
    EXPECT_EQ(char_equipment_pieces(tabard, design, false).size(), 6u);
    EXPECT_EQ(char_piece_textures(plain[0], 1),
              (std::vector<std::string>{"Item\\TextureComponents\\TorsoUpperTexture\\Tabard_U.blp",
                                        "Item\\TextureComponents\\TorsoUpperTexture\\Tabard_F.blp"}));
    EXPECT_FALSE(guild_tabard_design_valid({1, 2, 0xFFFFFFFF, 4, 5}));
    EXPECT_TRUE(guild_tabard_design_valid({1, 2, 3, 4, 5}));
}

TEST(CharSkinLayers, HeadUnderwearAndEquipmentOrder) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(10);
    b.row({1u, 1u, 0u, 0u, 0u, 2u, "Skin", "", "", 0u});
    b.row({2u, 1u, 0u, 1u, 3u, 2u, "FaceLow", "FaceUp", "", 0u});
    b.row({3u, 1u, 0u, 3u, 4u, 6u, "Hair", "ScalpLow", "", 0u});
    b.row({4u, 1u, 0u, 4u, 0u, 2u, "Pelvis", "Bra", "", 0u});
    const auto t = load_sections(b);
    CharItemSlots none;
    auto layers = char_skin_layers(t, 1, 0, 2, 3, 0, 4, 6, none, {}, false);
    ASSERT_TRUE(layers);
    EXPECT_EQ(layers->base, "Skin");
    std::vector<std::string> order;
    for (const auto& l : layers->layers) order.push_back(l.candidates[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"FaceLow", "FaceUp", "ScalpLow", "Pelvis", "Bra"}));
    EXPECT_EQ(layers->layers[1].rect, kUpperFaceRect);
    EXPECT_EQ(layers->layers[3].rect, (SkinRect{128, 96, 128, 64}));

    CharItemSlots dressed;
    dressed[kShirt] = item({{3, "Shirt"}});
    dressed[kLegs] = item({{5, "Legs"}});
    auto covered = char_skin_layers(t, 1, 0, 2, 3, 0, 4, 6, dressed, {}, false);
    order.clear();
    for (const auto& l : covered->layers) order.push_back(l.candidates[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"FaceLow", "FaceUp", "ScalpLow",
                                               "Item\\TextureComponents\\TorsoUpperTexture\\Shirt_U.blp",
                                               "Item\\TextureComponents\\LegUpperTexture\\Legs_U.blp"}));
    EXPECT_FALSE(char_skin_layers(t, 1, 0, 9, 3, 0, 4, 6, none, {}, false));
}

TEST(CharTextureBlit, MipLevelsAndBlending) {
    ScopedOverrideTable overrides;
    CharImage dest, src;
    dest.width = dest.height = 256;
    for (uint32_t i = 0; i < 9; ++i) dest.levels.emplace_back(size_t{std::max(1u, 256u >> i)} * std::max(1u, 256u >> i) * 4, 0);
    src.width = 128;
    src.height = 64;
    for (uint32_t i = 0; i < 8; ++i)
        src.levels.emplace_back(size_t{std::max(1u, 128u >> i)} * std::max(1u, 64u >> i) * 4, 255);
    src.levels[0][3] = 128;  // one half-transparent pixel
    char_texture_blit(dest, src, {128, 96, 128, 64});
    const size_t d0 = (96 * 256 + 128) * 4;
    EXPECT_EQ(dest.levels[0][d0], 128);      // (255 * 128 + 127) / 255
    EXPECT_EQ(dest.levels[0][d0 + 3], 128);
    EXPECT_EQ(dest.levels[0][d0 + 4], 255);
    // Level 7: the rectangle is (1, 0, 1, 1) on a 2 x 2 level.
    EXPECT_EQ(dest.levels[7], (std::vector<uint8_t>{0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dest.levels[8], (std::vector<uint8_t>{0, 0, 0, 0}));
    // Never writes outside a short level.
    dest.levels[0].resize(100);
    char_texture_blit(dest, src, {128, 96, 128, 64});
}

TEST(CharGeosets, Defaults) {
    ScopedOverrideTable overrides;
    EXPECT_EQ(char_geoset_list({}, 1, 0, 0, 0, {}),
              (std::vector<uint16_t>{0, 1, 101, 201, 301, 401, 501, 601, 702, 801, 901, 1001, 1101, 1201, 1301, 1401, 1501}));
    EXPECT_TRUE(geoset_is_visible({}, 1701));
    EXPECT_FALSE(geoset_is_visible({}, 1700));
    const std::vector<uint16_t> has = {1700};
    EXPECT_TRUE(geoset_is_visible(has, 1700));
}

TEST(CharGeosets, AppearanceAndEquipment) {
    ScopedOverrideTable overrides;
    auto contains = [](const std::vector<uint16_t>& l, uint16_t id) { return std::find(l.begin(), l.end(), id) != l.end(); };
    CharGeosetCatalog catalog;
    catalog.hair[{5, 1, 3}] = 0;
    catalog.facial_hair[{5, 1, 2}] = {2, 3, 4};
    catalog.helmet_visibility[77] = {0, 0, 0, 0, 1u << 5};
    EquipmentGeosets eq;
    eq.helmet = true;
    eq.helm_vis_female = 77;
    eq.helm_vis_male = 78;
    auto l = char_geoset_list(catalog, 5, 1, 3, 2, eq);
    EXPECT_TRUE(contains(l, 1));
    EXPECT_TRUE(contains(l, 102));  // Geoset10 + 100
    EXPECT_TRUE(contains(l, 303));  // Geoset30 + 300
    EXPECT_TRUE(contains(l, 204));  // Geoset20 + 200
    EXPECT_TRUE(contains(l, 701));
    EXPECT_FALSE(contains(l, 702));
    EXPECT_TRUE(contains(char_geoset_list(catalog, 5, 0, 3, 2, eq), 702));  // the male rule is absent

    EquipmentGeosets gloves;
    ItemDisplayInfoRecord glove_record;
    glove_record.geoset_groups = {2, 0, 0};
    gloves.slots[kHands] = equipment_geoset_item(&glove_record);
    gloves.slots[kChest] = {true, {3, 0, 0}};
    l = char_geoset_list({}, 1, 0, 0, 0, gloves);
    EXPECT_TRUE(contains(l, 403));
    EXPECT_FALSE(contains(l, 401));
    EXPECT_FALSE(contains(l, 804));

    EquipmentGeosets robe;
    robe.slots[kChest] = {true, {0, 0, 1}};
    l = char_geoset_list({}, 1, 0, 0, 0, robe);
    EXPECT_FALSE(contains(l, 501));
    EXPECT_FALSE(contains(l, 1101));
    EXPECT_FALSE(contains(l, 1301));
    EXPECT_TRUE(contains(l, 1302));
    EXPECT_TRUE(contains(l, 901));

    EquipmentGeosets legs;
    legs.slots[kLegs] = {true, {1, 0, 0}};
    l = char_geoset_list({}, 1, 0, 0, 0, legs);
    EXPECT_TRUE(contains(l, 1103));
    EXPECT_TRUE(contains(l, 1101));

    EquipmentGeosets feet_cloak;
    feet_cloak.slots[kFeet] = {true, {2, 0, 0}};
    feet_cloak.cloak = {true, {3, 0, 0}};
    feet_cloak.tabard_flag = 1;
    l = char_geoset_list({}, 1, 0, 0, 0, feet_cloak);
    EXPECT_TRUE(contains(l, 503));
    EXPECT_FALSE(contains(l, 501));
    EXPECT_TRUE(contains(l, 1504));
    EXPECT_FALSE(contains(l, 1501));
    EXPECT_TRUE(contains(l, 1202));
}

}  // namespace
}  // namespace korvath::formats

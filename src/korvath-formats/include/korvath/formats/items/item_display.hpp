#pragma once
// ItemDisplayInfo.dbc: how an item looks (models, textures, icon, geosets, helmet rules, skin
// pieces), by display id.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct ItemDisplayInfoRecord {
    std::optional<std::string> model_name_left, model_name_right;  // lowered, ".mdx"/".mdl" -> ".m2"
    std::optional<std::string> model_texture_left, model_texture_right;
    // ArmUpper, ArmLower, Hand, TorsoUpper, TorsoLower, LegUpper, LegLower, Foot.
    std::array<std::optional<std::string>, 8> body_textures;
    std::optional<std::string> icon;  // "Interface\Icons\{name}"
    uint32_t helm_vis_male = 0, helm_vis_female = 0;
    std::array<uint32_t, 3> geoset_groups{};
    uint32_t item_group_sounds_id = 0, spell_visual_id = 0, flags = 0, item_visual_id = 0;
};

using ItemDisplayCatalog = std::unordered_map<uint32_t, ItemDisplayInfoRecord>;

Result<ItemDisplayCatalog> item_display_catalog_load(const GameData& data);
const ItemDisplayInfoRecord* item_display_info_get(const ItemDisplayCatalog& c, uint32_t id);

// (unisex path, gendered path) under "Item\TextureComponents\{region}\".
std::pair<std::string, std::string> item_texture_component_paths(std::string_view region,
                                                                 std::string_view base, bool female);

}  // namespace korvath::formats

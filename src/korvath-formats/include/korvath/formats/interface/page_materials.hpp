#pragma once
// PageTextMaterial.dbc: the materials a book's pages are drawn on.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using PageTextMaterialCatalog = std::unordered_map<uint32_t, std::string>;

Result<PageTextMaterialCatalog> page_text_material_load(const GameData& data);

}  // namespace korvath::formats

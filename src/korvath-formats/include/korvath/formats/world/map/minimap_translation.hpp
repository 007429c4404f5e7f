#pragma once
// The minimap's name table: logical tile names to the hashed texture names that hold them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

// Logical name, ASCII-lower-cased -> hashed file name (relative to "textures\Minimap\").
using MinimapTranslation = std::unordered_map<std::string, std::string>;

// The pairs of md5translate.trs text: "dir:" lines and lines without a TAB are skipped.
MinimapTranslation minimap_translation_parse(std::string_view text);

// Reads "textures\Minimap\md5translate.trs" (failure: context "reading md5translate.trs").
Result<MinimapTranslation> minimap_translation_read(const GameData& data);

std::optional<std::string> minimap_translate_lookup(const MinimapTranslation& map, std::string_view path);

std::optional<std::string> minimap_tile_file(const MinimapTranslation& map, std::string_view folder,
                                             int32_t x, int32_t y);

}  // namespace korvath::formats

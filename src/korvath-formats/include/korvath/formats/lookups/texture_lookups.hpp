#pragma once
// Textures as mip chains, minimap tile names, world map overlays, transport keys, item texture
// component paths and customization ranges.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/formats/characters/char_create.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/world/minimap_translation.hpp"
#include "korvath/formats/world/transport_animation.hpp"
#include "korvath/formats/world/world_map_overlays.hpp"

namespace korvath::formats {

struct MipChain {
    std::vector<std::vector<uint8_t>> levels;  // level 0 first
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t format = 0;  // 0: RGBA8; else the block format the BLP decoder names
};

struct RgbaImage {
    std::vector<uint8_t> rgba;
    uint32_t width = 0;
    uint32_t height = 0;
};

// Errors "decoding BLP: {}", "BLP has no level 0".
Result<RgbaImage> blp_level0_rgba(std::span<const uint8_t> bytes);
Result<MipChain> blp_decode_mips_rgba(std::span<const uint8_t> bytes);
Result<MipChain> blp_decode_mips_native(std::span<const uint8_t> bytes);
// Errors "reading texture '{}'", "decoding texture '{}'" over the inner error.
Result<MipChain> texture_read_mips_rgba(const GameData& data, std::string_view path);
Result<MipChain> texture_read_mips_native(const GameData& data, std::string_view path);
MipChain mip_chain_to_rgba(MipChain chain);
std::pair<uint32_t, uint32_t> mip_level_size(const MipChain& chain, uint32_t level);

std::optional<std::string> minimap_translate_lookup(const MinimapTranslation& map, std::string_view path);
std::optional<std::string> minimap_tile_file(const MinimapTranslation& map, std::string_view folder,
                                             int32_t x, int32_t y);

std::span<const WorldMapOverlayRecord> world_map_overlays(const WorldMapOverlayCatalog& c, int32_t area_id);
const std::vector<TransportKey>* transport_animation_keys(const TransportPathCatalog& c, uint32_t id);

// (unisex path, gendered path) under "Item\TextureComponents\{region}\".
std::pair<std::string, std::string> item_texture_component_paths(std::string_view region,
                                                                 std::string_view base, bool female);
// "no ranges for race {} sex {}" when the pair has none.
Result<DialRanges> char_customization_ranges(const CharCreateCatalog& c, uint8_t race, uint8_t sex);

}  // namespace korvath::formats

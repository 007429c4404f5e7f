#pragma once
// Planning a character's baked skin: which texture pieces go where and in which order, from the
// appearance and the worn equipment, and drawing one piece onto the skin at every mip level.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/formats/characters/char_sections.hpp"
#include "korvath/formats/items/item_display.hpp"

namespace korvath::formats {

// What the skin planning reads of an item's display record: its eight region textures
// (ArmUpperTexture ... FootTexture, empty when none), GeosetGroup0..2 and Flags.
struct CharItemDisplay {
    std::array<std::string, 8> region_textures;
    std::array<uint32_t, 3> geoset_groups{};
    uint32_t flags = 0;
};

// Shirt, chest, waist, legs, feet, wrists, hands, tabard; none where nothing is worn.
enum CharItemSlot : uint8_t { kShirt, kChest, kWaist, kLegs, kFeet, kWrists, kHands, kTabard };
using CharItemSlots = std::array<std::optional<CharItemDisplay>, 8>;

// The slots from the item display records of the worn items (null: nothing worn).
CharItemSlots char_item_slots(const std::array<const ItemDisplayInfoRecord*, 8>& records);

struct GuildTabardDesign {
    uint32_t present = 0;  // 1 when a design is given
    // Emblem style, emblem colour, border style, border colour, background colour.
    std::array<uint32_t, 5> values{};
};

struct SkinRect {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const SkinRect&, const SkinRect&) = default;
};

// The eight body regions (arms upper/lower, hands, torso upper/lower, legs upper/lower, feet)
// and the two face areas, in pixels of the base skin's first level.
const std::array<SkinRect, 8>& char_region_rects();
const std::array<std::string_view, 8>& char_region_folders();
inline constexpr SkinRect kLowerFaceRect{0, 192, 128, 64};
inline constexpr SkinRect kUpperFaceRect{0, 160, 128, 32};

struct EquipmentPiece {
    enum class Kind : uint8_t { Item, Guild } kind = Kind::Item;
    uint8_t slot = 0;     // item pieces
    std::string texture;  // item pieces: the record's texture for the region
    uint8_t guild_part = 0;  // guild pieces: 0 background, 1 border, 2 emblem
    std::array<uint32_t, 5> design{};
    uint8_t region = 0;
    uint8_t layer = 0;
};

struct SkinLayer {
    std::vector<std::string> candidates;  // tried in order; the first that decodes is drawn
    SkinRect rect;
};

struct CharSkinLayers {
    std::string base;
    std::vector<SkinLayer> layers;  // in drawing order
};

std::optional<CharSkinLayers> char_skin_layers(const CharSectionTable& table, uint8_t race, uint8_t sex,
                                               uint8_t skin_color, uint8_t face, uint8_t facial_hair_style,
                                               uint8_t hair_style, uint8_t hair_color, const CharItemSlots& items,
                                               const GuildTabardDesign& design, bool force_emblem);

// Ordered by region, then by layer.
std::vector<EquipmentPiece> char_equipment_pieces(const CharItemSlots& items, const GuildTabardDesign& design,
                                                  bool force_emblem);

bool char_lower_arm_covered(const CharItemSlots& items);

std::vector<std::string> char_piece_textures(const EquipmentPiece& piece, uint8_t sex);

// No value has all 32 bits set.
bool guild_tabard_design_valid(const std::array<uint32_t, 5>& values);

// An image as mip levels of RGBA8 bytes, level 0 of `width` x `height`.
struct CharImage {
    std::vector<std::vector<uint8_t>> levels;
    uint32_t width = 0;
    uint32_t height = 0;
};

// Draws `source` over `dest` at `rect` on every level both have, alpha-blended, clipped to both.
void char_texture_blit(CharImage& dest, const CharImage& source, const SkinRect& rect);

}  // namespace korvath::formats

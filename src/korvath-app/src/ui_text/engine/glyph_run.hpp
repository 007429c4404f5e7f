#pragma once
// Shaped characters: the glyph pieces of one code point in one font at one pixel size.

#include <compare>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace korvath::app::ui_text::engine {

// A face's id in the shaping library's font database.
struct FaceId {
    uint32_t source = 0;
    uint32_t index = 0;
    auto operator<=>(const FaceId&) const = default;
};

// The shaping library's glyph cache key.
struct GlyphCacheKey {
    FaceId face;
    uint32_t size_bits = 0;
    uint32_t flags = 0;
    uint16_t glyph = 0;
    uint16_t weight = 0;
    uint8_t x_bin = 0;
    uint8_t y_bin = 0;
    bool operator==(const GlyphCacheKey&) const = default;
};

// One glyph of a shaped character, in whole device pixels.
struct GlyphPiece {
    float advance = 0;
    float ink_right = 0;
    float y_offset = 0;
    GlyphCacheKey raster_key;
    uint16_t glyph_id = 0;
};

struct GlyphRunKey {
    uint64_t font = 0;
    uint16_t pixel_size = 0;
    uint32_t code_point = 0;
    bool operator==(const GlyphRunKey&) const = default;
};

struct GlyphRunKeyHash {
    size_t operator()(const GlyphRunKey& k) const noexcept {
        const uint64_t mixed = (k.font * 0x9E3779B97F4A7C15ull) ^ (uint64_t{k.pixel_size} << 32) ^ k.code_point;
        return std::hash<uint64_t>{}(mixed * 0xBF58476D1CE4E5B9ull);
    }
};

// An empty run stands for a character that draws and measures as nothing.
using GlyphRunMap = std::unordered_map<GlyphRunKey, std::vector<GlyphPiece>, GlyphRunKeyHash>;

}  // namespace korvath::app::ui_text::engine

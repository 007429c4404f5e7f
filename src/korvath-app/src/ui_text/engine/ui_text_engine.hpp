#pragma once
// The text engine's state: loaded fonts, cached glyph runs and raster entries, and the glyph
// sheet. One instance, always used under its mutex.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui_text/engine/font_record.hpp"
#include "ui_text/engine/glyph_run.hpp"
#include "ui_text/engine/glyph_sheet.hpp"
#include "ui_text/engine/shaping_fonts.hpp"

namespace korvath::app::ui_text::engine {

struct GlyphRasterKey {
    FaceId face;
    uint16_t glyph = 0;
    uint16_t pixel_size = 0;
    uint8_t monochrome = 0;  // 1: the engine's own outline rasteriser
    uint8_t outline = 0;     // 0 none, 1 outline, 2 thick outline
    auto operator<=>(const GlyphRasterKey&) const = default;
};

// Where a glyph's image lies in the sheet; not placed when it has none (blank, failed or the
// sheet was full).
struct GlyphPlacement {
    bool placed = false;
    std::array<float, 4> rect{};  // normalised sheet rectangle
    float width = 0;              // texels
    float height = 0;
    float left = 0;  // device pixels from the pen position and baseline
    float top = 0;
};

// Where font files come from: the loose files and the patch chain of the game data, with the
// loose files' change marker.
struct FontFileSource {
    std::function<std::optional<std::vector<uint8_t>>(std::string_view path)> read;
    std::function<uint64_t()> loose_files_generation;
};

struct UiTextEngine {
    ShapingFonts shaping;
    std::vector<FontRecord> fonts;
    std::map<std::string, uint64_t> path_index;  // ASCII-lower-cased path -> font
    std::set<std::string> missing_paths;         // ASCII-lower-cased
    std::optional<FontFileSource> files;
    uint64_t loose_files_marker = 0;
    uint64_t default_font = 0;
    GlyphRunMap glyph_runs;
    std::map<GlyphRasterKey, GlyphPlacement> raster_cache;
    GlyphSheet sheet;
    std::set<uint32_t> reported_code_points;
    std::set<FaceId> reported_faces;
    uint64_t shaped_count = 0;
    uint64_t rasterised_count = 0;
    float ui_scale = 1.0f;  // device pixels per logical pixel
    bool sheet_full_reported = false;
    bool size_clamp_reported = false;
};

// The cached run of a character, or null when it was never shaped.
inline const std::vector<GlyphPiece>* glyph_run_cached(const UiTextEngine& engine, uint64_t font, uint16_t pixel_size,
                                                       uint32_t code_point) {
    auto it = engine.glyph_runs.find({font, pixel_size, code_point});
    return it == engine.glyph_runs.end() ? nullptr : &it->second;
}

}  // namespace korvath::app::ui_text::engine

#pragma once
// Bitmap text: a scaled glyph outline filled on whole pixels by the pixel-centre rule, with
// dropout control so that stems and serifs thinner than a pixel do not vanish.

#include <cstdint>
#include <optional>
#include <vector>

#include "ui_text/engine/sfnt_face.hpp"

namespace korvath::app::ui_text::mono {

struct MonoBitmap {
    std::vector<uint8_t> pixels;  // 1 covered, 0 empty; rows top to bottom
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t left = 0;  // x of the left column
    int32_t top = 0;   // y of the top edge, y up
};

// Points of working segments: pixels from the bitmap's bottom-left corner.
struct MonoPoint {
    double x = 0;
    double y = 0;
    bool operator==(const MonoPoint&) const = default;
};

// A line (no control) or a quadratic curve.
struct MonoSegment {
    MonoPoint start;
    std::optional<MonoPoint> control;
    MonoPoint end;
};

// A run of y-monotone segments of one contour in one direction.
struct MonoChain {
    std::vector<MonoSegment> segments;
    bool rising = false;
    int64_t first_row = 0;
    int64_t last_row = 0;
    size_t next = 0;  // the contour's following chain; the last links to the first
};

// Glyphs larger than this on a side are not drawn as bitmaps.
inline constexpr int64_t kMonoMaxSide = 1024;

std::vector<MonoChain> mono_build_edges(const std::vector<std::vector<MonoSegment>>& contours);
std::optional<MonoBitmap> mono_rasterize(const engine::GlyphOutline& outline, uint16_t pixel_size);

}  // namespace korvath::app::ui_text::mono

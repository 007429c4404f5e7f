#pragma once
// The text engine's own TrueType reader: the table directory, horizontal metrics, kerning
// pairs and glyph outlines scaled to a pixel size in 26.6 fixed point.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace korvath::app::ui_text::engine {

// (left glyph << 16 | right glyph) -> kerning value in font units.
using SfntKernPairs = std::unordered_map<uint32_t, int16_t>;

struct SfntFace {
    std::vector<uint8_t> bytes;
    SfntKernPairs kern_pairs;
    uint64_t hmtx_offset = 0;
    uint64_t loca_offset = 0;
    uint64_t glyf_offset = 0;
    uint16_t units_per_em = 0;
    uint16_t h_metric_count = 0;
    uint16_t glyph_count = 0;
    bool long_loca = false;
};

struct GlyphPoint {
    int64_t x = 0;
    int64_t y = 0;
    bool operator==(const GlyphPoint&) const = default;
};

// Points in 26.6 pixels, y up; one on-curve flag (1 or 0) per point; the index of each
// contour's last point.
struct GlyphOutline {
    std::vector<GlyphPoint> points;
    std::vector<uint8_t> on_curve;
    std::vector<uint64_t> contour_ends;
};

struct GlyphInkMetrics {
    bool ok = false;
    float advance = 0;
    float ink_right = 0;
};

struct SfntHMetrics {
    uint16_t advance = 0;
    int16_t lsb = 0;
};

// What one glyph load may still spend: nested composites can name the same glyphs over and
// over, so the points and component loads of one request are capped.
struct GlyphLoadBudget {
    uint32_t loads = 1u << 16;
    uint32_t points = 1u << 18;
};

// Coordinates are held within this bound: far beyond any real outline, small enough that a
// sum of a few of them never overflows.
inline constexpr int64_t kSfntCoordinateLimit = int64_t{1} << 48;

// Font units to 26.6 pixels at `ppem`, as a 16.16 factor; units per em must not be 0.
int64_t sfnt_scale(uint16_t ppem, uint16_t units_per_em);
// v times a 16.16 factor, on magnitudes, rounded half up.
int64_t sfnt_fixed_mul(int64_t v, int64_t factor);

// No face when the directory is cut, a required table is missing or out of the file, or the
// face has no units per em.
std::optional<SfntFace> sfnt_face_parse(std::vector<uint8_t> bytes);
std::optional<SfntKernPairs> sfnt_kern_table_parse(std::span<const uint8_t> file, uint64_t offset);
std::optional<SfntHMetrics> sfnt_hmetrics(const SfntFace& face, uint16_t glyph);
// Appends the glyph's scaled points to `out`; gives the glyph header's xMin.
std::optional<int16_t> sfnt_glyph_load(const SfntFace& face, uint16_t glyph, uint32_t depth, int64_t scale,
                                       GlyphOutline& out, GlyphLoadBudget& budget);
std::optional<GlyphOutline> sfnt_glyph_outline(const SfntFace& face, uint16_t glyph, uint16_t ppem);
GlyphInkMetrics sfnt_glyph_metrics(const SfntFace& face, uint16_t glyph, uint16_t ppem);
int16_t sfnt_kern_pair(const SfntKernPairs& pairs, uint16_t left, uint16_t right);

// Cumulative coordinates of one axis of a simple glyph, read from `pos` on.
std::optional<std::vector<int64_t>> sfnt_coordinates_decode(std::span<const uint8_t> flags,
                                                            std::span<const uint8_t> file, uint64_t& pos,
                                                            uint8_t short_bit, uint8_t same_bit);

}  // namespace korvath::app::ui_text::engine

#pragma once
// Tiny TrueType fonts for tests: a few glyphs drawn as plain contours or composites, with the
// tables a reader needs (head, hhea, maxp, hmtx, loca, glyf, cmap, name, post, OS/2 and an
// optional kern). Every value is big-endian as in a real font file.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvath::testing {

struct TtfPoint {
    int16_t x = 0;
    int16_t y = 0;
    bool on_curve = true;
};

// One component of a composite glyph. Arguments are offsets when `xy_values` is set, point
// numbers otherwise. A transform of 1 value is a uniform scale, 2 are x and y scales, 4 are
// the matrix (xscale, scale01, scale10, yscale); values are F2Dot14.
struct TtfComponent {
    uint16_t glyph = 0;
    int16_t arg1 = 0;
    int16_t arg2 = 0;
    bool xy_values = true;
    bool round_to_grid = false;
    bool words = false;  // arguments as 16-bit words even when they fit a byte
    std::vector<int16_t> transform;
};

struct TtfGlyph {
    std::vector<std::vector<TtfPoint>> contours;  // a simple glyph (empty and no components: no data)
    std::vector<TtfComponent> components;         // a composite glyph when not empty
    uint16_t advance = 0;
    std::optional<int16_t> lsb;    // default: the outline's xMin
    std::optional<int16_t> x_min;  // default: computed from the contours (0 for composites)
};

struct TtfKernSubtable {
    uint16_t coverage = 0x0001;  // horizontal, format 0
    std::vector<std::tuple<uint16_t, uint16_t, int16_t>> pairs;
};

struct TtfFont {
    uint16_t units_per_em = 2048;
    bool long_loca = false;
    std::optional<uint16_t> h_metrics;  // default: one long metric per glyph
    std::vector<TtfGlyph> glyphs;       // glyph 0 is .notdef
    std::map<uint32_t, uint16_t> cmap;  // code point -> glyph: format 4 (BMP), and format 12 (all)
                                        // when one lies above U+FFFF
    std::vector<TtfKernSubtable> kern;  // no kern table when empty
    std::string family = "Korvath Test";
    bool unicode_cmap = true;  // false: the cmap holds only a Macintosh Roman record
};

std::vector<uint8_t> ttf_build(const TtfFont& font);

// A small font: .notdef, a square "A" (advance 1229 at 2048 units), an empty space, a triangle
// "V" with a quadratic curve, "A" again as a composite "a", and a kern pair (A, V) of -100.
TtfFont ttf_sample_font();

// Glyph ids of the sample font.
inline constexpr uint16_t kTtfSampleNotdef = 0;
inline constexpr uint16_t kTtfSampleSquare = 1;
inline constexpr uint16_t kTtfSampleSpace = 2;
inline constexpr uint16_t kTtfSampleTriangle = 3;
inline constexpr uint16_t kTtfSampleComposite = 4;

}  // namespace korvath::testing

#pragma once
// The text engine's shaping facility: a small database of registered font files (FreeType
// faces), one-character shaping with HarfBuzz, and anti-aliased coverage images.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui_text/engine/glyph_run.hpp"

namespace korvath::app::ui_text::engine {

struct RegisteredFace {
    std::string family;
    FaceId face_id;
    uint16_t weight = 400;
    uint8_t style = 0;    // 0 normal, 1 italic, 2 oblique
    uint8_t stretch = 5;  // 1 ultra-condensed .. 9 ultra-expanded
};

struct ShapedGlyph {
    FaceId face;
    uint16_t glyph = 0;
    float width = 0;  // whole device pixels
    float y = 0;
};

struct CoverageImage {
    std::vector<uint8_t> coverage;  // one byte per texel, rows top to bottom
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t left = 0;
    int32_t top = 0;
};

class ShapingFonts {
public:
    ShapingFonts();
    ~ShapingFonts();
    ShapingFonts(const ShapingFonts&) = delete;
    ShapingFonts& operator=(const ShapingFonts&) = delete;

    // Every face of the file is registered; the first one is reported.
    std::expected<RegisteredFace, std::string> register_font(std::vector<uint8_t> bytes);
    // The file bytes behind a face, or null for an unknown id.
    const std::vector<uint8_t>* face_bytes(FaceId face) const;
    std::optional<std::string> family_of(FaceId face) const;
    // The glyphs of one character in one face at one pixel size.
    std::vector<ShapedGlyph> shape(FaceId face, uint16_t pixel_size, uint32_t code_point);
    std::optional<CoverageImage> coverage(FaceId face, uint16_t pixel_size, uint16_t glyph);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Answers 1 when the face maps the code point to a glyph in 1..=65535 through the character
// map subtable, 0 when it does not, 2 when the face is unknown.
int face_has_glyph(const ShapingFonts& fonts, FaceId face, uint16_t subtable, uint32_t code_point);

}  // namespace korvath::app::ui_text::engine

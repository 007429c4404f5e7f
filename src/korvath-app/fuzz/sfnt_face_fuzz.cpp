// Any bytes as a font file: no face, or a face whose glyphs load, draw as bitmaps, measure and
// kern, and whose character map answers, without reading outside the file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ui_text/engine/face_cmap.hpp"
#include "ui_text/engine/sfnt_face.hpp"
#include "ui_text/mono/mono_rasterize.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace korvath::app::ui_text::engine;
    const std::span<const uint8_t> bytes(data, size);
    const auto cmap = face_unicode_cmap(bytes);
    for (uint32_t cp : {0x41u, 0x3042u, 0x1F600u}) (void)face_cmap_glyph(bytes, cmap.subtable, cp);
    auto face = sfnt_face_parse(std::vector<uint8_t>(data, data + size));
    if (!face) return 0;
    const uint32_t glyphs = face->glyph_count < 16 ? face->glyph_count + 1u : 16u;
    for (uint32_t g = 0; g < glyphs; ++g) {
        if (auto outline = sfnt_glyph_outline(*face, static_cast<uint16_t>(g), 12))
            (void)korvath::app::ui_text::mono::mono_rasterize(*outline, 12);
        (void)sfnt_glyph_metrics(*face, static_cast<uint16_t>(g), 256);
        (void)sfnt_kern_pair(face->kern_pairs, static_cast<uint16_t>(g), 1);
    }
    return 0;
}

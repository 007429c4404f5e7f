#include "ui_text/engine/glyph_runs.hpp"

#include <bit>

#include "korvath/core/log.hpp"
#include "ui_text/layout/utf8_chars.hpp"
#include "ui_text/mono/mono_rasterize.hpp"

namespace korvath::app::ui_text::engine {
namespace {

spdlog::logger& text_log() { return log::logger("korvath_app::ui_text::engine"); }

std::string character(uint32_t code_point) {
    std::string s;
    layout::utf8_append(s, code_point);
    return s;
}

float blank_width(uint16_t pixel_size) { return static_cast<float>((pixel_size + 3) / 4); }

}  // namespace

void glyph_placement_record(UiTextEngine& engine, const GlyphRasterKey& key, const GlyphSheetPlacement& packed,
                            float width, float height, float left, float top) {
    if (packed.placed) {
        engine.raster_cache[key] = {true, packed.rect, width, height, left, top};
        return;
    }
    engine.raster_cache[key] = {};
    if (engine.sheet_full_reported) return;
    engine.sheet_full_reported = true;
    const GlyphSheet& s = engine.sheet;
    const uint64_t used = uint64_t{s.shelf_top} * kGlyphSheetSize + uint64_t{s.x_cursor} * s.shelf_height;
    text_log().warn("ui_text: glyph sheet full ({}/{} texels, {} cells) — resetting at the frame boundary", used,
                    uint64_t{kGlyphSheetSize} * kGlyphSheetSize, engine.raster_cache.size());
}

void glyph_rasterise(UiTextEngine& engine, FaceId requested_face, uint16_t pixel_size, GlyphMode mode, uint8_t outline,
                     const GlyphPiece& piece) {
    const GlyphRasterKey key{requested_face, piece.glyph_id, pixel_size,
                             static_cast<uint8_t>(mode == GlyphMode::Monochrome ? 1 : 0), outline};
    if (engine.raster_cache.contains(key)) return;
    if (mode == GlyphMode::Monochrome) {
        for (const auto& record : engine.fonts) {
            if (record.face_id != piece.raster_key.face || !record.own_face) continue;
            auto shape = sfnt_glyph_outline(*record.own_face, piece.glyph_id, pixel_size);
            auto bitmap = shape ? mono::mono_rasterize(*shape, pixel_size) : std::nullopt;
            if (!bitmap) {
                engine.raster_cache[key] = {};
                return;
            }
            ++engine.rasterised_count;
            std::vector<uint8_t> coverage(bitmap->pixels.size());
            for (size_t i = 0; i < coverage.size(); ++i) coverage[i] = bitmap->pixels[i] ? 255 : 0;
            const auto packed =
                glyph_sheet_pack(engine.sheet, bitmap->width, bitmap->height, {GlyphBitmapKind::Coverage, coverage});
            glyph_placement_record(engine, key, packed, static_cast<float>(bitmap->width),
                                   static_cast<float>(bitmap->height), static_cast<float>(bitmap->left),
                                   static_cast<float>(bitmap->top));
            return;
        }
    }
    auto image = engine.shaping.coverage(piece.raster_key.face, pixel_size, piece.glyph_id);
    if (!image || image->width == 0 || image->height == 0) {
        engine.raster_cache[key] = {};
        return;
    }
    ++engine.rasterised_count;
    const auto packed =
        glyph_sheet_pack(engine.sheet, image->width, image->height, {GlyphBitmapKind::Coverage, image->coverage});
    glyph_placement_record(engine, key, packed, static_cast<float>(image->width), static_cast<float>(image->height),
                           static_cast<float>(image->left), static_cast<float>(image->top));
}

void glyph_run(UiTextEngine& engine, uint64_t font, uint16_t pixel_size, GlyphMode mode, uint8_t outline,
               uint32_t code_point) {
    const GlyphRunKey run_key{font, pixel_size, code_point};
    auto rasterise_all = [&](const std::vector<GlyphPiece>& pieces) {
        if (mode == GlyphMode::MeasureOnly || font >= engine.fonts.size()) return;
        const FaceId face = engine.fonts[font].face_id;
        for (const auto& piece : pieces) glyph_rasterise(engine, face, pixel_size, mode, outline, piece);
    };
    if (auto it = engine.glyph_runs.find(run_key); it != engine.glyph_runs.end()) {
        const std::vector<GlyphPiece> pieces = it->second;
        rasterise_all(pieces);
        return;
    }
    if (code_point < 32 || (code_point >= 127 && code_point <= 159)) {
        engine.glyph_runs[run_key] = {};
        return;
    }
    if (font >= engine.fonts.size()) return;
    const FontRecord& record = engine.fonts[font];
    if (face_has_glyph(engine.shaping, record.face_id, record.cmap_subtable, code_point) != 1) {
        if (engine.reported_code_points.insert(code_point).second)
            text_log().info("ui_text: {} has no glyph for {}; it draws nothing", record.path, character(code_point));
        engine.glyph_runs[run_key] = {};
        return;
    }
    const auto shaped = engine.shaping.shape(record.face_id, pixel_size, code_point);
    if (!shaped.empty() && shaped.front().face != record.face_id &&
        engine.reported_faces.insert(shaped.front().face).second) {
        const FaceId used = shaped.front().face;
        text_log().warn(
            "ui_text: '{}' loaded as family {} (weight {}, style {}) but {} shaped in {} instead — text in this face "
            "draws and measures in the wrong one",
            record.path, record.family, record.weight, record.style, character(code_point),
            engine.shaping.family_of(used).value_or(std::to_string(used.source) + "." + std::to_string(used.index)));
    }
    if (shaped.empty()) {
        if (engine.reported_code_points.insert(code_point).second)
            text_log().warn("ui_text: no glyph for {} in any registered face", character(code_point));
        engine.glyph_runs[run_key] = {};
        return;
    }
    ++engine.shaped_count;
    std::vector<GlyphPiece> pieces;
    for (const auto& g : shaped) {
        GlyphPiece piece{g.width, blank_width(pixel_size), g.y, {}, g.glyph};
        piece.raster_key = {g.face, std::bit_cast<uint32_t>(static_cast<float>(pixel_size)), 0, g.glyph,
                            record.weight, 0, 0};
        if (record.own_face && g.face == record.face_id) {
            const auto m = sfnt_glyph_metrics(*record.own_face, g.glyph, pixel_size);
            if (m.ok) {
                piece.advance = m.advance;
                piece.ink_right = m.ink_right;
            }
        }
        pieces.push_back(piece);
    }
    rasterise_all(pieces);
    engine.glyph_runs[run_key] = std::move(pieces);
}

}  // namespace korvath::app::ui_text::engine

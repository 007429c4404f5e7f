#include "ui_text/layout/line_pen.hpp"

#include <cmath>

namespace korvath::app::ui_text::layout {

LinePen::LinePen(const engine::UiTextEngine& engine, const LayoutParams& params)
    : engine_(engine), params_(params), font_(params.font < engine.fonts.size() ? &engine.fonts[params.font] : nullptr) {}

const std::vector<engine::GlyphPiece>* LinePen::run(uint32_t code_point) const {
    auto* pieces = engine::glyph_run_cached(engine_, params_.font, params_.pixel_size, code_point);
    return pieces && !pieces->empty() ? pieces : nullptr;
}

float LinePen::step(const engine::GlyphPiece& previous, const engine::GlyphPiece* current) const {
    float s = previous.advance + params_.glyph_gap;
    if (!current || !font_ || !font_->own_face) return s;
    const engine::FaceId face = previous.raster_key.face;
    if (face != font_->face_id || current->raster_key.face != face) return s;
    const int16_t k = engine::sfnt_kern_pair(font_->own_face->kern_pairs, previous.glyph_id, current->glyph_id);
    if (k == 0) return s;
    const double kerned = static_cast<double>(s) + static_cast<double>(k) * params_.pixel_size / font_->own_face->units_per_em;
    return std::ceil(static_cast<float>(kerned));
}

bool LinePen::feed(uint32_t code_point) {
    const auto* pieces = run(code_point);
    if (!pieces) {
        if (previous_) glyphless_after_ = true;
        return false;
    }
    for (const auto& piece : *pieces) {
        if (previous_) x_ += step(*previous_, &piece);
        previous_ = &piece;
    }
    glyphless_after_ = false;
    return true;
}

float LinePen::right_edge(int32_t next) const {
    if (!previous_) return 0;
    const float ink = previous_->ink_right + params_.outline_extra;
    float tail;
    if (glyphless_after_) {
        tail = previous_->advance + params_.glyph_gap;
    } else if (next >= 0) {
        const auto* following = run(static_cast<uint32_t>(next));
        tail = step(*previous_, following ? &following->front() : nullptr);
    } else {
        return x_ + ink;
    }
    return x_ + (tail == 0 ? ink : tail);
}

void LinePen::reset() {
    x_ = 0;
    previous_ = nullptr;
    glyphless_after_ = false;
}

}  // namespace korvath::app::ui_text::layout

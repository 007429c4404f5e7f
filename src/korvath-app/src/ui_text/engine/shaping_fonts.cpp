#include "ui_text/engine/shaping_fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>
#include <fmt/format.h>

#include "ui_text/engine/face_cmap.hpp"

namespace korvath::app::ui_text::engine {
namespace {

uint8_t stretch_of(FT_Face ft) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    return os2 && os2->usWidthClass >= 1 && os2->usWidthClass <= 9 ? static_cast<uint8_t>(os2->usWidthClass) : 5;
}

uint16_t weight_of(FT_Face ft) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    return os2 && os2->usWeightClass ? os2->usWeightClass : ((ft->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400);
}

}  // namespace

struct ShapingFonts::Impl {
    struct Face {
        FT_Face ft = nullptr;
        hb_font_t* hb = nullptr;
        uint16_t size = 0;
    };
    struct Source {
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        std::vector<Face> faces;
    };

    FT_Library library = nullptr;
    std::vector<Source> sources;

    Face* find(FaceId id) {
        if (id.source >= sources.size() || id.index >= sources[id.source].faces.size()) return nullptr;
        return &sources[id.source].faces[id.index];
    }
    Face* sized(FaceId id, uint16_t pixel_size) {
        Face* face = find(id);
        if (!face) return nullptr;
        if (face->size != pixel_size) {
            if (FT_Set_Pixel_Sizes(face->ft, 0, pixel_size) != 0) return nullptr;
            hb_ft_font_changed(face->hb);
            face->size = pixel_size;
        }
        return face;
    }
};

ShapingFonts::ShapingFonts() : impl_(std::make_unique<Impl>()) { FT_Init_FreeType(&impl_->library); }

ShapingFonts::~ShapingFonts() {
    for (auto& source : impl_->sources) {
        for (auto& face : source.faces) {
            hb_font_destroy(face.hb);
            FT_Done_Face(face.ft);
        }
    }
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

std::expected<RegisteredFace, std::string> ShapingFonts::register_font(std::vector<uint8_t> bytes) {
    const std::string no_faces = "font source produced no faces (not a valid TTF?)";
    if (!impl_->library || bytes.empty()) return std::unexpected(no_faces);
    Impl::Source source{std::make_shared<const std::vector<uint8_t>>(std::move(bytes)), {}};
    const auto* data = source.bytes->data();
    const auto size = static_cast<FT_Long>(source.bytes->size());
    FT_Face first = nullptr;
    if (FT_New_Memory_Face(impl_->library, data, size, 0, &first) != 0) return std::unexpected(no_faces);
    const FT_Long count = first->num_faces;
    source.faces.push_back({first, nullptr, 0});
    for (FT_Long i = 1; i < count && i < 256; ++i) {
        FT_Face ft = nullptr;
        if (FT_New_Memory_Face(impl_->library, data, size, i, &ft) == 0) source.faces.push_back({ft, nullptr, 0});
    }
    for (auto& face : source.faces) {
        face.hb = hb_ft_font_create_referenced(face.ft);
        hb_ft_font_set_load_flags(face.hb, FT_LOAD_NO_HINTING);
    }
    const FaceId id{static_cast<uint32_t>(impl_->sources.size()), 0};
    RegisteredFace out{first->family_name ? first->family_name : "", id, weight_of(first),
                       static_cast<uint8_t>((first->style_flags & FT_STYLE_FLAG_ITALIC) ? 1 : 0), stretch_of(first)};
    impl_->sources.push_back(std::move(source));
    if (out.family.empty()) return std::unexpected(fmt::format("face {}.{} carries no family name", id.source, id.index));
    return out;
}

const std::vector<uint8_t>* ShapingFonts::face_bytes(FaceId face) const {
    if (!impl_->find(face)) return nullptr;
    return impl_->sources[face.source].bytes.get();
}

std::optional<std::string> ShapingFonts::family_of(FaceId face) const {
    auto* f = impl_->find(face);
    if (!f || !f->ft->family_name) return std::nullopt;
    return std::string(f->ft->family_name);
}

std::vector<ShapedGlyph> ShapingFonts::shape(FaceId face, uint16_t pixel_size, uint32_t code_point) {
    Impl::Face* f = impl_->sized(face, pixel_size);
    if (!f) return {};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, &code_point, 1, 0, 1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(f->hb, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> out;
    for (unsigned i = 0; i < count; ++i) {
        out.push_back({face, static_cast<uint16_t>(info[i].codepoint), std::floor(static_cast<float>(pos[i].x_advance) / 64.0f),
                       static_cast<float>(pos[i].y_offset) / 64.0f});
    }
    hb_buffer_destroy(buffer);
    return out;
}

std::optional<CoverageImage> ShapingFonts::coverage(FaceId face, uint16_t pixel_size, uint16_t glyph) {
    Impl::Face* f = impl_->sized(face, pixel_size);
    if (!f || FT_Load_Glyph(f->ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(f->ft->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return std::nullopt;
    const FT_Bitmap& bm = f->ft->glyph->bitmap;
    CoverageImage image{{}, bm.width, bm.rows, f->ft->glyph->bitmap_left, f->ft->glyph->bitmap_top};
    image.coverage.resize(size_t{bm.width} * bm.rows);
    for (unsigned r = 0; r < bm.rows; ++r) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
        std::copy(row, row + bm.width, image.coverage.begin() + static_cast<ptrdiff_t>(r * bm.width));
    }
    return image;
}

int face_has_glyph(const ShapingFonts& fonts, FaceId face, uint16_t subtable, uint32_t code_point) {
    const auto* bytes = fonts.face_bytes(face);
    if (!bytes) return 2;
    return face_cmap_glyph(*bytes, subtable, code_point) != 0 ? 1 : 0;
}

}  // namespace korvath::app::ui_text::engine

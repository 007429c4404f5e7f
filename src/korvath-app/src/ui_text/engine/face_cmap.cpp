#include "ui_text/engine/face_cmap.hpp"

#include <optional>

#include "ui_text/engine/sfnt_bytes.hpp"
#include "ui_text/engine/sfnt_directory.hpp"

namespace korvath::app::ui_text::engine {
namespace {

std::optional<uint64_t> first_face_cmap(std::span<const uint8_t> font) { return sfnt_table_offset(font, "cmap"); }

uint16_t format4(std::span<const uint8_t> f, uint64_t at, uint32_t cp) {
    if (cp > 0xFFFF) return 0;
    auto seg_x2 = sfnt_u16(f, at + 6);
    if (!seg_x2) return 0;
    const uint64_t segs = *seg_x2 / 2;
    const uint64_t ends = at + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs,
                   ranges = deltas + 2 * segs;
    for (uint64_t i = 0; i < segs; ++i) {
        auto end = sfnt_u16(f, ends + 2 * i);
        if (!end) return 0;
        if (*end < cp) continue;
        auto start = sfnt_u16(f, starts + 2 * i);
        auto delta = sfnt_u16(f, deltas + 2 * i);
        auto range = sfnt_u16(f, ranges + 2 * i);
        if (!start || !delta || !range || cp < *start) return 0;
        if (*range == 0) return static_cast<uint16_t>(cp + *delta);
        auto g = sfnt_u16(f, ranges + 2 * i + *range + 2 * uint64_t{cp - *start});
        if (!g || *g == 0) return 0;
        return static_cast<uint16_t>(*g + *delta);
    }
    return 0;
}

uint16_t groups(std::span<const uint8_t> f, uint64_t at, uint32_t cp, bool constant) {
    auto count = sfnt_u32(f, at + 12);
    if (!count) return 0;
    for (uint64_t i = 0; i < *count; ++i) {
        const uint64_t g = at + 16 + 12 * i;
        auto start = sfnt_u32(f, g);
        auto end = sfnt_u32(f, g + 4);
        auto glyph = sfnt_u32(f, g + 8);
        if (!start || !end || !glyph) return 0;
        if (cp < *start || cp > *end) continue;
        const uint64_t id = constant ? *glyph : uint64_t{*glyph} + (cp - *start);
        return id <= 0xFFFF ? static_cast<uint16_t>(id) : 0;
    }
    return 0;
}

}  // namespace

UnicodeCmap face_unicode_cmap(std::span<const uint8_t> font) {
    auto cmap = first_face_cmap(font);
    if (!cmap) return {};
    auto records = sfnt_u16(font, *cmap + 2);
    if (!records) return {};
    for (uint32_t i = 0; i < *records; ++i) {
        auto platform = sfnt_u16(font, *cmap + 4 + 8 * uint64_t{i});
        auto encoding = sfnt_u16(font, *cmap + 6 + 8 * uint64_t{i});
        if (!platform || !encoding) return {};
        if (*platform == 0 || *platform == 2 || (*platform == 3 && *encoding == 1))
            return {true, static_cast<uint16_t>(i)};
    }
    return {};
}

uint16_t face_cmap_glyph(std::span<const uint8_t> font, uint16_t subtable, uint32_t cp) {
    auto cmap = first_face_cmap(font);
    if (!cmap) return 0;
    auto records = sfnt_u16(font, *cmap + 2);
    if (!records || subtable >= *records) return 0;
    auto offset = sfnt_u32(font, *cmap + 8 + 8 * uint64_t{subtable});
    if (!offset) return 0;
    const uint64_t at = *cmap + *offset;
    auto format = sfnt_u16(font, at);
    if (!format) return 0;
    switch (*format) {
        case 0: {
            if (cp > 0xFF) return 0;
            return sfnt_u8(font, at + 6 + cp).value_or(0);
        }
        case 4:
            return format4(font, at, cp);
        case 6: {
            auto first = sfnt_u16(font, at + 6);
            auto count = sfnt_u16(font, at + 8);
            if (!first || !count || cp < *first || cp - *first >= *count) return 0;
            return sfnt_u16(font, at + 10 + 2 * uint64_t{cp - *first}).value_or(0);
        }
        case 10: {
            auto first = sfnt_u32(font, at + 12);
            auto count = sfnt_u32(font, at + 16);
            if (!first || !count || cp < *first || cp - *first >= *count) return 0;
            return sfnt_u16(font, at + 20 + 2 * uint64_t{cp - *first}).value_or(0);
        }
        case 12:
        case 13:
            return groups(font, at, cp, *format == 13);
        default:
            return 0;
    }
}

}  // namespace korvath::app::ui_text::engine

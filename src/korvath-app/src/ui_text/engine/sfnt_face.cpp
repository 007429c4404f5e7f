#include <array>
#include <map>

#include "ui_text/engine/sfnt_bytes.hpp"
#include "ui_text/engine/sfnt_face.hpp"

namespace korvath::app::ui_text::engine {
namespace {

struct TableSpot {
    uint64_t offset = 0;
    uint64_t length = 0;
};

using Tag = std::array<uint8_t, 4>;

constexpr Tag tag_of(const char (&s)[5]) {
    return {static_cast<uint8_t>(s[0]), static_cast<uint8_t>(s[1]), static_cast<uint8_t>(s[2]),
            static_cast<uint8_t>(s[3])};
}

}  // namespace

int64_t sfnt_scale(uint16_t ppem, uint16_t units_per_em) {
    const uint64_t upem = units_per_em;
    return static_cast<int64_t>(((uint64_t{ppem} << 22) + upem / 2) / upem);
}

int64_t sfnt_fixed_mul(int64_t v, int64_t factor) {
    const auto mag = [](int64_t x) { return x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x); };
    const unsigned __int128 product = static_cast<unsigned __int128>(mag(v)) * mag(factor);
    const unsigned __int128 rounded = (product + 32768) >> 16;
    const int64_t r = rounded > static_cast<unsigned __int128>(kSfntCoordinateLimit) ? kSfntCoordinateLimit
                                                                                   : static_cast<int64_t>(rounded);
    return (v < 0) != (factor < 0) ? -r : r;
}

std::optional<SfntKernPairs> sfnt_kern_table_parse(std::span<const uint8_t> file, uint64_t offset) {
    auto version = sfnt_u16(file, offset);
    auto tables = sfnt_u16(file, offset + 2);
    if (!version || !tables) return std::nullopt;
    uint64_t at = offset + 4;
    for (uint32_t i = 0; i < *tables; ++i) {
        auto length = sfnt_u16(file, at + 2);
        auto coverage = sfnt_u16(file, at + 4);
        if (!length || !coverage) return std::nullopt;
        if (*coverage != 0x0001) {
            at += *length;
            continue;
        }
        auto pairs = sfnt_u16(file, at + 6);
        if (!pairs) return std::nullopt;
        SfntKernPairs out;
        for (uint32_t p = 0; p < *pairs; ++p) {
            const uint64_t row = at + 14 + 6 * uint64_t{p};
            auto left = sfnt_u16(file, row);
            auto right = sfnt_u16(file, row + 2);
            auto value = sfnt_i16(file, row + 4);
            if (!left || !right || !value) return std::nullopt;
            if (*value < 0) out[(uint32_t{*left} << 16) | *right] = *value;
        }
        return out;
    }
    return std::nullopt;
}

std::optional<SfntFace> sfnt_face_parse(std::vector<uint8_t> bytes) {
    const std::span<const uint8_t> file(bytes);
    auto table_count = sfnt_u16(file, 4);
    if (!table_count || *table_count == 0) return std::nullopt;
    std::map<Tag, TableSpot> tables;
    for (uint32_t i = 0; i < *table_count; ++i) {
        const uint64_t rec = 12 + 16 * uint64_t{i};
        if (!sfnt_fits(file, rec, 16)) return std::nullopt;
        const Tag tag{file[rec], file[rec + 1], file[rec + 2], file[rec + 3]};
        tables[tag] = {*sfnt_u32(file, rec + 8), *sfnt_u32(file, rec + 12)};
    }
    auto find = [&](const char (&name)[5]) -> std::optional<TableSpot> {
        auto it = tables.find(tag_of(name));
        if (it == tables.end()) return std::nullopt;
        return it->second;
    };
    auto head = find("head");
    if (!head) return std::nullopt;
    auto maxp = find("maxp");
    if (!maxp) return std::nullopt;
    auto hhea = find("hhea");
    if (!hhea) return std::nullopt;

    SfntFace face;
    if (auto kern = find("kern")) {
        if (auto pairs = sfnt_kern_table_parse(file, kern->offset)) face.kern_pairs = std::move(*pairs);
    }
    if (!sfnt_fits(file, head->offset, 52) || !sfnt_fits(file, maxp->offset, 6) || !sfnt_fits(file, hhea->offset, 36))
        return std::nullopt;
    face.units_per_em = *sfnt_u16(file, head->offset + 18);
    face.long_loca = *sfnt_i16(file, head->offset + 50) != 0;
    face.glyph_count = *sfnt_u16(file, maxp->offset + 4);
    face.h_metric_count = *sfnt_u16(file, hhea->offset + 34);
    // A face without units per em cannot be scaled.
    if (face.units_per_em == 0) return std::nullopt;
    auto hmtx = find("hmtx");
    auto loca = find("loca");
    auto glyf = find("glyf");
    if (!hmtx || !loca || !glyf) return std::nullopt;
    face.hmtx_offset = hmtx->offset;
    face.loca_offset = loca->offset;
    face.glyf_offset = glyf->offset;
    face.bytes = std::move(bytes);
    return face;
}

std::optional<SfntHMetrics> sfnt_hmetrics(const SfntFace& face, uint16_t glyph) {
    const std::span<const uint8_t> file(face.bytes);
    const uint64_t n = face.h_metric_count;
    if (glyph < n) {
        auto advance = sfnt_u16(file, face.hmtx_offset + 4 * uint64_t{glyph});
        auto lsb = sfnt_i16(file, face.hmtx_offset + 4 * uint64_t{glyph} + 2);
        if (!advance || !lsb) return std::nullopt;
        return SfntHMetrics{*advance, *lsb};
    }
    if (n == 0) return std::nullopt;
    auto advance = sfnt_u16(file, face.hmtx_offset + 4 * (n - 1));
    auto lsb = sfnt_i16(file, face.hmtx_offset + 4 * n + 2 * (glyph - n));
    if (!advance || !lsb) return std::nullopt;
    return SfntHMetrics{*advance, *lsb};
}

int16_t sfnt_kern_pair(const SfntKernPairs& pairs, uint16_t left, uint16_t right) {
    if (pairs.empty()) return 0;
    auto it = pairs.find((uint32_t{left} << 16) | right);
    return it == pairs.end() ? 0 : it->second;
}

}  // namespace korvath::app::ui_text::engine

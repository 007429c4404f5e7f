#include <algorithm>

#include "ui_text/engine/sfnt_bytes.hpp"
#include "ui_text/engine/sfnt_face.hpp"

namespace korvath::app::ui_text::engine {
namespace {

constexpr uint32_t kMaxCompositeDepth = 8;

enum ComponentFlag : uint16_t {
    kArgsAreWords = 0x0001,
    kArgsAreXy = 0x0002,
    kRoundXyToGrid = 0x0004,
    kHaveScale = 0x0008,
    kMoreComponents = 0x0020,
    kHaveXyScale = 0x0040,
    kHaveTwoByTwo = 0x0080,
};

int64_t clamp_coordinate(int64_t v) { return std::clamp(v, -kSfntCoordinateLimit, kSfntCoordinateLimit); }

struct GlyphRange {
    uint64_t start = 0;
    uint64_t next = 0;
};

std::optional<GlyphRange> glyph_range(const SfntFace& face, std::span<const uint8_t> file, uint16_t glyph) {
    if (face.long_loca) {
        auto a = sfnt_u32(file, face.loca_offset + 4 * uint64_t{glyph});
        auto b = sfnt_u32(file, face.loca_offset + 4 * uint64_t{glyph} + 4);
        if (!a || !b) return std::nullopt;
        return GlyphRange{*a, *b};
    }
    auto a = sfnt_u16(file, face.loca_offset + 2 * uint64_t{glyph});
    auto b = sfnt_u16(file, face.loca_offset + 2 * uint64_t{glyph} + 2);
    if (!a || !b) return std::nullopt;
    return GlyphRange{uint64_t{*a} * 2, uint64_t{*b} * 2};
}

bool load_simple(std::span<const uint8_t> file, uint64_t at, int16_t contours, int64_t scale, GlyphOutline& out,
                 GlyphLoadBudget& budget) {
    std::vector<uint64_t> ends;
    ends.reserve(static_cast<size_t>(contours));
    for (int i = 0; i < contours; ++i) {
        auto end = sfnt_u16(file, at + 2 * uint64_t(i));
        // Contours must follow one another; an end before the previous one names no points.
        if (!end || (!ends.empty() && *end < ends.back())) return false;
        ends.push_back(*end);
    }
    at += 2 * uint64_t(contours);
    const uint64_t count = ends.back() + 1;
    if (count > budget.points) return false;
    budget.points -= static_cast<uint32_t>(count);
    auto instructions = sfnt_u16(file, at);
    if (!instructions) return false;
    at += 2 + uint64_t{*instructions};

    std::vector<uint8_t> flags;
    flags.reserve(count);
    while (flags.size() < count) {
        auto flag = sfnt_u8(file, at++);
        if (!flag) return false;
        flags.push_back(*flag);
        if (*flag & 0x08) {
            auto repeat = sfnt_u8(file, at++);
            if (!repeat) return false;
            flags.insert(flags.end(), std::min<uint64_t>(*repeat, count - flags.size()), *flag);
        }
    }
    auto xs = sfnt_coordinates_decode(flags, file, at, 0x02, 0x10);
    if (!xs) return false;
    auto ys = sfnt_coordinates_decode(flags, file, at, 0x04, 0x20);
    if (!ys) return false;

    const uint64_t base = out.points.size();
    for (uint64_t i = 0; i < count; ++i) {
        out.points.push_back({sfnt_fixed_mul((*xs)[i], scale), sfnt_fixed_mul((*ys)[i], scale)});
        out.on_curve.push_back(flags[i] & 1);
    }
    for (uint64_t end : ends) out.contour_ends.push_back(end + base);
    return true;
}

int64_t round_to_pixel(int64_t v) { return static_cast<int64_t>(static_cast<uint64_t>(v + 32) & ~uint64_t{63}); }

bool load_composite(const SfntFace& face, std::span<const uint8_t> file, uint64_t at, uint32_t depth, int64_t scale,
                    GlyphOutline& out, GlyphLoadBudget& budget) {
    if (depth > kMaxCompositeDepth) return false;
    for (;;) {
        auto flags = sfnt_u16(file, at);
        auto index = sfnt_u16(file, at + 2);
        if (!flags || !index) return false;
        at += 4;
        int64_t arg1 = 0, arg2 = 0;
        if (*flags & kArgsAreWords) {
            auto a = sfnt_i16(file, at);
            auto b = sfnt_i16(file, at + 2);
            if (!a || !b) return false;
            arg1 = *a;
            arg2 = *b;
            at += 4;
        } else {
            auto a = sfnt_u8(file, at);
            auto b = sfnt_u8(file, at + 1);
            if (!a || !b) return false;
            arg1 = static_cast<int8_t>(*a);
            arg2 = static_cast<int8_t>(*b);
            at += 2;
        }
        // F2Dot14 values times 4 are 16.16 factors: xscale, scale01, scale10, yscale.
        auto f2dot14 = [&](uint64_t pos) -> std::optional<int64_t> {
            auto v = sfnt_i16(file, pos);
            if (!v) return std::nullopt;
            return int64_t{*v} * 4;
        };
        bool transformed = true;
        int64_t xx = 0, m01 = 0, m10 = 0, yy = 0;
        if (*flags & kHaveScale) {
            auto s = f2dot14(at);
            if (!s) return false;
            xx = yy = *s;
            at += 2;
        } else if (*flags & kHaveXyScale) {
            auto sx = f2dot14(at);
            auto sy = f2dot14(at + 2);
            if (!sx || !sy) return false;
            xx = *sx;
            yy = *sy;
            at += 4;
        } else if (*flags & kHaveTwoByTwo) {
            auto a = f2dot14(at);
            auto b = f2dot14(at + 2);
            auto c = f2dot14(at + 4);
            auto d = f2dot14(at + 6);
            if (!a || !b || !c || !d) return false;
            xx = *a;
            m01 = *b;
            m10 = *c;
            yy = *d;
            at += 8;
        } else {
            transformed = false;
        }
        int64_t dx = 0, dy = 0;
        if (*flags & kArgsAreXy) {
            dx = sfnt_fixed_mul(arg1, scale);
            dy = sfnt_fixed_mul(arg2, scale);
            if (*flags & kRoundXyToGrid) {
                dx = round_to_pixel(dx);
                dy = round_to_pixel(dy);
            }
        }
        GlyphOutline part;
        if (!sfnt_glyph_load(face, *index, depth + 1, scale, part, budget)) return false;
        const uint64_t base = out.points.size();
        for (const auto& p : part.points) {
            if (transformed) {
                out.points.push_back(
                    {clamp_coordinate(sfnt_fixed_mul(p.x, xx) + sfnt_fixed_mul(p.y, m10) + dx),
                     clamp_coordinate(sfnt_fixed_mul(p.x, m01) + sfnt_fixed_mul(p.y, yy) + dy)});
            } else {
                out.points.push_back({clamp_coordinate(p.x + dx), clamp_coordinate(p.y + dy)});
            }
        }
        out.on_curve.insert(out.on_curve.end(), part.on_curve.begin(), part.on_curve.end());
        for (uint64_t end : part.contour_ends) out.contour_ends.push_back(end + base);
        if (!(*flags & kMoreComponents)) return true;
    }
}

}  // namespace

std::optional<std::vector<int64_t>> sfnt_coordinates_decode(std::span<const uint8_t> flags,
                                                            std::span<const uint8_t> file, uint64_t& pos,
                                                            uint8_t short_bit, uint8_t same_bit) {
    std::vector<int64_t> out;
    out.reserve(flags.size());
    int64_t value = 0;
    for (uint8_t flag : flags) {
        if (flag & short_bit) {
            auto b = sfnt_u8(file, pos);
            if (!b) return std::nullopt;
            pos += 1;
            value += (flag & same_bit) ? int64_t{*b} : -int64_t{*b};
        } else if (!(flag & same_bit)) {
            auto d = sfnt_i16(file, pos);
            if (!d) return std::nullopt;
            pos += 2;
            value += *d;
        }
        out.push_back(value);
    }
    return out;
}

std::optional<int16_t> sfnt_glyph_load(const SfntFace& face, uint16_t glyph, uint32_t depth, int64_t scale,
                                       GlyphOutline& out, GlyphLoadBudget& budget) {
    if (glyph >= face.glyph_count || budget.loads == 0) return std::nullopt;
    --budget.loads;
    const std::span<const uint8_t> file(face.bytes);
    auto range = glyph_range(face, file, glyph);
    if (!range) return std::nullopt;
    if (range->start == range->next) return int16_t{0};
    const uint64_t at = face.glyf_offset + range->start;
    auto contours = sfnt_i16(file, at);
    auto x_min = sfnt_i16(file, at + 2);
    if (!contours || !x_min) return std::nullopt;
    if (*contours == 0) return *x_min;
    const bool ok = *contours > 0 ? load_simple(file, at + 10, *contours, scale, out, budget)
                                  : load_composite(face, file, at + 10, depth, scale, out, budget);
    if (!ok) return std::nullopt;
    return *x_min;
}

std::optional<GlyphOutline> sfnt_glyph_outline(const SfntFace& face, uint16_t glyph, uint16_t ppem) {
    auto metrics = sfnt_hmetrics(face, glyph);
    if (!metrics || face.units_per_em == 0) return std::nullopt;
    const int64_t scale = sfnt_scale(ppem, face.units_per_em);
    GlyphOutline outline;
    GlyphLoadBudget budget;
    auto x_min = sfnt_glyph_load(face, glyph, 0, scale, outline, budget);
    if (!x_min) return std::nullopt;
    const int64_t shift = sfnt_fixed_mul(int64_t{metrics->lsb} - *x_min, scale);
    for (auto& p : outline.points) p.x = clamp_coordinate(p.x + shift);
    return outline;
}

GlyphInkMetrics sfnt_glyph_metrics(const SfntFace& face, uint16_t glyph, uint16_t ppem) {
    auto metrics = sfnt_hmetrics(face, glyph);
    if (!metrics || face.units_per_em == 0) return {};
    const int64_t scale = sfnt_scale(ppem, face.units_per_em);
    GlyphOutline outline;
    GlyphLoadBudget budget;
    auto x_min = sfnt_glyph_load(face, glyph, 0, scale, outline, budget);
    if (!x_min) return {};
    const int64_t d = int64_t{*x_min} - metrics->lsb;
    const int64_t p1 = sfnt_fixed_mul(d, scale);
    const int64_t p2 = sfnt_fixed_mul(d + metrics->advance, scale);
    GlyphInkMetrics result{true, static_cast<float>((p2 - p1) / 64), 0};
    const int64_t blank = (int64_t{ppem} + 3) / 4;
    if (outline.points.empty()) {
        result.ink_right = static_cast<float>(blank);
        return result;
    }
    int64_t x_lo = outline.points[0].x - p1, x_hi = x_lo, y_lo = outline.points[0].y, y_hi = y_lo;
    for (const auto& p : outline.points) {
        x_lo = std::min(x_lo, p.x - p1);
        x_hi = std::max(x_hi, p.x - p1);
        y_lo = std::min(y_lo, p.y);
        y_hi = std::max(y_hi, p.y);
    }
    auto ceil_px = [](int64_t v) { return (v + 63) >> 6; };
    auto floor_px = [](int64_t v) { return v >> 6; };
    int64_t width = ceil_px(x_hi) - floor_px(x_lo);
    if (width == 0 || ceil_px(y_hi) == floor_px(y_lo)) width = blank;
    result.ink_right = static_cast<float>(ceil_px(x_lo) + width);
    return result;
}

}  // namespace korvath::app::ui_text::engine

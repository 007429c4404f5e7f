#include "ui_text/mono/mono_rasterize.hpp"

#include <algorithm>
#include <cmath>

namespace korvath::app::ui_text::mono {
namespace {

struct Crossing {
    double x = 0;
    size_t chain = 0;
};

struct Dropout {
    double lo = 0;  // both less one half
    double hi = 0;
    size_t first = 0;   // the rising chain
    size_t second = 0;  // the falling chain
};

std::optional<double> crossing_x(const MonoSegment& s, double y) {
    const double y0 = s.start.y, y2 = s.end.y;
    if (y0 == y2 || y < std::min(y0, y2) || y > std::max(y0, y2)) return std::nullopt;
    if (!s.control) return s.start.x + (y - y0) * (s.end.x - s.start.x) / (y2 - y0);
    const double y1 = s.control->y;
    const double a = y0 - 2 * y1 + y2, b = 2 * (y1 - y0), c = y0 - y;
    double t;
    if (std::abs(a) < 1e-12) {
        t = -c / b;
    } else {
        const double q = -0.5 * (b + std::copysign(std::sqrt(std::max(b * b - 4 * a * c, 0.0)), b));
        const double ta = q / a;
        t = ta >= -1e-9 && ta <= 1.000000001 ? ta : c / q;
    }
    if (!(t >= 0)) t = 0;  // also NaN
    if (t > 1) t = 1;
    const double u = 1 - t;
    return u * u * s.start.x + 2 * u * t * s.control->x + t * t * s.end.x;
}

// The crossings of scanline `row` (at row + 0.5), sorted, paired rising with falling.
struct Span {
    Crossing rising, falling;
};

std::vector<Span> row_spans(const std::vector<MonoChain>& chains, int64_t row) {
    const double y = static_cast<double>(row) + 0.5;
    std::vector<Crossing> up, down;
    for (size_t i = 0; i < chains.size(); ++i) {
        const auto& chain = chains[i];
        if (row < chain.first_row || row > chain.last_row) continue;
        for (size_t k = chain.segments.size(); k-- > 0;) {
            if (auto x = crossing_x(chain.segments[k], y)) {
                (chain.rising ? up : down).push_back({*x, i});
                break;
            }
        }
    }
    auto by_x = [](const Crossing& a, const Crossing& b) { return a.x < b.x; };
    std::sort(up.begin(), up.end(), by_x);
    std::sort(down.begin(), down.end(), by_x);
    std::vector<Span> spans;
    for (size_t i = 0; i < std::min(up.size(), down.size()); ++i) spans.push_back({up[i], down[i]});
    return spans;
}

// Whole pixel index of a crossing value, or none far outside any bitmap.
std::optional<int64_t> pixel_index(double v) {
    if (!(v > -1e9 && v < 1e9)) return std::nullopt;
    return static_cast<int64_t>(v);
}

class Bitmap {
public:
    Bitmap(int64_t w, int64_t h) : w_(w), h_(h), px_(static_cast<size_t>(w * h), 0) {}
    // Row 0 is the bottom row; out-of-bitmap pixels read as clear and are never written.
    bool get(int64_t column, int64_t row) const { return inside(column, row) && px_[index(column, row)]; }
    void set(int64_t column, int64_t row) {
        if (inside(column, row)) px_[index(column, row)] = 1;
    }
    std::vector<uint8_t> take() { return std::move(px_); }

private:
    bool inside(int64_t column, int64_t row) const { return column >= 0 && column < w_ && row >= 0 && row < h_; }
    size_t index(int64_t column, int64_t row) const { return static_cast<size_t>((h_ - 1 - row) * w_ + column); }
    int64_t w_, h_;
    std::vector<uint8_t> px_;
};

bool is_stub(const std::vector<MonoChain>& chains, const Dropout& d, int64_t line) {
    const auto& first = chains[d.first];
    const auto& second = chains[d.second];
    return (first.next == d.second && line == first.last_row) || (second.next == d.first && line == first.first_row);
}

// The dropout rule along one scanline: `put(i)` sets pixel i of the line, `has(i)` reads it.
template <typename Has, typename Put>
void resolve_dropout(const std::vector<MonoChain>& chains, const Dropout& d, int64_t line, int64_t limit, Has has,
                     Put put) {
    auto c = pixel_index(std::ceil(d.lo));
    auto f = pixel_index(std::floor(d.hi));
    if (!c || !f) return;
    if (*c <= *f) {
        put(*c);
    } else if (!is_stub(chains, d, line) && !has(*c) && *f < limit) {
        put(*f);
    }
}

std::vector<std::vector<MonoSegment>> contour_segments(const std::vector<MonoPoint>& pts,
                                                       const std::vector<uint8_t>& on,
                                                       const std::vector<uint64_t>& ends) {
    std::vector<std::vector<MonoSegment>> contours;
    uint64_t first = 0;
    for (uint64_t end : ends) {
        if (end < first || end >= pts.size()) break;
        std::vector<MonoSegment> segs;
        const size_t n = static_cast<size_t>(end - first + 1);
        auto at = [&](size_t k) { return static_cast<size_t>(first) + k % n; };
        size_t on_index = n;
        for (size_t k = 0; k < n; ++k) {
            if (on[at(k)]) {
                on_index = k;
                break;
            }
        }
        MonoPoint start;
        size_t from = 0, count = n;
        if (on_index < n) {
            start = pts[at(on_index)];
            from = on_index + 1;
            count = n - 1;
        } else {
            const MonoPoint& a = pts[at(n - 1)];
            const MonoPoint& b = pts[at(0)];
            start = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        }
        MonoPoint current = start;
        std::optional<MonoPoint> control;
        for (size_t k = 0; k < count; ++k) {
            const MonoPoint& p = pts[at(from + k)];
            if (on[at(from + k)]) {
                segs.push_back({current, control, p});
                current = p;
                control.reset();
            } else if (control) {
                const MonoPoint mid{(control->x + p.x) / 2, (control->y + p.y) / 2};
                segs.push_back({current, control, mid});
                current = mid;
                control = p;
            } else {
                control = p;
            }
        }
        if (control) {
            segs.push_back({current, control, start});
        } else if (!(current == start)) {
            segs.push_back({current, std::nullopt, start});
        }
        contours.push_back(std::move(segs));
        first = end + 1;
    }
    return contours;
}

}  // namespace

std::optional<MonoBitmap> mono_rasterize(const engine::GlyphOutline& outline, uint16_t pixel_size) {
    const auto& points = outline.points;
    if (points.empty() || outline.on_curve.size() != points.size()) return std::nullopt;
    int64_t min_x = points[0].x, max_x = min_x, min_y = points[0].y, max_y = min_y;
    for (const auto& p : points) {
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }
    const int64_t x0 = min_x >> 6, x1 = (max_x + 63) >> 6, y0 = min_y >> 6, y1 = (max_y + 63) >> 6;
    const int64_t width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0 || width > kMonoMaxSide || height > kMonoMaxSide) return std::nullopt;

    std::vector<MonoPoint> pts;
    pts.reserve(points.size());
    for (const auto& p : points)
        pts.push_back({static_cast<double>(p.x - 64 * x0) / 64.0, static_cast<double>(p.y - 64 * y0) / 64.0});
    const auto contours = contour_segments(pts, outline.on_curve, outline.contour_ends);

    Bitmap bitmap(width, height);
    const double threshold = pixel_size < 24 ? 1.0234375 : 1.03125;
    const auto rows = mono_build_edges(contours);
    for (int64_t r = 0; r < height; ++r) {
        std::vector<Dropout> dropouts;
        for (const auto& span : row_spans(rows, r)) {
            const double lo = std::min(span.rising.x, span.falling.x), hi = std::max(span.rising.x, span.falling.x);
            const double w = hi - lo;
            if (w <= 1 && std::ceil(hi - 0.5) - std::floor(lo - 0.5) == 1) {
                dropouts.push_back({lo - 0.5, hi - 0.5, span.rising.chain, span.falling.chain});
                continue;
            }
            auto k = pixel_index(std::ceil(lo - 0.5));
            auto last = pixel_index(std::floor(hi - 0.5));
            if (!k || !last) continue;
            if (w <= threshold) last = k;
            for (int64_t c = std::max<int64_t>(*k, 0); c <= std::min(*last, width - 1); ++c) bitmap.set(c, r);
        }
        for (const auto& d : dropouts) {
            resolve_dropout(
                rows, d, r, width, [&](int64_t c) { return bitmap.get(c, r); }, [&](int64_t c) { bitmap.set(c, r); });
        }
    }

    std::vector<std::vector<MonoSegment>> transposed = contours;
    for (auto& contour : transposed) {
        for (auto& s : contour) {
            std::swap(s.start.x, s.start.y);
            std::swap(s.end.x, s.end.y);
            if (s.control) std::swap(s.control->x, s.control->y);
        }
    }
    const auto columns = mono_build_edges(transposed);
    for (int64_t col = 0; col < width; ++col) {
        for (const auto& span : row_spans(columns, col)) {
            const double lo = std::min(span.rising.x, span.falling.x), hi = std::max(span.rising.x, span.falling.x);
            if (!(hi - lo <= 1 && std::ceil(hi - 0.5) - std::floor(lo - 0.5) == 1)) continue;
            const Dropout d{lo - 0.5, hi - 0.5, span.rising.chain, span.falling.chain};
            resolve_dropout(
                columns, d, col, height, [&](int64_t row) { return bitmap.get(col, row); },
                [&](int64_t row) { bitmap.set(col, row); });
        }
    }

    MonoBitmap out;
    out.pixels = bitmap.take();
    out.width = static_cast<uint32_t>(width);
    out.height = static_cast<uint32_t>(height);
    out.left = static_cast<int32_t>(x0);
    out.top = static_cast<int32_t>(y1);
    return out;
}

}  // namespace korvath::app::ui_text::mono

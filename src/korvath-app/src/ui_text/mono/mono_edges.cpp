#include <cmath>

#include "ui_text/mono/mono_rasterize.hpp"

namespace korvath::app::ui_text::mono {
namespace {

MonoPoint lerp(const MonoPoint& a, const MonoPoint& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Curves with a turn in y are split there, so that every segment is y-monotone.
void add_monotone(const MonoSegment& s, std::vector<MonoSegment>& out) {
    if (s.control) {
        const double denom = s.start.y - 2 * s.control->y + s.end.y;
        if (denom != 0) {
            const double t = (s.start.y - s.control->y) / denom;
            if (t > 0 && t < 1) {
                const MonoPoint c0 = lerp(s.start, *s.control, t);
                const MonoPoint c1 = lerp(*s.control, s.end, t);
                const MonoPoint mid = lerp(c0, c1, t);
                out.push_back({s.start, c0, mid});
                out.push_back({mid, c1, s.end});
                return;
            }
        }
    }
    out.push_back(s);
}

}  // namespace

std::vector<MonoChain> mono_build_edges(const std::vector<std::vector<MonoSegment>>& contours) {
    std::vector<MonoChain> all;
    for (const auto& contour : contours) {
        std::vector<MonoSegment> monotone;
        for (const auto& s : contour) add_monotone(s, monotone);
        std::vector<MonoChain> chains;
        for (const auto& s : monotone) {
            if (s.start.y == s.end.y) continue;
            const bool rising = s.end.y > s.start.y;
            if (chains.empty() || chains.back().rising != rising) chains.push_back({{}, rising, 0, 0, 0});
            chains.back().segments.push_back(s);
        }
        if (chains.size() >= 2 && chains.front().rising == chains.back().rising) {
            auto& last = chains.back().segments;
            last.insert(last.end(), chains.front().segments.begin(), chains.front().segments.end());
            chains.front().segments = std::move(last);
            chains.pop_back();
        }
        const size_t base = all.size();
        for (auto& chain : chains) {
            double lo = chain.segments.front().start.y, hi = lo;
            for (const auto& s : chain.segments) {
                for (double y : {s.start.y, s.end.y}) {
                    lo = std::min(lo, y);
                    hi = std::max(hi, y);
                }
            }
            chain.first_row = static_cast<int64_t>(std::ceil(lo - 0.5));
            chain.last_row = static_cast<int64_t>(std::floor(hi - 0.5));
            if (chain.last_row >= chain.first_row) all.push_back(std::move(chain));
        }
        for (size_t i = base; i < all.size(); ++i) all[i].next = i + 1 < all.size() ? i + 1 : base;
    }
    return all;
}

}  // namespace korvath::app::ui_text::mono

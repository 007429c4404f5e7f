#include "korvath/formats/models/wmo/group_shading.hpp"

#include <cmath>
#include <limits>

namespace korvath::formats {

namespace {

using V3 = std::array<float, 3>;

constexpr uint32_t kMogp = 0x4D4F4750;
constexpr float kFar = std::numeric_limits<float>::max();

V3 sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
float dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 cross(const V3& a, const V3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

uint32_t u32(std::span<const uint8_t> d, size_t at) {
    return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
           (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

// A lightened channel: rounded to a multiple of 1/16384 (ties to even), then its integer part.
uint8_t quantise(double v) { return static_cast<uint8_t>(std::trunc(std::nearbyint(v * 16384.0) / 16384.0)); }

}  // namespace

float portal_polygon_distance(const PortalPolygon& poly, const V3& p) {
    const float s = dot(poly.normal, p) + poly.d;
    const bool near = s * s < 0.027777778f;
    bool outside = false;
    float best = kFar;
    const size_t m = poly.vertices.size();
    for (size_t i = 0; i < m; ++i) {
        const V3& a = poly.vertices[i];
        const V3& b = poly.vertices[(i + 1) % m];
        const V3 e = sub(b, a);
        const V3 pa = sub(p, a);
        if (dot(pa, cross(e, poly.normal)) > 0) outside = true;
        const float ee = dot(e, e);
        float t = ee > 0 ? dot(pa, e) / ee : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const V3 q = sub(p, {a[0] + t * e[0], a[1] + t * e[1], a[2] + t * e[2]});
        const float dist = std::sqrt(dot(q, q));
        if (dist < best) best = dist;  // a NaN never replaces
    }
    if (near && !outside) return 0;
    return best;
}

std::optional<std::vector<uint32_t>> wmo_group_colors_for_vertices(const wmo::WmoGroup& group) {
    const size_t nv = group.vertices.size(), nc = group.colors.size();
    if (nc == nv) return group.colors;
    if (nc >= 1 && nc + 1 == nv) {
        auto out = group.colors;
        out.push_back(out.back());
        return out;
    }
    return std::nullopt;
}

std::optional<std::vector<uint32_t>> wmo_group_portal_shading(std::span<const uint8_t> group_bytes,
                                                              const wmo::WmoGroup& group,
                                                              const WmoRootPortals& root) {
    auto colors = wmo_group_colors_for_vertices(group);
    if (!colors) return std::nullopt;

    uint32_t start = 0, count = 0;
    if (auto mogp = wmo::wmo_find_chunk(group_bytes, kMogp); mogp && mogp->size() >= 40) {
        start = (*mogp)[36] | ((*mogp)[37] << 8);
        count = (*mogp)[38] | ((*mogp)[39] << 8);
    }
    std::span<const WmoPortalRef> refs;
    if (size_t{start} + count <= root.refs.size()) refs = std::span(root.refs).subspan(start, count);
    const auto polygons = wmo_group_portal_polygons(root, refs);
    if (polygons.empty()) return colors;

    for (size_t k = 0; k < colors->size(); ++k) {
        float dist = kFar;
        for (const auto& poly : polygons) {
            const float d = portal_polygon_distance(poly, group.vertices[k]);
            if (d < dist) dist = d;
        }
        uint32_t& c = (*colors)[k];
        if (dist == 0) {
            c = 0xFFFFFFFF;
        } else if (dist < 6.6666665f && (c >> 24) == 0) {
            const double f = 1.0 - 0.15 * static_cast<double>(dist);
            uint32_t out = 0;
            for (int i = 0; i < 3; ++i) {
                const double b = (c >> (8 * i)) & 0xFF;
                out |= uint32_t{quantise(b + (255.0 - b) * f)} << (8 * i);
            }
            out |= uint32_t{quantise(255.0 * f)} << 24;
            c = out;
        }
    }
    return colors;
}

std::optional<WmoGroupHeaderSummary> wmo_group_header_summary(std::span<const uint8_t> group_bytes) {
    auto mogp = wmo::wmo_find_chunk(group_bytes, kMogp);
    if (!mogp || mogp->size() < 40) return std::nullopt;
    const auto d = *mogp;
    WmoGroupHeaderSummary s;
    s.flags = u32(d, 8);
    s.portal_range = u32(d, 36);
    if (d.size() >= 52) {
        s.fog_ids = u32(d, 48);
        s.liquid_type = d.size() >= 56 ? u32(d, 52) : 15;
        s.group_id = d.size() >= 60 ? u32(d, 56) : 0;
    }
    return s;
}

}  // namespace korvath::formats

#include "korvath/formats/particles/particle_spline.hpp"

#include <algorithm>
#include <cmath>

namespace korvath::formats {
namespace {

constexpr int kChordsPerSegment = 16;

Vec3f bezier(const Vec3f* p, float s) {
    const float r = 1.0f - s;
    const float w0 = r * r * r;
    const float w1 = 3.0f * s * r * r;
    const float w2 = 3.0f * s * s * r;
    const float w3 = s * s * s;
    Vec3f out{};
    for (int c = 0; c < 3; ++c) out[c] = p[0][c] * w0 + p[1][c] * w1 + p[2][c] * w2 + p[3][c] * w3;
    return out;
}

Vec3f bezier_derivative(const Vec3f* p, float s) {
    const float r = 1.0f - s;
    const float w0 = -3.0f * r * r;
    const float w1 = 3.0f * r * (1.0f - 3.0f * s);
    const float w2 = 3.0f * s * (2.0f - 3.0f * s);
    const float w3 = 3.0f * s * s;
    Vec3f out{};
    for (int c = 0; c < 3; ++c) out[c] = p[0][c] * w0 + p[1][c] * w1 + p[2][c] * w2 + p[3][c] * w3;
    return out;
}

float distance(const Vec3f& a, const Vec3f& b) {
    const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

struct Place {
    size_t segment;
    float s;
};

Place locate(const ParticleSpline& spline, float u) {
    const size_t k = spline.lengths.size() - 1;
    size_t i = k - 1;
    for (size_t j = 0; j < k; ++j) {
        if (u < spline.lengths[j + 1]) {
            i = j;
            break;
        }
    }
    const float span = std::max(spline.lengths[i + 1] - spline.lengths[i], 0.000001f);
    return {i, std::clamp((u - spline.lengths[i]) / span, 0.0f, 1.0f)};
}

}  // namespace

std::optional<ParticleSpline> particle_spline_build(std::span<const Vec3f> points) {
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) return std::nullopt;
    const size_t k = (points.size() - 1) / 3;
    ParticleSpline spline;
    spline.points.assign(points.begin(), points.end());
    spline.lengths.reserve(k + 1);
    spline.lengths.push_back(0.0f);
    for (size_t i = 0; i < k; ++i) {
        const Vec3f* p = &spline.points[3 * i];
        float length = 0.0f;
        Vec3f previous = p[0];
        for (int j = 1; j <= kChordsPerSegment; ++j) {
            const Vec3f next = bezier(p, static_cast<float>(j) / kChordsPerSegment);
            length += distance(previous, next);
            previous = next;
        }
        spline.lengths.push_back(spline.lengths.back() + length);
    }
    const float total = spline.lengths.back();
    if (total > 0.0f) {
        for (float& l : spline.lengths) l /= total;
    }
    return spline;
}

Vec3f particle_spline_point(const ParticleSpline& spline, float u) {
    if (u <= 0.0f) return spline.points.front();
    if (u >= 1.0f) return spline.points.back();
    const Place at = locate(spline, u);
    return bezier(&spline.points[3 * at.segment], at.s);
}

Vec3f particle_spline_tangent(const ParticleSpline& spline, float u) {
    const Place at = locate(spline, std::clamp(u, 0.0f, 1.0f));
    return bezier_derivative(&spline.points[3 * at.segment], at.s);
}

}  // namespace korvath::formats

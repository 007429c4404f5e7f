#include "net/motion/spline.hpp"

#include <algorithm>
#include <cmath>

namespace korvath::app::net::motion {

namespace {

constexpr float kEpsilon = 1.1920929e-7f;
using Vec = std::array<float, 3>;

Vec sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
bool finite(const Vec& v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }
float length(const Vec& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

float seconds_of(std::chrono::nanoseconds d) {
    auto whole = std::chrono::duration_cast<std::chrono::seconds>(d);
    auto nanos = (d - whole).count();
    return static_cast<float>(whole.count()) + static_cast<float>(nanos) / 1e9f;
}

}  // namespace

SplineSample spline_sample(const Spline& spline, Instant now) {
    const auto& p = spline.points;
    const size_t n = p.size();
    SplineSample out;
    if (n == 0) return out;
    out.position = p[0];
    if (n == 1) return out;

    std::vector<float> len(n - 1);
    float total = -0.0f;
    for (size_t i = 0; i + 1 < n; ++i) {
        len[i] = length(sub(p[i + 1], p[i]));
        total += len[i];
    }
    if (!(total > kEpsilon)) return out;

    float elapsed = now > spline.start ? seconds_of(now - spline.start) : 0.0f;
    float dur = std::max(seconds_of(spline.duration), 0.001f);
    float d = total * std::min(1.0f, elapsed / dur);

    size_t i = 0;
    while (i + 2 < n && !(d <= len[i])) {
        d -= len[i];
        ++i;
    }
    float t = len[i] > kEpsilon ? std::clamp(d / len[i], 0.0f, 1.0f) : 0.0f;
    if (std::isnan(t)) t = 0.0f;  // an overflowed length

    const Vec& a = p[i];
    const Vec& b = p[i + 1];
    Vec position{}, tangent{};
    if (spline.linear) {
        for (int k = 0; k < 3; ++k) {
            position[k] = a[k] + t * (b[k] - a[k]);
            tangent[k] = b[k] - a[k];
        }
    } else {
        const Vec& p0 = p[i == 0 ? 0 : i - 1];
        const Vec& p3 = p[std::min(i + 2, n - 1)];
        for (int k = 0; k < 3; ++k) {
            float f = -p0[k] + 3 * a[k] - 3 * b[k] + p3[k];
            float h = 2 * p0[k] - 5 * a[k] + 4 * b[k] - p3[k];
            position[k] = 0.5f * (2 * a[k] + t * (b[k] - p0[k]) + t * t * h + t * t * t * f);
            tangent[k] = 0.5f * ((b[k] - p0[k]) + 2 * t * h + 3 * t * t * f);
        }
    }
    // Points far apart can overflow the arithmetic; the sample then stays on the segment's start.
    out.position = finite(position) ? position : a;
    if (!finite(tangent)) return out;
    if (tangent[0] * tangent[0] + tangent[1] * tangent[1] > 1e-6f)
        out.yaw = std::atan2(tangent[1], tangent[0]);
    float m = length(tangent);
    if (m > kEpsilon && std::isfinite(m))
        out.pitch = std::asin(std::clamp(tangent[2] / m, -1.0f, 1.0f));
    return out;
}

float spline_average_speed(const Spline& spline) {
    const auto& p = spline.points;
    if (p.size() < 2) return 0.0f;
    float total = 0.0f;
    for (size_t i = 0; i + 1 < p.size(); ++i) total += length(sub(p[i + 1], p[i]));
    return total / std::max(seconds_of(spline.duration), 0.001f);
}

}  // namespace korvath::app::net::motion

#include "korvath/formats/world/travel/transport_path.hpp"

namespace korvath::formats {
namespace {

TransportPoint control(std::span<const TransportPoint> p, std::ptrdiff_t index) {
    const auto n = static_cast<std::ptrdiff_t>(p.size());
    if (index < 0) {
        if (n == 1) return p[0];
        return {2.0f * p[0][0] - p[1][0], 2.0f * p[0][1] - p[1][1], 2.0f * p[0][2] - p[1][2]};
    }
    if (index >= n) return p[static_cast<size_t>(n - 1)];
    return p[static_cast<size_t>(index)];
}

TransportPoint weigh(std::span<const TransportPoint> p, size_t segment,
                     const std::array<float, 4>& w) {
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const TransportPoint c[4] = {control(p, i - 1), control(p, i), control(p, i + 1),
                                 control(p, i + 2)};
    TransportPoint out{};
    for (int k = 0; k < 3; ++k) {
        out[k] = c[0][k] * w[0] + c[1][k] * w[1] + c[2][k] * w[2] + c[3][k] * w[3];
    }
    return out;
}

}  // namespace

TransportPoint catmull_rom_point(std::span<const TransportPoint> points, size_t segment, float t) {
    if (points.empty()) return {};
    const float t2 = t * t;
    const float t3 = t2 * t;
    return weigh(points, segment,
                 {t2 - 0.5f * t3 - 0.5f * t, 1.5f * t3 - 2.5f * t2 + 1.0f,
                  2.0f * t2 - 1.5f * t3 + 0.5f * t, 0.5f * t3 - 0.5f * t2});
}

TransportPoint catmull_rom_derivative(std::span<const TransportPoint> points, size_t segment,
                                      float t) {
    if (points.empty()) return {};
    const float t2 = t * t;
    return weigh(points, segment,
                 {-1.5f * t2 + 2.0f * t - 0.5f, 4.5f * t2 - 5.0f * t,
                  -4.5f * t2 + 4.0f * t + 0.5f, 1.5f * t2 - t});
}

}  // namespace korvath::formats

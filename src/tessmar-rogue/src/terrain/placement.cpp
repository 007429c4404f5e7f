#include "tessmar/rogue/terrain/placement.hpp"

#include <cmath>

namespace tessmar::rogue::terrain {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

using Matrix = std::array<std::array<float, 3>, 3>;

Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) m[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return m;
}

}  // namespace

std::vector<Vec3> place_model_vertices(std::span<const Vec3> vertices, Vec3 position, Vec3 angles, float scale) {
    const float a = angles[0] * kRadiansPerDegree;
    const float b = (angles[1] + 180.0f) * kRadiansPerDegree;
    const float c = angles[2] * kRadiansPerDegree;
    const Matrix rz{{{std::cos(b), -std::sin(b), 0}, {std::sin(b), std::cos(b), 0}, {0, 0, 1}}};
    const Matrix ry{{{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}}};
    const Matrix rx{{{1, 0, 0}, {0, std::cos(c), -std::sin(c)}, {0, std::sin(c), std::cos(c)}}};
    const Matrix m = multiply(multiply(rz, ry), rx);
    std::vector<Vec3> out;
    out.reserve(vertices.size());
    for (const auto& v : vertices) {
        Vec3 p;
        for (size_t i = 0; i < 3; ++i) p[i] = (m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2]) * scale + position[i];
        out.push_back(p);
    }
    return out;
}

}  // namespace tessmar::rogue::terrain

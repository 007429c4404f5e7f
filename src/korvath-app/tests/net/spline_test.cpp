#include "net/motion/spline.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace korvath::app::net::motion {
namespace {

using namespace std::chrono_literals;
using Points = std::vector<std::array<float, 3>>;

const Instant kStart = Instant{} + 100s;

Spline path(Points points, std::chrono::nanoseconds duration, bool linear = true) {
    Spline s;
    s.points = std::move(points);
    s.start = kStart;
    s.duration = duration;
    s.linear = linear;
    return s;
}

constexpr float kNoYaw = std::numeric_limits<float>::quiet_NaN();

TEST(SplineSample, Table) {
    const float half_pi = std::numbers::pi_v<float> / 2;
    struct Case {
        const char* what;
        Spline spline;
        std::chrono::nanoseconds at;  // after the start; negative is before it
        std::array<float, 3> position;
        float yaw;  // kNoYaw: absent
        float pitch;
    };
    const Case cases[] = {
        {"no points", path({}, 1s), 0s, {0, 0, 0}, kNoYaw, 0},
        {"one point", path({{1, 2, 3}}, 1s), 0s, {1, 2, 3}, kNoYaw, 0},
        {"linear midpoint at half time", path({{0, 0, 0}, {4, 4, 2}}, 2s), 1s, {2, 2, 1},
         std::atan2(4.0f, 4.0f), std::asin(2.0f / 6.0f)},
        {"before the start", path({{1, 0, 0}, {5, 0, 0}}, 2s), -3s, {1, 0, 0}, 0, 0},
        {"curve before the start", path({{1, 0, 0}, {5, 0, 0}, {5, 5, 0}}, 2s, false), -3s,
         {1, 0, 0}, 0, 0},
        {"past the end keeps a yaw", path({{0, 0, 0}, {0, 3, 0}}, 1s), 5s, {0, 3, 0}, half_pi, 0},
        {"equal points", path({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, 1s), 500ms, {2, 2, 2}, kNoYaw, 0},
        {"vertical up", path({{0, 0, 0}, {0, 0, 4}}, 1s), 500ms, {0, 0, 2}, kNoYaw, half_pi},
        {"vertical down", path({{0, 0, 4}, {0, 0, 0}}, 1s), 500ms, {0, 0, 2}, kNoYaw, -half_pi},
        {"duration 0 acts as 1 ms", path({{0, 0, 0}, {10, 0, 0}}, 0s), 1ms, {10, 0, 0}, 0, 0},
        {"second segment", path({{0, 0, 0}, {2, 0, 0}, {2, 6, 0}}, 4s), 2s, {2, 2, 0}, half_pi, 0},
        {"two-point curve midpoint", path({{0, 0, 0}, {8, 0, 0}}, 2s, false), 1s, {4, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        SplineSample s = spline_sample(c.spline, kStart + c.at);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(s.position[k], c.position[k], 1e-5) << c.what;
        if (std::isnan(c.yaw)) {
            EXPECT_FALSE(s.yaw) << c.what;
        } else {
            ASSERT_TRUE(s.yaw) << c.what;
            EXPECT_NEAR(*s.yaw, c.yaw, 1e-5) << c.what;
        }
        EXPECT_NEAR(s.pitch, c.pitch, 1e-5) << c.what;
    }
}

TEST(SplineSample, HostileFiniteInputGivesNoNaN) {
    const float big = std::numeric_limits<float>::max();
    Points many(5000);
    for (size_t i = 0; i < many.size(); ++i) many[i] = {float(i % 7), float(i % 3), 0};
    const Spline splines[] = {path({{-big, big, 0}, {big, -big, big}}, 1s),
                              path({{-big, big, 0}, {big, -big, big}, {0, 0, 0}}, 1s, false),
                              path(many, std::chrono::milliseconds(0xFFFFFFFFu), false),
                              path(many, 0s)};
    for (const auto& spline : splines) {
        for (auto at : {-1s, 0s, 1s, 100000s}) {
            SplineSample s = spline_sample(spline, kStart + at);
            for (float v : s.position) EXPECT_TRUE(std::isfinite(v));
            EXPECT_TRUE(std::isfinite(s.pitch));
            EXPECT_TRUE(!s.yaw || std::isfinite(*s.yaw));
        }
    }
}

TEST(SplineAverageSpeed, LengthOverDuration) {
    EXPECT_FLOAT_EQ(spline_average_speed(path({{0, 0, 0}, {6, 8, 0}}, 2s)), 5.0f);
    EXPECT_FLOAT_EQ(spline_average_speed(path({{0, 0, 0}}, 2s)), 0.0f);
    EXPECT_FLOAT_EQ(spline_average_speed(path({{0, 0, 0}, {0, 0, 1}}, 0s)), 1000.0f);
}

}  // namespace
}  // namespace korvath::app::net::motion

#include "korvath/formats/world/travel/transport_period.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace korvath::formats {
namespace {

using Point = std::array<float, 3>;

struct Stop {
    size_t point = 0;
    uint32_t wait_ms = 0;
};

struct Stretch {
    uint32_t map_id = 0;
    std::vector<Point> points;
    std::vector<Stop> stops;
};

// The curve from p[1] to p[2] with p[0] and p[3] as plain control points, over 20 steps.
float spline_segment_length(const Point* p) {
    auto at = [p](double t) {
        const double t2 = t * t, t3 = t2 * t;
        const double w[4] = {t2 - 0.5 * t3 - 0.5 * t, 1.5 * t3 - 2.5 * t2 + 1.0,
                             2.0 * t2 - 1.5 * t3 + 0.5 * t, 0.5 * t3 - 0.5 * t2};
        std::array<double, 3> out{};
        for (int c = 0; c < 3; ++c) {
            out[c] = p[0][c] * w[0] + p[1][c] * w[1] + p[2][c] * w[2] + p[3][c] * w[3];
        }
        return out;
    };
    float t = 0.0f;
    float length = 0.0f;
    auto previous = at(0.0);
    for (int step = 0; step < 20; ++step) {
        t = static_cast<float>(static_cast<double>(t) + 0.05);
        const auto next = at(t);
        double sum = 0.0;
        for (int c = 0; c < 3; ++c) sum += (next[c] - previous[c]) * (next[c] - previous[c]);
        length = static_cast<float>(static_cast<double>(length) + std::sqrt(sum));
        previous = next;
    }
    return length;
}

int64_t leg_ms(double seconds) {
    if (std::isnan(seconds)) return 0;
    const double ms = std::round(seconds * 1000.0);
    if (ms <= static_cast<double>(std::numeric_limits<int32_t>::min())) return INT32_MIN;
    if (ms >= static_cast<double>(std::numeric_limits<int32_t>::max())) return INT32_MAX;
    return static_cast<int64_t>(ms);
}

// Moving plus waiting milliseconds of one continuous stretch.
int64_t stretch_ms(const Stretch& s, double v, double a) {
    const size_t n = s.points.size();
    std::vector<float> lengths;
    float total = 0.0f;
    if (n >= 4) {
        double sum = 0.0;
        for (size_t i = 0; i + 3 < n; ++i) {
            lengths.push_back(spline_segment_length(&s.points[i]));
            sum += lengths.back();
        }
        total = static_cast<float>(sum);
    }
    const double k = v / a;
    const double d = 0.5 * v * k;
    const double d1 = static_cast<float>(d);

    uint32_t stop_ms = 0;
    int64_t moving_ms = 0;
    float previous = 0.0f;
    bool took_leg = false;
    for (const Stop& stop : s.stops) {
        stop_ms += stop.wait_ms;
        if (stop.point + 1 >= n) break;
        float distance = 0.0f;
        const size_t count = stop.point == 0 ? 0 : std::min(stop.point - 1, lengths.size());
        for (size_t i = 0; i < count; ++i) distance += lengths[i];
        const double leg = static_cast<double>(distance) - previous;
        double seconds;
        if (!took_leg) {
            seconds = d < leg ? (leg - d1) / v + k : std::sqrt(2.0 * leg / a);
        } else {
            seconds = d < leg / 2.0 ? (leg - 2.0 * d1) / v + 2.0 * k : 2.0 * std::sqrt(leg / a);
        }
        moving_ms += leg_ms(seconds);
        previous = distance;
        took_leg = true;
    }
    const double remaining = static_cast<double>(total) - previous;
    double seconds;
    if (!took_leg) {
        seconds = remaining / v;
    } else {
        seconds = d < remaining ? (remaining - d1) / v + k : std::sqrt(2.0 * remaining / a);
    }
    moving_ms += leg_ms(seconds);
    return moving_ms + stop_ms;
}

}  // namespace

std::optional<uint32_t> transport_path_period(std::span<const TaxiPathNodeRecord> nodes,
                                              float speed, float acceleration) {
    if (nodes.empty() || !(acceleration > 0.0f)) return std::nullopt;
    std::vector<Stretch> stretches;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto& node = nodes[i];
        const bool jump = i > 0 && (nodes[i - 1].flags & kTaxiNodeJumpAfter);
        if (stretches.empty() || stretches.back().map_id != node.map_id || jump) {
            stretches.push_back({node.map_id, {}, {}});
        }
        auto& s = stretches.back();
        if ((node.flags & kTaxiNodeStop) && !s.points.empty()) {
            s.stops.push_back({s.points.size(), node.delay * 1000u});
        }
        s.points.push_back({node.x, node.y, node.z});
    }
    int64_t sum = 0;
    for (const auto& s : stretches) {
        sum += stretch_ms(s, speed, acceleration);
    }
    if (sum < 0 || sum > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(sum);
}

}  // namespace korvath::formats

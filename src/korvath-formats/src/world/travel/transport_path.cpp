#include "korvath/formats/world/travel/transport_path.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "korvath/formats/world/travel/transport_period.hpp"

namespace korvath::formats {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float heading_of(float dy, float dx) {
    float h = std::fmod(std::atan2(dy, dx) + kPi, kTwoPi);
    if (h < 0.0f) h += kTwoPi;
    return h;
}

float segment_length(std::span<const TransportPoint> points, size_t segment) {
    constexpr int kChords = 20;
    double total = 0.0;
    TransportPoint previous = points[segment];
    for (int k = 1; k <= kChords; ++k) {
        const TransportPoint next =
            catmull_rom_point(points, segment, static_cast<float>(k) / kChords);
        double sum = 0.0;
        for (int c = 0; c < 3; ++c) {
            const double d = next[c] - previous[c];
            sum += d * d;
        }
        total += std::sqrt(sum);
        previous = next;
    }
    return static_cast<float>(total);
}

uint32_t to_ms(float seconds) {
    const float ms = std::trunc(seconds * 1000.0f);
    if (!(ms > 0.0f)) return 0;
    if (ms >= 4294967295.0f) return UINT32_MAX;
    return static_cast<uint32_t>(ms);
}

struct Kept {
    TransportKeyframe frame;
    float delay = 0.0f;
    bool stop = false;
    bool jump_after = false;
};

float time_until_stop(float s, float r, float v, float a, float t_a, float d_a) {
    const float d = s + r;
    if (d < 2.0f * d_a) {
        if (s < r) return 2.0f * std::sqrt(d / a) - std::sqrt(2.0f * s / a);
        return std::sqrt(2.0f * r / a);
    }
    if (s < d_a) return d / v + t_a - std::sqrt(2.0f * s / a);
    if (r < d_a) return std::sqrt(2.0f * r / a);
    return r / v + 0.5f * v / a;
}

size_t current_keyframe(const TransportPath& path, uint32_t t) {
    const auto& k = path.keyframes;
    for (size_t i = 0; i < k.size(); ++i) {
        if (k[i].next_arrival_ms > t) return i;
    }
    return k.size() - 1;
}

}  // namespace

std::optional<TransportPath> transport_path_build(std::span<const TaxiPathNodeRecord> nodes,
                                                  float speed, float acceleration) {
    if (nodes.size() < 3 || !(acceleration > 0.0f)) return std::nullopt;

    std::vector<Kept> kept;
    bool skip_next = false;
    for (size_t k = 0; k + 2 < nodes.size(); ++k) {
        if (skip_next) {
            skip_next = false;
            continue;
        }
        const auto& node = nodes[k + 1];
        if ((node.flags & kTaxiNodeJumpAfter) || node.map_id != nodes[k + 2].map_id) {
            if (!kept.empty()) kept.back().jump_after = true;
            skip_next = true;
            continue;
        }
        Kept entry;
        entry.frame.map_id = node.map_id;
        entry.frame.position = {node.x, node.y, node.z};
        entry.frame.heading = heading_of(nodes[k + 2].y - nodes[k].y, nodes[k + 2].x - nodes[k].x);
        entry.delay = static_cast<float>(node.delay);
        entry.stop = (node.flags & kTaxiNodeStop) != 0;
        kept.push_back(entry);
    }
    if (kept.empty()) return std::nullopt;
    kept.back().jump_after = true;
    const size_t m = kept.size();

    TransportPath path;
    path.speed = speed;
    path.acceleration = acceleration;
    path.accel_time = speed / acceleration;
    path.accel_distance = 0.5f * speed * speed / acceleration;

    path.splines.emplace_back();
    for (size_t j = 0; j < m; ++j) {
        if (j > 0 && kept[j - 1].jump_after) path.splines.emplace_back();
        auto& spline = path.splines.back();
        kept[j].frame.spline_index = path.splines.size() - 1;
        kept[j].frame.point_index = spline.size();
        spline.push_back(kept[j].frame.position);
    }

    std::vector<float> length(m, 0.0f);
    for (size_t j = 0; j < m; ++j) {
        const auto& f = kept[j].frame;
        if (f.point_index > 0) length[j] = segment_length(path.splines[f.spline_index], f.point_index - 1);
    }
    for (size_t j = 0; j < m; ++j) {
        kept[j].frame.next_segment_length =
            (j + 1 == m || kept[j].jump_after) ? 0.0f : length[j + 1];
    }

    size_t first_stop = 0, last_stop = 0;
    bool any_stop = false;
    for (size_t j = 0; j < m; ++j) {
        if (!kept[j].stop) continue;
        if (!any_stop) first_stop = j;
        last_stop = j;
        any_stop = true;
    }

    float sum = 0.0f;
    for (size_t i = 0; i < m; ++i) {
        const size_t u = (last_stop + i) % m;
        sum = (u == last_stop || kept[u].stop) ? 0.0f : sum + length[u];
        kept[u].frame.dist_since_stop = sum;
    }
    sum = 0.0f;
    for (size_t i = 1; i <= m; ++i) {
        const size_t u = (first_stop + m - i) % m;
        sum += length[(u + 1) % m];
        kept[u].frame.dist_until_stop = sum;
        if (u == first_stop || kept[u].stop) sum = 0.0f;
    }
    for (auto& e : kept) {
        e.frame.time_until_stop =
            time_until_stop(e.frame.dist_since_stop, e.frame.dist_until_stop, speed, acceleration,
                            path.accel_time, path.accel_distance);
    }
    float since = 0.0f;
    for (size_t i = 0; i < m; ++i) {
        const size_t u = (last_stop + i) % m;
        if (u == last_stop || kept[u].stop) since = kept[u].frame.time_until_stop;
        kept[u].frame.time_since_stop = since - kept[u].frame.time_until_stop;
    }

    float running = 0.0f;
    if (kept[0].stop) {
        running = kept[0].delay;
        kept[0].frame.departure_ms = to_ms(running);
    }
    for (size_t j = 1; j < m; ++j) {
        running += kept[j - 1].frame.time_until_stop;
        if (!kept[j].stop) running -= kept[j].frame.time_until_stop;
        kept[j - 1].frame.next_arrival_ms = to_ms(running);
        if (kept[j].stop) running += kept[j].delay;
        kept[j].frame.departure_ms = to_ms(running);
    }
    kept[m - 1].frame.next_arrival_ms = kept[m - 1].frame.departure_ms;

    path.keyframes.reserve(m);
    for (auto& e : kept) path.keyframes.push_back(e.frame);

    auto& last = path.keyframes.back();
    const auto period = transport_path_period(nodes, speed, acceleration);
    if (period && *period != 0 && *period != last.departure_ms) {
        path.period_ms = *period;
        if (*period > last.departure_ms) {
            last.departure_ms = *period;
            last.next_arrival_ms = *period;
        }
    } else {
        path.period_ms = last.departure_ms;
    }
    return path;
}

TransportPathSample transport_path_sample(const TransportPath& path, uint32_t time_ms) {
    if (path.keyframes.empty()) return {};
    const uint32_t t = path.period_ms == 0 ? 0 : std::min(time_ms, path.period_ms - 1);
    const TransportKeyframe& k = path.keyframes[current_keyframe(path, t)];
    if (t < k.departure_ms || !(k.next_segment_length > 0.0f)) {
        return {k.map_id, k.position, k.heading, false};
    }

    const float v = path.speed, a = path.acceleration;
    const float t_a = path.accel_time, d_a = path.accel_distance;
    auto travelled_at = [&](float x) { return t_a <= x ? (x - t_a) * v + d_a : 0.5f * a * x * x; };

    const float dt = static_cast<float>(t) * 0.001f - static_cast<float>(k.departure_ms) * 0.001f;
    const float since = k.time_since_stop + dt;
    const float until = k.time_until_stop - dt;
    const float travelled = until <= since ? k.dist_until_stop - travelled_at(until)
                                           : travelled_at(since) - k.dist_since_stop;
    float u = travelled / k.next_segment_length;
    u = std::isnan(u) ? 0.0f : std::clamp(u, 0.0f, 1.0f);

    const auto& spline = path.splines[k.spline_index];
    const TransportPoint d = catmull_rom_derivative(spline, k.point_index, u);
    return {k.map_id, catmull_rom_point(spline, k.point_index, u), heading_of(d[1], d[0]), true};
}

std::optional<uint32_t> transport_path_arrival_on_map(const TransportPath& path, uint32_t time_ms,
                                                      uint32_t map_id) {
    const auto& k = path.keyframes;
    if (k.empty()) return std::nullopt;
    const size_t start = current_keyframe(path, time_ms);
    for (size_t i = 0; i < k.size(); ++i) {
        const size_t b = (start + i) % k.size();
        if (k[b].map_id == map_id) return b == 0 ? 0 : k[b - 1].next_arrival_ms;
    }
    return std::nullopt;
}

}  // namespace korvath::formats

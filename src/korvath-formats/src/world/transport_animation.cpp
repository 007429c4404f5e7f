#include "korvath/formats/world/transport_animation.hpp"

#include <algorithm>

#include "tables/table_rows.hpp"

namespace korvath::formats {

dbc::DbcSchema transport_animation_schema() {
    return detail::SchemaBuilder("TransportAnimation")
        .col("ID").col("TransportID").col("TimeIndex")
        .col("PosX", DbcColumnKind::Float).col("PosY", DbcColumnKind::Float)
        .col("PosZ", DbcColumnKind::Float).col("SequenceID")
        .build();
}

TransportPathCatalog transport_paths_from_table(const dbc::DbcTable& table) {
    TransportPathCatalog paths;
    for (auto row : table) {
        if (row.size() < 6) continue;
        auto id = row.u32(1), time = row.u32(2);
        auto x = row.f32(3), y = row.f32(4), z = row.f32(5);
        if (!id || !time || !x || !y || !z) continue;
        paths[*id].push_back({*time, *x, *y, *z});
    }
    for (auto it = paths.begin(); it != paths.end();) {
        auto& keys = it->second;
        std::stable_sort(keys.begin(), keys.end(),
                         [](const TransportKey& a, const TransportKey& b) { return a.time < b.time; });
        if (keys.size() < 2 || keys.front().time != 0 || keys.back().time == 0)
            it = paths.erase(it);
        else
            ++it;
    }
    return paths;
}

Result<TransportPathCatalog> transport_paths_load(const GameData& data) {
    auto table = KORVATH_TRY(dbc_load_table(data, "TransportAnimation", transport_animation_schema()));
    return transport_paths_from_table(table);
}

uint32_t transport_path_period(const std::vector<TransportKey>& keys) {
    if (keys.empty() || keys.back().time == 0) return 1;
    return keys.back().time;
}

TransportSample transport_path_sample(const std::vector<TransportKey>& keys,
                                      std::array<float, 3> base, std::array<float, 4> rotation,
                                      uint32_t time) {
    const uint32_t t = time % transport_path_period(keys);
    const size_t n = keys.size();
    const size_t c = static_cast<size_t>(
        std::upper_bound(keys.begin(), keys.end(), t,
                         [](uint32_t v, const TransportKey& k) { return v < k.time; }) -
        keys.begin());
    const TransportKey& a = keys[c == 0 ? 0 : c - 1];  // c >= 1: the first key is at time 0
    const TransportKey& b = keys[std::min(c, n - 1)];
    // != is true for NaN, so a NaN coordinate counts as different.
    const bool moving = !(a.x == b.x) || !(a.y == b.y) || !(a.z == b.z);
    std::array<float, 3> v{a.x, a.y, a.z};
    if (moving && b.time != a.time) {
        const float r = static_cast<float>(t - a.time) / static_cast<float>(b.time - a.time);
        v = {a.x + r * (b.x - a.x), a.y + r * (b.y - a.y), a.z + r * (b.z - a.z)};
    }
    const auto [qx, qy, qz, w] = rotation;
    auto cross = [](std::array<float, 3> p, std::array<float, 3> q) {
        return std::array<float, 3>{p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2],
                                    p[0] * q[1] - p[1] * q[0]};
    };
    const std::array<float, 3> q{qx, qy, qz};
    auto u = cross(q, v);
    for (float& e : u) e *= 2.0f;
    const auto qu = cross(q, u);
    TransportSample s;
    s.moving = moving;
    for (int k = 0; k < 3; ++k) s.position[k] = base[k] + v[k] + w * u[k] + qu[k];
    return s;
}

const std::vector<TransportKey>* transport_animation_keys(const TransportPathCatalog& c, uint32_t id) {
    const auto it = c.find(id);
    return it == c.end() ? nullptr : &it->second;
}

}  // namespace korvath::formats

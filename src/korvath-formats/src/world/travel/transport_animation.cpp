#include "korvath/formats/world/travel/transport_animation.hpp"

#include <algorithm>

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

// A key's row; its TransportID (field 1) says whose path it is.
constexpr detail::TableColumns kKeyColumns{
    "TransportAnimation", 7,
    column<&TransportKey::time>(2), column<&TransportKey::x>(3), column<&TransportKey::y>(4),
    column<&TransportKey::z>(5),
};

}  // namespace

dbc::DbcSchema transport_animation_schema() { return detail::table_schema(kKeyColumns); }

TransportPathCatalog transport_paths_from_table(const dbc::DbcTable& table) {
    TransportPathCatalog paths;
    for (auto row : table) {
        // A row needs its transport, time and position (rows made in memory may lack one or
        // give another kind).
        const auto id = row.u32(1);
        if (!id || !row.u32(2) || !row.f32(3) || !row.f32(4) || !row.f32(5)) continue;
        paths[*id].push_back(detail::read_record(kKeyColumns, table, row));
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
    auto table = KORVATH_TRY(detail::load_table(data, kKeyColumns, detail::ReadContext::FileName, detail::ParseLabel::Bare));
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

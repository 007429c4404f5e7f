#include "korvath/formats/world/light_state.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace korvath::formats {

namespace {

// The two keys around `time` and the weight between them.
struct BandPick {
    size_t first = 0, second = 0;
    float weight = 0.0f;
};

std::optional<BandPick> pick(const LightBand& band, uint32_t time) {
    const size_t n = std::min(band.times.size(), band.values.size());
    if (n == 0 || band.values.empty()) return std::nullopt;
    if (n == 1) return BandPick{0, 0, 0.0f};
    for (size_t g = 0; g < n; ++g) {
        const size_t next = g + 1 == n ? 0 : g + 1;
        const int64_t m = band.times[g], o = band.times[next], t = time;
        if (o > m) {
            if (m <= t && t <= o)
                return BandPick{g, next, static_cast<float>(t - m) / static_cast<float>(o - m)};
        } else if (t >= m || t <= o) {
            const int64_t tt = t < m ? t + kHalfMinutesPerDay : t;
            return BandPick{g, next,
                            static_cast<float>(tt - m) / static_cast<float>(o + kHalfMinutesPerDay - m)};
        }
    }
    return BandPick{n - 1, n - 1, 0.0f};
}

std::array<float, 3> unpack(uint32_t word) {
    return {static_cast<float>((word >> 16) & 0xFF) / 255.0f,
            static_cast<float>((word >> 8) & 0xFF) / 255.0f, static_cast<float>(word & 0xFF) / 255.0f};
}

LightState make_default() {
    LightState s{};
    const float values[57] = {
        0.27f, 0.33f, 0.14f, 0.19f, 0.31f, 0.32f, 0.10f, 0.29f, 0.34f, 0.04f, 0.16f, 0.28f,
        0.5f, 1.0f, 0.75f, 1.0f, 1000.0f, 0.4f, 0.55f, 0.72f, 0.92f, 1.0f, 0.96f, 0.86f,
        1.0f, 1.0f, 0.9f, 0.45f, 0.52f, 0.65f,
        0.3f, 0.5f, 0.85f, 0.35f, 0.58f, 0.88f, 0.55f, 0.72f, 0.92f, 0.68f, 0.8f, 0.93f, 0.78f, 0.86f, 0.95f,
        0.5f, 0.0f, 0.0f, 1.0f, 0.98f, 0.9f, 0.35f, 0.38f, 0.42f, 0.75f, 0.78f, 0.82f};
    std::copy(std::begin(values), std::end(values), s.begin());
    return s;
}

}  // namespace

std::optional<std::array<float, 3>> light_band_sample_color(const LightBand& band, uint32_t time) {
    auto p = pick(band, time);
    if (!p) return std::nullopt;
    const auto a = unpack(band.values[p->first]), b = unpack(band.values[p->second]);
    return std::array<float, 3>{a[0] + (b[0] - a[0]) * p->weight, a[1] + (b[1] - a[1]) * p->weight,
                                a[2] + (b[2] - a[2]) * p->weight};
}

std::optional<float> light_band_sample_float(const LightBand& band, uint32_t time) {
    auto p = pick(band, time);
    if (!p) return std::nullopt;
    const float a = std::bit_cast<float>(band.values[p->first]);
    const float b = std::bit_cast<float>(band.values[p->second]);
    return a + (b - a) * p->weight;
}

const LightState& light_state_default() {
    static const LightState s = make_default();
    return s;
}

LightState light_state_for_params(const LightTables& tables, uint32_t p, uint32_t time) {
    LightState s{};
    size_t at = 0;
    auto colour = [&](uint32_t channel) {
        std::array<float, 3> c{};
        auto it = tables.int_bands.find(18 * p - 17 + channel);
        if (it != tables.int_bands.end())
            if (auto v = light_band_sample_color(it->second, time)) c = *v;
        for (float f : c) s[at++] = f;
    };
    auto number = [&](uint32_t channel) {
        float v = 0.0f;
        auto it = tables.float_bands.find(6 * p - 5 + channel);
        if (it != tables.float_bands.end())
            if (auto f = light_band_sample_float(it->second, time)) v = *f;
        return v;
    };
    colour(16);
    colour(17);
    colour(14);
    colour(15);
    auto alphas = tables.water_alphas.find(p);
    const std::array<float, 4> a = alphas != tables.water_alphas.end()
                                       ? alphas->second
                                       : std::array<float, 4>{0.5f, 1.0f, 0.75f, 1.0f};
    for (float f : a) s[at++] = f;
    s[at++] = number(0) / 36.0f;
    s[at++] = number(1);
    colour(7);
    colour(0);
    colour(9);
    colour(1);
    for (uint32_t c : {2u, 3u, 4u, 5u, 6u}) colour(c);
    auto glow = tables.glow.find(p);
    s[at++] = glow != tables.glow.end() ? glow->second : 0.5f;
    auto sky = tables.highlight_sky.find(p);
    s[at++] = sky != tables.highlight_sky.end() ? sky->second : 0.0f;
    s[at++] = number(3);
    for (uint32_t c : {10u, 11u, 12u}) colour(c);
    return s;
}

LightState light_state_blend(const LightState& a, const LightState& b, float weight) {
    return light_params_blend(a, b, weight);
}

LightState light_state_at(const LightTables& tables, uint32_t map, std::array<float, 3> position,
                          uint32_t time, uint8_t variant, uint8_t submersion, uint8_t override_flag) {
    const auto sub = static_cast<Submersion>(submersion);
    if (sub == Submersion::Magma && tables.int_bands.contains(116))
        return light_state_for_params(tables, 7, time);
    if (submersion >= static_cast<uint8_t>(Submersion::Slime) && tables.int_bands.contains(98))
        return light_state_for_params(tables, 6, time);
    const size_t slot = override_flag != 0 ? 4
                                           : 2u * variant + (sub == Submersion::Water || sub == Submersion::Ocean);
    auto set_of = [&](const LightRecord& l) { return l.params[slot] != 0 ? l.params[slot] : l.params[0]; };

    const LightRecord* base = nullptr;
    bool map_has_lights = false;
    for (const auto& l : tables.lights) {
        if (l.map != map) continue;
        map_has_lights = true;
        if (l.is_global) {
            base = &l;
            break;
        }
    }
    if (!base && !map_has_lights)
        for (const auto& l : tables.lights)
            if (l.id == 1) {
                base = &l;
                break;
            }
    LightState state = light_state_default();
    if (base) {
        if (const uint32_t set = set_of(*base)) state = light_state_for_params(tables, set, time);
    }

    struct Local {
        const LightRecord* light;
        float distance;
    };
    std::vector<Local> locals;
    for (const auto& l : tables.lights) {
        if (l.map != map || l.is_global) continue;
        const float dx = l.world_x - position[0], dy = l.world_y - position[1], dz = l.height - position[2];
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (d <= l.outer_radius) locals.push_back({&l, d});
    }
    std::stable_sort(locals.begin(), locals.end(), [](const Local& a, const Local& b) {
        return std::strong_order(a.distance, b.distance) > 0;  // the farthest first
    });
    for (const auto& [l, d] : locals) {
        const uint32_t set = set_of(*l);
        if (set == 0) continue;
        float w;
        if (d >= l->outer_radius) w = 0.0f;
        else if (l->inner_radius >= d || l->inner_radius >= l->outer_radius) w = 1.0f;
        else w = (l->outer_radius - d) / (l->outer_radius - l->inner_radius);
        state = light_state_blend(state, light_state_for_params(tables, set, time), w);
    }
    return state;
}

std::optional<std::pair<float, float>> ocean_factors(uint8_t submersion, float z) {
    if (static_cast<Submersion>(submersion) != Submersion::Ocean) return std::nullopt;
    const float clamped = std::clamp(z, -30.0f, 0.0f);
    const float s = clamped * 0.033333335f + 1.0f;
    return std::pair{(1.0f + s) * 0.5f, s * 0.25f + 0.75f};
}

}  // namespace korvath::formats

#include "korvath/m2/ribbon.hpp"

#include <algorithm>

#include "bytes.hpp"
#include "korvath/m2/header_arrays.hpp"

namespace korvath::m2 {

namespace {

using detail::Bytes;

constexpr uint64_t kRibbonRecord = 220;
constexpr uint32_t kMd20 = 0x3032444D;

uint8_t blend_code(uint16_t blend) {
    switch (blend) {
        case 1: return 2;
        case 2: return 1;
        case 3:
        case 4: return 0;
        default: return 3;
    }
}

std::optional<std::map<uint16_t, std::vector<std::pair<float, uint8_t>>>> visibility(const Bytes& b, uint64_t h) {
    if (b.i16(h + 2) != -1) return std::nullopt;
    const uint64_t n = std::min<uint64_t>(b.u32(h + 12), b.u32(h + 20));
    const uint64_t times = b.u32(h + 16), values = b.u32(h + 24);
    if (n == 0 || !b.fits(times, 4 * n) || !b.fits(values, n)) return std::nullopt;

    std::map<uint16_t, std::vector<std::pair<float, uint8_t>>> out;
    bool hidden = false;
    // The sequences whose id, start and end lie inside the file.
    const M2Records sequences = m2_records(b.d, M2Array::Sequences, 12);
    for (uint64_t s = 0; s < sequences.count; ++s) {
        const uint64_t rec = *sequences.at(s);
        const uint16_t id = b.u16(rec);
        const uint32_t start = b.u32(rec + 4), end = b.u32(rec + 8);
        // The last key at or before the start; the first key when every key is later.
        uint8_t initial = b.u8(values);
        for (uint64_t i = 0; i < n; ++i)
            if (b.u32(times + 4 * i) <= start) initial = b.u8(values + i);
        std::vector<std::pair<float, uint8_t>> list{{0.0f, initial}};
        for (uint64_t i = 0; i < n; ++i) {
            const uint32_t t = b.u32(times + 4 * i);
            const uint8_t v = b.u8(values + i);
            if (t > start && t <= end && v != list.back().second)
                list.emplace_back(static_cast<float>(t - start) / 1000.0f, v);
        }
        for (const auto& [time, v] : list) hidden = hidden || v == 0;
        out.try_emplace(id, std::move(list));
    }
    if (!hidden) return std::nullopt;
    return out;
}

}  // namespace

std::vector<M2Ribbon> m2_read_ribbons(std::span<const uint8_t> file) {
    const Bytes b{file};
    std::vector<M2Ribbon> out;
    if (b.size() < 316 || b.u32(0) != kMd20) return out;

    std::vector<std::optional<std::string>> names;
    if (auto model = m2_parse(file)) names = m2_texture_names(model->textures);

    const uint64_t count = b.u32(0x134), offset = b.u32(0x138);
    if (count < 1 || count > 256 || !b.fits(offset, count * kRibbonRecord)) return out;
    const auto [start, end] = m2_first_sequence_range(file);
    const uint64_t flag_count = b.u32(0x84), flag_offset = b.u32(0x88);

    out.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t e = offset + kRibbonRecord * i;
        M2Ribbon r;
        if (b.u32(e + 0x14) != 0) {
            const uint64_t at = b.u32(e + 0x18);
            if (b.fits(at, 2)) {
                const uint16_t index = b.u16(at);
                if (index < names.size() && names[index]) r.texture = names[index];
            }
        }
        if (b.u32(e + 0x1C) != 0) {
            const uint64_t at = b.u32(e + 0x20);
            if (b.fits(at, 2)) {
                const uint64_t index = b.u16(at);
                const uint64_t flag = flag_offset + 4 * index;
                if (index < flag_count && b.fits(flag, 4)) {
                    r.has_material = true;
                    r.blend = b.u16(flag + 2);
                    r.blend_code = blend_code(r.blend);
                }
            }
        }
        r.bone = b.u16(e + 4);
        r.position = b.vec3(e + 8);
        r.color = m2_track_first_sequence_vec3(file, e + 0x24, {1, 1, 1}, start, end);
        r.alpha = m2_track_first_sequence_fixed16(file, e + 0x40, 1.0f, start, end);
        r.height_above = m2_track_first_sequence_f32(file, e + 0x5C, 0.0f, start, end);
        r.height_below = m2_track_first_sequence_f32(file, e + 0x78, 0.0f, start, end);
        r.edges_per_second = b.f32(e + 0x94);
        const float lifetime = b.f32(e + 0x98);
        r.edge_lifetime = lifetime >= 0.25f ? lifetime : 0.25f;
        r.gravity = b.f32(e + 0x9C);
        r.texture_rows = std::max<uint16_t>(b.u16(e + 0xA0), 1);
        r.texture_cols = std::max<uint16_t>(b.u16(e + 0xA2), 1);
        if (b.u32(e + 0xA4 + 20) != 0) {
            const uint64_t at = b.u32(e + 0xA4 + 24);
            if (b.fits(at, 2)) r.texture_slot = b.u16(at);
        }
        r.visibility = visibility(b, e + 0xC0);
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace korvath::m2

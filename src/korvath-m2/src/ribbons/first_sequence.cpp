#include "korvath/m2/first_sequence.hpp"

#include "bytes.hpp"
#include "korvath/core/utf8.hpp"
#include "korvath/m2/header_arrays.hpp"

namespace korvath::m2 {

namespace {

using detail::Bytes;

template <typename T, typename Read>
FirstSequenceTrack<T> first_sequence(std::span<const uint8_t> file, uint64_t h, const T& fallback, uint32_t start,
                                     uint32_t end, uint64_t value_size, Read read) {
    const Bytes b{file};
    FirstSequenceTrack<T> out;
    if (!b.fits(h, 28)) {
        out.keys.push_back({0, fallback});
        return out;
    }
    const uint64_t n = std::min<uint64_t>(b.u32(h + 12), b.u32(h + 20));
    const uint64_t times = b.u32(h + 16), values = b.u32(h + 24);
    if (n == 0 || !b.fits(times, 4 * n) || !b.fits(values, n * value_size)) {
        out.keys.push_back({0, fallback});
        return out;
    }
    out.interpolation = b.u16(h);
    const bool global = b.i16(h + 2) != -1;
    std::vector<M2Key<T>> keys;
    keys.reserve(n);
    for (uint64_t i = 0; i < n; ++i) keys.push_back({b.u32(times + 4 * i), read(b, values + value_size * i)});
    if (global || !(start != 0 || end < keys.back().time)) {
        out.keys = std::move(keys);
        return out;
    }
    for (const auto& k : keys) {
        if (k.time <= start) {
            if (!out.keys.empty() && out.keys.front().time == 0) {
                out.keys.front().value = k.value;
            } else {
                out.keys.insert(out.keys.begin(), {0, k.value});
            }
        } else if (k.time < end) {
            out.keys.push_back({k.time - start, k.value});
        } else {
            out.keys.push_back({end - start, k.value});
            break;
        }
    }
    return out;
}

}  // namespace

std::vector<std::optional<std::string>> m2_texture_names(std::span<const M2Texture> textures) {
    std::vector<std::optional<std::string>> out;
    out.reserve(textures.size());
    for (const auto& t : textures) {
        std::string name = utf8::lossy(
            std::span(reinterpret_cast<const uint8_t*>(t.name.data()), t.name.size()));
        while (!name.empty() && name.back() == '\0') name.pop_back();
        if (name.empty()) {
            out.emplace_back();
        } else {
            out.emplace_back(std::move(name));
        }
    }
    return out;
}

std::pair<uint32_t, uint32_t> m2_first_sequence_range(std::span<const uint8_t> file) {
    const auto first = m2_sequence(file, 0);
    if (!first) return {0, 0xFFFFFFFF};
    return {first->start, first->end};
}

FirstSequenceTrack<Vec3> m2_track_first_sequence_vec3(std::span<const uint8_t> file, uint64_t h, const Vec3& fallback,
                                                      uint32_t start, uint32_t end) {
    return first_sequence<Vec3>(file, h, fallback, start, end, 12, [](const Bytes& b, uint64_t at) { return b.vec3(at); });
}

FirstSequenceTrack<float> m2_track_first_sequence_fixed16(std::span<const uint8_t> file, uint64_t h, float fallback,
                                                          uint32_t start, uint32_t end) {
    return first_sequence<float>(file, h, fallback, start, end, 2, [](const Bytes& b, uint64_t at) {
        return static_cast<float>(b.i16(at)) / 32767.0f;
    });
}

FirstSequenceTrack<float> m2_track_first_sequence_f32(std::span<const uint8_t> file, uint64_t h, float fallback,
                                                      uint32_t start, uint32_t end) {
    return first_sequence<float>(file, h, fallback, start, end, 4, [](const Bytes& b, uint64_t at) { return b.f32(at); });
}

}  // namespace korvath::m2

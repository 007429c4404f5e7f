#include "korvath/formats/ribbons/ribbon_tracks.hpp"

#include "models/file_bytes.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;

template <typename V>
void cut_to_window(std::vector<std::pair<uint32_t, V>>& keys, TimeWindow w) {
    std::vector<std::pair<uint32_t, V>> out;
    out.reserve(keys.size() + 1);
    for (const auto& [t, v] : keys) {
        if (t > w.start) {
            if (t >= w.end) {
                out.emplace_back(w.end - w.start, v);
                break;
            }
            out.emplace_back(t - w.start, v);
        } else if (!out.empty() && out.front().first == 0) {
            out.front().second = v;
        } else {
            out.insert(out.begin(), {0, v});
        }
    }
    keys = std::move(out);
}

template <typename V, typename ReadValue>
ValueTrack<V> read_value_track(std::span<const uint8_t> file, uint64_t offset, const V& fallback,
                               TimeWindow window, uint64_t value_size, ReadValue read_value) {
    const FileBytes b{file};
    const auto h = value_track_header(file, offset);
    if (!h || !b.fits_array(h->values_offset, h->key_count, value_size)) {
        return ValueTrack<V>{{{0, fallback}}, 0};
    }
    ValueTrack<V> track;
    track.keys.reserve(h->key_count);
    for (uint64_t i = 0; i < h->key_count; ++i) {
        track.keys.emplace_back(b.u32(h->times_offset + 4 * i), read_value(b, h->values_offset + value_size * i));
    }
    if (h->global_sequence == -1 && !track.keys.empty() &&
        (window.start != 0 || window.end < track.keys.back().first)) {
        cut_to_window(track.keys, window);
    }
    track.interpolation = b.u16(offset);
    return track;
}

}  // namespace

std::optional<ValueTrackHeader> value_track_header(std::span<const uint8_t> file, uint64_t offset) {
    const FileBytes b{file};
    if (!b.fits(offset, 28)) return std::nullopt;
    const uint32_t count = std::min(b.u32(offset + 12), b.u32(offset + 20));
    const uint32_t times = b.u32(offset + 16);
    if (count == 0 || !b.fits_array(times, count, 4)) return std::nullopt;
    return ValueTrackHeader{count, times, b.i16(offset + 2), b.u32(offset + 24)};
}

TimeWindow first_sequence_window(std::span<const uint8_t> file) {
    const FileBytes b{file};
    if (b.fits(28, 8) && b.u32(28) != 0) {
        const uint32_t at = b.u32(32);
        if (b.fits(at, 68)) return {b.u32(at + 4), b.u32(at + 8)};
    }
    return {};
}

ValueTrack<m2::Vec3> value_track_read_vec3(std::span<const uint8_t> file, uint64_t offset,
                                           const m2::Vec3& fallback, TimeWindow window) {
    return read_value_track(file, offset, fallback, window, 12,
                            [](const FileBytes& b, uint64_t at) { return b.vec3(at); });
}

ValueTrack<float> value_track_read_fixed16(std::span<const uint8_t> file, uint64_t offset,
                                           float fallback, TimeWindow window) {
    return read_value_track(file, offset, fallback, window, 2, [](const FileBytes& b, uint64_t at) {
        return static_cast<float>(b.i16(at)) / 32767.0f;
    });
}

ValueTrack<float> value_track_read_f32(std::span<const uint8_t> file, uint64_t offset,
                                       float fallback, TimeWindow window) {
    return read_value_track(file, offset, fallback, window, 4,
                            [](const FileBytes& b, uint64_t at) { return b.f32(at); });
}

void value_track_window_scalar(std::vector<std::pair<uint32_t, float>>& keys, TimeWindow window) {
    cut_to_window(keys, window);
}

}  // namespace korvath::formats

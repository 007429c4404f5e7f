#pragma once
// Ribbon emitter values (colour, opacity, heights) as millisecond key lists cut to the first
// sequence, or whole when they run on a global sequence.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "korvath/m2/types.hpp"

namespace korvath::formats {

template <typename V>
struct ValueTrack {
    std::vector<std::pair<uint32_t, V>> keys;  // (time ms, value), file order
    uint16_t interpolation = 0;
};

struct ValueTrackHeader {
    uint32_t key_count = 0;
    uint32_t times_offset = 0;
    int16_t global_sequence = -1;
    uint32_t values_offset = 0;
};

struct TimeWindow {
    uint32_t start = 0;
    uint32_t end = 0xFFFFFFFFu;
};

std::optional<ValueTrackHeader> value_track_header(std::span<const uint8_t> file, uint64_t offset);
TimeWindow first_sequence_window(std::span<const uint8_t> file);
ValueTrack<m2::Vec3> value_track_read_vec3(std::span<const uint8_t> file, uint64_t offset,
                                           const m2::Vec3& fallback, TimeWindow window);
ValueTrack<float> value_track_read_fixed16(std::span<const uint8_t> file, uint64_t offset,
                                           float fallback, TimeWindow window);
ValueTrack<float> value_track_read_f32(std::span<const uint8_t> file, uint64_t offset,
                                       float fallback, TimeWindow window);
// Cuts keys to the window: the last key at or before the start moves to 0, keys inside move by
// -start, the first key at or after the end is placed at end - start.
void value_track_window_scalar(std::vector<std::pair<uint32_t, float>>& keys, TimeWindow window);

}  // namespace korvath::formats

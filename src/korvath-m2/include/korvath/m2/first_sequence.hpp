#pragma once
// Reads of a model's raw bytes that serve the ribbon reader and the emitter readers: texture
// names as text, the first sequence's time range, and tracks cut to that range.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "korvath/m2/anim_track.hpp"
#include "korvath/m2/model.hpp"

namespace korvath::m2 {

// One optional name per texture record: UTF-8 (invalid sequences replaced), trailing NULs
// removed; none when nothing is left.
std::vector<std::optional<std::string>> m2_texture_names(std::span<const M2Texture> textures);

// (start, end) of the first sequence record, or (0, 0xFFFFFFFF) when there is none.
std::pair<uint32_t, uint32_t> m2_first_sequence_range(std::span<const uint8_t> file);

template <typename T>
struct FirstSequenceTrack {
    uint16_t interpolation = 0;
    std::vector<M2Key<T>> keys;
};

// The track at `header_offset` with its keys clipped to [start, end] (unless it runs on a global
// sequence or already fits); one key (0, fallback) when its arrays do not fit.
FirstSequenceTrack<Vec3> m2_track_first_sequence_vec3(std::span<const uint8_t> file, uint64_t header_offset,
                                                      const Vec3& fallback, uint32_t start, uint32_t end);
// i16 fixed point read as value / 32767.
FirstSequenceTrack<float> m2_track_first_sequence_fixed16(std::span<const uint8_t> file, uint64_t header_offset,
                                                          float fallback, uint32_t start, uint32_t end);
FirstSequenceTrack<float> m2_track_first_sequence_f32(std::span<const uint8_t> file, uint64_t header_offset,
                                                      float fallback, uint32_t start, uint32_t end);

}  // namespace korvath::m2

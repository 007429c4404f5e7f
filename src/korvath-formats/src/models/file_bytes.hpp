#pragma once
// Bounds-checked little-endian reads straight from a model file's bytes: the shared byte view
// plus the model's vector and quaternion reads.

#include "korvath/core/le_bytes.hpp"
#include "korvath/m2/types.hpp"

namespace korvath::formats::detail {

struct FileBytes : LeBytes {
    m2::Vec3 vec3(uint64_t at) const { return {f32(at), f32(at + 4), f32(at + 8)}; }
    m2::Quat quat(uint64_t at) const { return {f32(at), f32(at + 4), f32(at + 8), f32(at + 12)}; }
};

}  // namespace korvath::formats::detail

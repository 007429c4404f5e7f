#pragma once
// Truncating single-precision arithmetic in integers only: the same bits on every machine.
// Zero and subnormal operands count as zero, results truncate instead of rounding, and there
// are no infinities or NaNs: a result below the normal range is +0, one above it the largest
// finite value of its sign.

#include <cstdint>

namespace korvath::formats {

float soft_f32_add(float a, float b);
float soft_f32_mul(float a, float b);

// (a + x) * b * 0.01, each step in the operations above; a and b converted by truncation.
float soft_stat_scale(int32_t a, int32_t b, float x);

// An integer converted to f32 by truncation (low bits dropped, never rounded).
float soft_f32_from_i32(int32_t v);

}  // namespace korvath::formats

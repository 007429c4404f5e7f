#pragma once

namespace korvath::formats {

// The divisor of ocean depth bytes when the caller sets none.
inline constexpr float kOceanDepthDivisorDefault = 255.0f;

// The divisor a value of ZAT_OCEAN_DEPTH_DIV gives: the value when it parses as a number above
// 0, else the default (nullptr: unset). The program reads the variable; the library is passed
// the divisor.
float ocean_depth_divisor_parse(const char* text);

}  // namespace korvath::formats

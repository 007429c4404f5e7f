#pragma once

namespace korvath::formats {

// The divisor of ocean depth bytes: ZAT_OCEAN_DEPTH_DIV when it parses as a number above 0,
// else 255. Read once per process, on first use.
float ocean_depth_divisor();

// The divisor a value of ZAT_OCEAN_DEPTH_DIV gives (nullptr: unset).
float ocean_depth_divisor_parse(const char* text);

}  // namespace korvath::formats

#pragma once
// How jewelry texts print their numbers.

#include <cmath>
#include <fmt/format.h>
#include <string>

namespace tessmar::rogue::jewelry {

// A percent in a sentence: one decimal below 10 when it has one ("2.5%"), else whole ("12%").
inline std::string percent_sentence_text(double x) {
    const double r = std::round(x * 10) / 10;
    if (std::fabs(x) >= 10 || r == std::floor(r)) return fmt::format("{:.0f}%", std::round(x));
    return fmt::format("{:.1f}%", r);
}

// A percent in a short line: whole, ties to the even neighbour ("13%").
inline std::string percent_line_text(double x) { return fmt::format("{:.0f}%", x); }

// A count from a float: truncated, negative and NaN 0, saturated at 2^32 − 1.
inline uint32_t count_from(float v) {
    if (!(v > 0)) return 0;
    if (v >= 4294967296.0f) return UINT32_MAX;
    return static_cast<uint32_t>(v);
}

}  // namespace tessmar::rogue::jewelry

#include "ui_text/layout/break_rules.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace korvath::app::ui_text::layout {
namespace {

using Range = std::pair<uint32_t, uint32_t>;  // inclusive

template <size_t N>
bool in_ranges(const std::array<Range, N>& ranges, uint32_t cp) {
    return std::any_of(ranges.begin(), ranges.end(), [cp](const Range& r) { return cp >= r.first && cp <= r.second; });
}

template <size_t N>
bool in_sorted(const std::array<uint32_t, N>& set, uint32_t cp) {
    return std::binary_search(set.begin(), set.end(), cp);
}

constexpr std::array<Range, 8> kWhitespace = {{{0x0009, 0x000D}, {0x0020, 0x0020}, {0x1680, 0x1680},
                                               {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F},
                                               {0x205F, 0x205F}, {0x3000, 0x3000}}};

constexpr std::array<uint32_t, 25> kOpening = {
    0x0024, 0x0028, 0x005B, 0x005C, 0x007B, 0x2018, 0x201C, 0x2035, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010,
    0x3014, 0x301D, 0xFE59, 0xFE5B, 0xFE5D, 0xFF04, 0xFF08, 0xFF3B, 0xFF5B, 0xFFE1, 0xFFE5, 0xFFE6};

constexpr std::array<uint32_t, 57> kClosing = {
    0x0021, 0x0025, 0x0029, 0x002C, 0x002E, 0x003A, 0x003B, 0x003F, 0x005D, 0x007D, 0x00B0, 0x00B7, 0x2013,
    0x2014, 0x2019, 0x201D, 0x2022, 0x2026, 0x2027, 0x2032, 0x2033, 0x2103, 0x3001, 0x3002, 0x3009, 0x300B,
    0x300D, 0x300F, 0x3011, 0x3015, 0x301E, 0x30FC, 0xFE30, 0xFE50, 0xFE51, 0xFE52, 0xFE54, 0xFE55, 0xFE56,
    0xFE57, 0xFE5A, 0xFE5C, 0xFE5E, 0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D,
    0xFF5D, 0xFF70, 0xFF9E, 0xFF9F, 0xFFE0};

constexpr std::array<Range, 5> kCjk = {
    {{0x1100, 0x11FF}, {0x3000, 0xD7AF}, {0xF900, 0xFAFF}, {0xFF00, 0xFF9F}, {0xFFA0, 0xFFDC}}};

static_assert(std::is_sorted(kOpening.begin(), kOpening.end()) && std::is_sorted(kClosing.begin(), kClosing.end()));

}  // namespace

bool break_whitespace(uint32_t cp) { return in_ranges(kWhitespace, cp); }
bool break_opening(uint32_t cp) { return in_sorted(kOpening, cp); }
bool break_closing(uint32_t cp) { return in_sorted(kClosing, cp); }
bool break_cjk(uint32_t cp) { return in_ranges(kCjk, cp); }

bool break_before(std::optional<uint32_t> previous, uint32_t current) {
    if (previous && (*previous == '-' || *previous == '/' || *previous == ':')) return true;
    if (!previous || break_whitespace(*previous)) return false;
    if (break_whitespace(current)) return true;
    if (break_opening(*previous) || break_closing(current)) return false;
    return break_cjk(current);
}

}  // namespace korvath::app::ui_text::layout

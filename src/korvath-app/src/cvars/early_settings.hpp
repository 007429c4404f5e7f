#pragma once
// Settings read before the CVar store exists (window creation, sound device set-up): the
// saved configuration's value, else the built-in default.

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvath::app::cvars {

// The saved value of a setting (names compared without case) read as a number, else its
// built-in default for the locale read as a number; none when neither reads.
std::optional<double> settings_number_early(std::string_view name, uint32_t locale_key = 0);

struct Resolution {
    uint32_t width = 0;
    uint32_t height = 0;
    bool operator==(const Resolution&) const = default;
};
inline constexpr Resolution kDefaultResolution{1600, 900};

// The saved gxResolution ("<width>x<height>", both unsigned decimal and not 0); 1600 x 900
// when absent or malformed.
Resolution saved_resolution();
std::optional<Resolution> parse_resolution(std::string_view text);

}  // namespace korvath::app::cvars

#pragma once
// Settings read before the CVar store exists (window creation, sound device set-up): the
// saved configuration's value, else the built-in default.

#include <cstdint>
#include <optional>
#include <string_view>

#include "window_config/primary_window.hpp"

namespace korvath::app::cvars {

// The saved value of a setting (names compared without case) read as a number, else its
// built-in default for the locale read as a number; none when neither reads.
std::optional<double> settings_number_early(std::string_view name, uint32_t locale_key = 0);

// The saved gxResolution as a window size (window_config::window_size_parse); 1600 x 900 when
// absent or malformed.
window_config::WindowSize saved_resolution();

}  // namespace korvath::app::cvars

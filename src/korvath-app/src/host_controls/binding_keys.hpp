#pragma once
// Key names of captured input for the game layer's key-binding page, and the text clean-up of
// interface titles.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "korvath/platform/input.hpp"

namespace korvath::app::host_controls {

enum class WheelDirection : uint8_t { None, Up, Down };

// "ALT-", "CTRL-", "SHIFT-" in that order, then the base name of a mouse button (BUTTON3 for
// the middle one, BUTTON4 forward, BUTTON5 back, BUTTON<n + 1> for other buttons 5 to 19) or
// of a wheel step; none for the left and right buttons and other numbers.
std::optional<std::string> host_mouse_binding_key(platform::MouseButton button, uint16_t number,
                                                  WheelDirection wheel, bool alt, bool ctrl,
                                                  bool shift);

// The text without "|c" + eight colour digits and "|r" escapes (either letter case), trimmed.
std::string strip_color_codes(std::string_view text);

}  // namespace korvath::app::host_controls

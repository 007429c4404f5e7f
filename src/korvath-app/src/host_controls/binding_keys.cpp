#include "host_controls/binding_keys.hpp"

#include <fmt/format.h>

#include "cvars/number_text.hpp"

namespace korvath::app::host_controls {

std::optional<std::string> host_mouse_binding_key(platform::MouseButton button, uint16_t number,
                                                  WheelDirection wheel, bool alt, bool ctrl,
                                                  bool shift) {
    std::string base;
    if (wheel != WheelDirection::None) {
        base = wheel == WheelDirection::Up ? "MOUSEWHEELUP" : "MOUSEWHEELDOWN";
    } else {
        switch (button) {
            case platform::MouseButton::Middle: base = "BUTTON3"; break;
            case platform::MouseButton::Forward: base = "BUTTON4"; break;
            case platform::MouseButton::Back: base = "BUTTON5"; break;
            case platform::MouseButton::Other:
                if (number < 5 || number > 19) return std::nullopt;
                base = fmt::format("BUTTON{}", number + 1);
                break;
            case platform::MouseButton::Left:
            case platform::MouseButton::Right: return std::nullopt;
        }
    }
    return fmt::format("{}{}{}{}", alt ? "ALT-" : "", ctrl ? "CTRL-" : "", shift ? "SHIFT-" : "",
                       base);
}

std::string strip_color_codes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '|' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'c' || next == 'C') {
                i += 9;  // the bar, the letter and eight digits
                continue;
            }
            if (next == 'r' || next == 'R') {
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return std::string(cvars::trim_unicode_space(out));
}

}  // namespace korvath::app::host_controls

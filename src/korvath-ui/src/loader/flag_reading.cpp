#include "korvath/ui/loader/value_readers.hpp"
#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::loader {

std::optional<bool> parse_flag_char(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    if (first == '0' || first == 'F' || first == 'N' || first == 'f' || first == 'n') return false;
    if ((first >= '1' && first <= '9') || first == 'T' || first == 'Y' || first == 't' || first == 'y') return true;
    if (equal_ignoring_ascii_case(text, "on") || equal_ignoring_ascii_case(text, "enabled")) return true;
    if (equal_ignoring_ascii_case(text, "off") || equal_ignoring_ascii_case(text, "disabled")) return false;
    return std::nullopt;
}

}  // namespace korvath::ui::loader

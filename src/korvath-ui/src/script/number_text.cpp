#include "script/number_text.hpp"

#include <charconv>

namespace korvath::ui {

std::string positional_number_text(double value) {
    if (value == 0) return "0";
    char buffer[400];  // the longest fixed text of a finite double is 309 digits, a sign and a fraction
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return r.ec == std::errc() ? std::string(buffer, r.ptr) : std::string("?");
}

}  // namespace korvath::ui

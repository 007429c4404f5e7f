#include "tessmar/rogue/fonts/percent_text.hpp"

#include <fmt/format.h>

namespace tessmar::rogue::fonts {

std::string percent_text(float fraction) {
    auto text = fmt::format("{:.1f}", fraction * 100.0f);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

}  // namespace tessmar::rogue::fonts

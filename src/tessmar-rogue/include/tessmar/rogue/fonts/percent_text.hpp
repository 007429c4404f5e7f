#pragma once
// A fraction as a percentage text: one decimal, none when it is 0 ("25", "12.5", "33.3").

#include <string>

namespace tessmar::rogue::fonts {

std::string percent_text(float fraction);

}  // namespace tessmar::rogue::fonts

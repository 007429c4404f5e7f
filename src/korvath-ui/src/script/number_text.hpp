#pragma once
// Numbers as the engine writes them for saved values and plain keys: the shortest decimal
// text that reads back as the same 64-bit float, in positional notation (no exponent); whole
// numbers as their exact digits; negative zero as 0.

#include <string>

namespace korvath::ui {

// For finite numbers only.
std::string positional_number_text(double value);

}  // namespace korvath::ui

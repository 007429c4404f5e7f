#pragma once
// The one printed form of script numbers (%.14g in the client's conventions) and the one
// reading of texts as numbers, shared by the VM's coercions, the libraries and the binding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "korvath/lua/stdlib/cfmt.hpp"

namespace korvath::lua {

// The text of a script number, at most 32 bytes, without allocating.
FixedText number_to_text(double x);
// Appends the same text to a growable buffer.
void append_number_text(std::string& out, double x);
// The same text as an owned string.
std::string lua_number_to_string(double x);

struct ParsedNumber {
    bool ok = false;
    double value = 0.0;
};

// Reads a decimal number with optional sign, fraction and exponent (e, E, d or D), surrounded
// by white space; the text ends at its first zero byte. No hex, inf or nan.
ParsedNumber text_to_number(std::string_view bytes);

struct ParsedUnsigned {
    std::uint32_t value = 0;
    std::size_t end = 0;  // index just past the last digit; 0 with value 0: no digits
};

// Digits in base 2..36 (an optional sign, "0x" for base 16) accumulated in 32 bits; an overflow
// gives 4294967295, a '-' negates modulo 2^32.
ParsedUnsigned text_to_unsigned(std::string_view bytes, unsigned base);

}  // namespace korvath::lua

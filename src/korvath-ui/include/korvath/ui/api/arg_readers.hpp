#pragma once
// Readers of loosely typed script arguments: integers, numbers and strings are looked at,
// every other kind is unusable. Strings must be valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "korvath/binding/value.hpp"
#include "korvath/lua/heap.hpp"
#include "korvath/ui/anchor_point.hpp"

namespace korvath::ui {

// An integer or number, or a string that reads as a decimal float as it stands.
bool value_is_numeric(const binding::Value& v);
// The same with the string trimmed of Unicode white space first.
bool value_is_numeric_trimmed(const binding::Value& v);

// Argument `index` (from 0) of a list of `count`: a trimmed string by the unsigned 32-bit
// reading; a number unless negative or NaN, clamped to 4294967295 and truncated; an integer
// in [0, 2^32). None at or beyond the count and for every other value.
std::optional<uint32_t> arg_opt_u32(const binding::MultiValue& args, size_t count, size_t index);

// A trimmed string read as a 32-bit float, a number or integer rounded to the nearest one.
std::optional<float> value_to_opt_f32(const binding::Value& v);

// An anchor point name of a script string (Invalid for any other text).
AnchorPoint lua_string_anchor_point(lua::CompactStr text);

}  // namespace korvath::ui

#pragma once
// Readings of script values and names that the frame and region methods share: flags, optional
// texts, draw layers and the name that `$parent` stands for.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "korvath/binding/value.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// A flag text: empty is unset; a first character 0, F, N, f or n is false, 1 to 9, T, Y, t or
// y true; otherwise "on" and "enabled" (ASCII case ignored) are true, "off" and "disabled"
// false; anything else is unset.
std::optional<bool> parse_flag_char(std::string_view text);

// A flag argument: absent, a light userdata, a table, a function and other kinds give the
// default; nil 0; a boolean 0 or 1; an integer its low 32 bits; a number truncated toward zero
// to 64 bits and then its low 32 bits (NaN and numbers outside the signed 64-bit range give 0);
// a string by parse_flag_char, unset giving the default.
uint32_t lua_value_to_flag(const std::optional<binding::Value>& value, uint32_t default_value);

// An integer, number or string as text (numbers in the VM's form, invalid UTF-8 replaced);
// none for every other kind.
std::optional<std::string> lua_value_to_opt_string(const Lua& lua, const binding::Value& value);

// BACKGROUND, BORDER, ARTWORK, OVERLAY or HIGHLIGHT after trimming Unicode white space and
// folding ASCII letters to upper case; none for anything else.
std::optional<DrawLayer> draw_layer_from_name(std::string_view text);

// The name `$parent` stands for: the first non-empty name on the way up from the handle
// through live frames and their parent links; "Top" when there is none.
std::string frame_name_for_parent(const UiModel& model, std::optional<FrameHandle> parent);

}  // namespace korvath::ui

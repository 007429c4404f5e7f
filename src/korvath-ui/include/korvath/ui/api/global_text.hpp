#pragma once
// Readers of script globals and table fields as text, for callbacks that must not fail.

#include <optional>
#include <string>
#include <string_view>

#include "korvath/binding/handles.hpp"

namespace korvath::ui {

// The global of that name (metamethods apply) as text, a number in its script text form;
// none when the text is empty, the value is of another kind or the read fails.
std::optional<std::string> lua_global_text(const binding::Lua& lua, std::string_view name);
// The same with the empty text for none.
std::string global_text_or_empty(const binding::Lua& lua, std::string_view name);
// The field as text (metamethods apply); none on any error.
std::optional<std::string> lua_table_try_get_string(const binding::LuaTable& table, std::string_view key);

}  // namespace korvath::ui

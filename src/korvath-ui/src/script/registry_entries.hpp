#pragma once
// Entries of the script state's registry by name, read raw.

#include <optional>
#include <string_view>

#include "korvath/binding/value.hpp"

namespace korvath::ui {

binding::Value registry_value(const binding::Lua& lua, std::string_view name);
// None unless the entry is a function.
std::optional<binding::LuaFunction> registry_function(const binding::Lua& lua, std::string_view name);

}  // namespace korvath::ui

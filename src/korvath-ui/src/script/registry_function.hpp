#pragma once
// A function stored in the script state's registry under a name.

#include <optional>
#include <string_view>

#include "korvath/binding/handles.hpp"

namespace korvath::ui {

// The registry entry read raw; none unless it is a function.
std::optional<binding::LuaFunction> registry_function(const binding::Lua& lua, std::string_view name);

}  // namespace korvath::ui

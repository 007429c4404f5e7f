#pragma once
// Queries on one level of a state's call stack: whether it exists, its line for stack dumps,
// and which untrusted code (macro or non-secure add-on) the function there belongs to.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "korvath/binding/handles.hpp"

namespace korvath::binding {

bool stack_level_exists(const Lua& lua, uint64_t level);

// The line a stack dump shows for one level: "{chunk id}:{line}:" then " in function `name'",
// " in main chunk", " ?" for a host function, or " in function <{chunk id}:{defined}>".
std::string format_stack_level(const lua::StackInfo& level, const Lua& lua);
std::optional<std::string> stack_level_line(const Lua& lua, uint64_t level);

struct CodeOwner {
    enum Kind : uint8_t { EndOfStack, Undecided, Macro, AddOn } kind = Undecided;
    std::string addon;
};

// The add-on folder a source names: one leading "@" skipped, then the exact prefix
// "Interface\AddOns\" and the folder up to the next "\"; none for any other shape.
std::optional<std::string_view> addon_folder_of_source(std::string_view source);

// The add-on lookup of the UI's add-on list (none without a UI model).
using AddonForSource = std::function<std::optional<std::string>(std::string_view source)>;
CodeOwner code_owner_at_level(const Lua& lua, uint64_t level,
                              const std::optional<LuaTable>& context_table,
                              const AddonForSource& addon_for_source);

}  // namespace korvath::binding

#pragma once
// Queries on one level of a state's call stack: whether it exists, its line for stack dumps,
// and which untrusted code (macro or non-secure add-on) the function there belongs to.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "korvath/binding/handles.hpp"

namespace korvath::binding {

bool stack_level_exists(const Lua& lua, uint64_t level);

// The formatter of a level's line belongs to the client's settings API.
using StackLevelFormatter = std::function<std::string(const lua::StackInfo&, const Lua&)>;
std::optional<std::string> stack_level_line(const Lua& lua, uint64_t level,
                                            const StackLevelFormatter& format);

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

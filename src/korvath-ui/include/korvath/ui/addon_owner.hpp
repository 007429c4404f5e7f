#pragma once
// Which non-secure add-on a piece of script code belongs to, by the source of its chunk, for
// the protected-action check's walk over the call stack.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "korvath/binding/stack_levels.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// The add-on whose folder ("@Interface\AddOns\<folder>\...", the prefix's case exact) the
// source lies in: the first add-on whose name equals the folder ignoring ASCII case, by its
// stored name, when it is INSECURE or BANNED; none for a SECURE add-on, no match or a source
// of another shape.
std::optional<std::string> addon_for_source(std::span<const AddonRecord> addons, std::string_view source);

// The owner of the code at a level of `lua`'s call stack: the function context table first,
// then the source, looked up in the add-on list of `model_lua`'s UiModel (read shared);
// undecided by source when that state has no model.
binding::CodeOwner code_owner_at_level(const Lua& lua, uint64_t level,
                                       const std::optional<binding::LuaTable>& context_table,
                                       const Lua& model_lua);

}  // namespace korvath::ui

#pragma once
// The interface engine's half of saved variables: the names to save, the files that failed to
// load (which must not be overwritten), the writer that turns live globals into declaration
// text that rebuilds them when run, and the runner of a loaded file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "korvath/binding/value.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

void ui_saved_variable_mark_failed(const Lua& lua, const std::filesystem::path& file);
bool ui_saved_variable_file_failed(const Lua& lua, const std::filesystem::path& file);
std::vector<std::string> ui_saved_variable_names(const Lua& lua);

// "name = value\n" for each name whose global can be saved; the names that cannot are noted
// once as "saved variables: not serializable, skipped: ..." (a notice and a script warning).
std::string ui_serialize_globals(const Lua& lua, std::span<const std::string> names);
std::string ui_saved_variables_text(const Lua& lua);

// Runs a loaded file as the chunk "(chunk)", without a leading byte order mark and a first
// line starting with "#".
binding::LuaResult<void> ui_exec_text(const Lua& lua, std::string_view text);

// Tables being written, by VM identity.
using TablesInProgress = std::unordered_set<uint64_t>;

// The value's source text at a depth (1 at the top), or none: functions, userdata, threads,
// errors, non-finite numbers, tables deeper than 32 levels and tables inside themselves.
std::optional<std::string> lua_value_to_source(const binding::Value& value, uint32_t depth, TablesInProgress& writing);

}  // namespace korvath::ui

#pragma once
// The paths of the files a markup load reaches, and how they are shown in the load log,
// messages and script chunk names.

#include <optional>
#include <string>
#include <string_view>

namespace korvath::ui::loader {

// "\" becomes "/"; joined to the base directory unless absolute or without a base; empty and
// "." segments dropped; ".." removes the segment before it, and is kept when there is none.
std::string resolve_ui_path(std::optional<std::string_view> base_directory, std::string_view reference);

// The directory of a path (up to its last "/"), or none when it has no "/".
std::optional<std::string_view> ui_path_directory(std::string_view path);

// The prefix and the path, every "/" turned into "\".
std::string ui_display_path(std::string_view prefix, std::string_view path);

// Whether the last dot of the path is followed by exactly "lua" in any letter case.
bool is_lua_path(std::string_view path);

}  // namespace korvath::ui::loader

#pragma once
// "saved-variables.lua" in the local state folder: the UI's own remembered globals as a script
// chunk, one "NAME = value" line each. Single entries are read and edited here as text.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvath::app::ui_saved {

inline constexpr std::string_view kSavedVariablesFile = "saved-variables.lua";
inline constexpr std::string_view kSavedVariablesHeader =
    "-- korvath saved variables: the UI's own remembered settings.\n"
    "-- Written at logout/exit from the live values; executed as a Lua chunk at UI load.\n";

std::optional<std::filesystem::path> saved_variables_path();

// True for a name that can stand alone on the left of "=": letters, digits and "_", not
// starting with a digit, and no reserved word of the script language.
bool plain_script_name(std::string_view name);

// The text after "=" on the first line that assigns the name, trimmed; none without a folder,
// file or such line.
std::optional<std::string> saved_variable_get(std::string_view name);

// Replaces every line that assigns the name with "NAME = value" (or appends one, after the
// header's first line when the file has no lines). A name that is not a plain script name is
// refused with a warning and nothing is written.
void saved_variable_set(std::string_view name, std::string_view value_text);

// The value text of one line for a name, none when the line assigns another name.
std::optional<std::string_view> assigned_value(std::string_view line, std::string_view name);

}  // namespace korvath::app::ui_saved

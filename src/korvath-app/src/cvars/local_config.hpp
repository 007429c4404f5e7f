#pragma once
// "config.toml" in the local state folder: the CVar values that moved off their defaults and
// every key the client does not know, as one [cvars] table of strings under two comment lines.

#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvath::app::cvars {

// Keys as spelled in the file, in byte order.
using LocalConfigMap = std::map<std::string, std::string>;

struct LocalConfigError {
    std::string message;     // the text to log, exactly
    bool malformed = false;  // the file was read but is not a valid document
    std::filesystem::path path;
};

// None when there is no state folder or no file; the map; or the error.
using LocalConfigLoad = std::expected<std::optional<LocalConfigMap>, LocalConfigError>;

inline constexpr std::string_view kLocalConfigFile = "config.toml";
inline constexpr std::string_view kLocalConfigHeader =
    "# korvath local config — CVar values that moved off their defaults.\n"
    "# Managed by the client; hand edits are read on next launch and preserved on save.\n";

// The path of "config.toml", none without a state folder.
std::optional<std::filesystem::path> local_config_path();

LocalConfigLoad local_config_load();
LocalConfigLoad local_config_load_from(const std::filesystem::path& path);

// The document's `cvars` table, or the parser's message. A document without the table is an
// empty map; a value that is not a string makes the document unreadable.
std::expected<LocalConfigMap, std::string> local_config_parse(std::string_view text);

// The file's text for a map: the two header lines, "[cvars]", then one `key = "value"` line
// per entry in byte order (keys quoted when not bare, values with TOML escapes).
std::string local_config_text(const LocalConfigMap& cvars);

// The value of the first key (byte order) equal to `key` under folding; none when there is
// no file, no such key or any error.
std::optional<std::string> local_config_read_key(std::string_view key);

}  // namespace korvath::app::cvars

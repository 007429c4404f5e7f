#pragma once
// Writing a state file so that a crash never leaves it half written.

#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

namespace korvath::app::local_state {

// Makes the missing parent folders, writes the bytes to a sibling "<stem>.tmp", forces them to
// disk and renames that over the target: the target holds the old or the new content.
std::error_code write_file_atomic(const std::filesystem::path& target, std::string_view bytes);

// The temporary sibling write_file_atomic writes first ("config.toml" -> "config.tmp").
std::filesystem::path atomic_temp_path(const std::filesystem::path& target);

// Removes a file; a file that is not there is no error.
std::error_code remove_file_if_present(const std::filesystem::path& path);

}  // namespace korvath::app::local_state

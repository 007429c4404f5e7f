#pragma once
// Folder operations of the add-on handling.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "korvath/core/error.hpp"

namespace korvath::formats {

// Names of the folder's entries that are valid UTF-8, in listing order; empty when the folder
// cannot be listed.
std::vector<std::string> dir_list_names(const std::filesystem::path& folder);

// The file's bytes or the operating system's error ("{path}: {reason}").
Result<std::vector<uint8_t>> fs_read_file(const std::filesystem::path& path);

// True when the path names an existing folder.
bool fs_is_dir(const std::filesystem::path& path);

}  // namespace korvath::formats

#pragma once
// A tiny install for running the real client: a Data folder whose archives the install check
// and the archive set accept, made by our own archive builder.

#include <filesystem>

#include "korvath/core/error.hpp"

namespace korvath::testing {

// Writes `dir`/Data with its archives (the folders on the way are made); returns the Data
// folder, or the file system's error.
Result<std::filesystem::path> write_mini_install(const std::filesystem::path& dir);

}  // namespace korvath::testing

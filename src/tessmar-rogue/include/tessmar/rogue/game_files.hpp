#pragma once
// Files of the installed game's data, read once and kept for the rest of the process.

#include <cstdint>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"

namespace tessmar::rogue {

// A copy of the file at `path` in the game data. Errors: "no game data" when no data folder
// is found, else the game data's own error; a failure is not kept, so a later call retries.
korvath::Result<std::vector<uint8_t>> game_file_cached(std::string_view path);

}  // namespace tessmar::rogue

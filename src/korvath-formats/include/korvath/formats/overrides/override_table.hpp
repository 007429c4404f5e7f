#pragma once
// The process-wide override table: replacement bytes by archive path, consulted by
// game_data_read_file before any archive. Entries are only added or replaced.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath::formats {

// '/' becomes '\', then ASCII A-Z become lower case; other bytes are kept.
std::string override_key(std::string_view path);

// Stores the bytes under the path's key, replacing any earlier entry.
void game_data_override_put(std::string_view path, std::vector<uint8_t> bytes);

// A copy of the stored bytes, or none.
std::optional<std::vector<uint8_t>> game_data_override_get(std::string_view path);

}  // namespace korvath::formats

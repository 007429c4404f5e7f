#pragma once
// The process-wide override table: replacement bytes by archive path, consulted by
// game_data_read_file before any archive. Entries are only added or replaced.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvath::formats {

// '/' becomes '\', then ASCII A-Z become lower case; other bytes are kept.
std::string override_key(std::string_view path);

// Stores the bytes under the path's key, replacing any earlier entry.
void game_data_override_put(std::string_view path, std::vector<uint8_t> bytes);

// A copy of the stored bytes, or none.
std::optional<std::vector<uint8_t>> game_data_override_get(std::string_view path);

// Test seam: the table is empty while the guard lives; its earlier entries come back after.
class ScopedOverrideTable {
public:
    ScopedOverrideTable();
    ~ScopedOverrideTable();
    ScopedOverrideTable(const ScopedOverrideTable&) = delete;
    ScopedOverrideTable& operator=(const ScopedOverrideTable&) = delete;

private:
    std::unordered_map<std::string, std::vector<uint8_t>> saved_;
};

}  // namespace korvath::formats

#pragma once
// LockType.dbc: the cursor and the name of each kind of lock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct LockTypeCatalog {
    std::unordered_map<uint32_t, std::string> cursor_names;
    std::unordered_map<uint32_t, std::string> names;  // localized, may be empty
};

Result<LockTypeCatalog> lock_types_load(const GameData& data);

std::optional<std::string_view> lock_type_cursor_name(const LockTypeCatalog& c, uint32_t id);

// None also for an empty name.
std::optional<std::string_view> lock_type_name(const LockTypeCatalog& c, uint32_t id);

const std::unordered_map<uint32_t, std::string>& lock_type_names_iter(const LockTypeCatalog& c);

}  // namespace korvath::formats

#pragma once
// The install's settings file "Zat.ini": values of its section "zat config".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvath::formats {

struct GameData;

// The value of `key` in the section "zat config" (both compared ignoring ASCII case, nothing
// trimmed), or none. A value in double quotes runs to the closing quote or the line's end,
// otherwise to the first ',' or the line's end.
std::optional<std::string> install_ini_value(std::string_view text, std::string_view key);

// The Region value of the install's settings file as a number; 0 when absent or unreadable.
uint32_t install_region(const GameData& data);

}  // namespace korvath::formats

#pragma once
// The character screen's requests: list, create and delete heroes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "server/rogue_server.hpp"

namespace tessmar::rogue::server {

// Create answers.
inline constexpr uint8_t CHAR_CREATE_SUCCESS = 46;
inline constexpr uint8_t CHAR_CREATE_FAILED = 48;
inline constexpr uint8_t CHAR_CREATE_NAME_IN_USE = 49;
inline constexpr uint8_t CHAR_CREATE_SERVER_LIMIT = 52;
inline constexpr uint8_t CHAR_DELETE_SUCCESS = 57;
inline constexpr uint8_t CHAR_NAME_NO_NAME = 69;
inline constexpr uint8_t CHAR_NAME_TOO_SHORT = 70;
inline constexpr uint8_t CHAR_NAME_TOO_LONG = 71;
inline constexpr uint8_t CHAR_NAME_INVALID_CHARACTER = 72;

// White space trimmed at both ends, 2 to 12 ASCII letters, lower case with the first letter
// capitalised; none when the name does not qualify.
[[nodiscard]] std::optional<std::string> hero_name_normalize(std::string_view name);

// The create request's answer; an accepted hero joins the roster.
[[nodiscard]] uint8_t create_hero(RogueServer& server, std::span<const uint8_t> body);

void handle_char_create(RogueServer& server, size_t index, std::span<const uint8_t> body);
void handle_char_enum(RogueServer& server, size_t index);
void handle_char_delete(RogueServer& server, size_t index, std::span<const uint8_t> body);

}  // namespace tessmar::rogue::server

#pragma once
// Reading a whole state file, with a bound on its size.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace korvath::app::local_state {

// State files larger than this are refused unread.
inline constexpr size_t kStateFileMaxBytes = 16u << 20;

// The file's bytes; none when it does not exist; otherwise the system's error text (or "larger
// than N bytes").
std::expected<std::optional<std::string>, std::string> read_state_file(
    const std::filesystem::path& path, size_t max_bytes = kStateFileMaxBytes);

}  // namespace korvath::app::local_state

#pragma once
// A character's state files follow a rename.

#include <filesystem>
#include <string_view>

namespace korvath::app::local_state {

// Moves every per-character file of `old_name` to `new_name`, in kind order; moves nothing
// when the names give the same file names or when any new path is taken. Only logs.
void local_state_move_character(std::string_view account, std::string_view old_name,
                                std::string_view new_name);
// The same below a given state folder.
void move_character_files_under(const std::filesystem::path& root, std::string_view account,
                                std::string_view old_name, std::string_view new_name);

}  // namespace korvath::app::local_state

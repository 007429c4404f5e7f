#pragma once
// The paths of the state files inside the local state folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvath::app::local_state {

// The per-character state files; the value is the order in which a rename moves them.
enum class StateFileKind : uint8_t {
    AddonState = 0,
    Macros = 1,
    Bindings = 2,
    SavedVariables = 3,  // the path names a folder
    Camera = 4,
    Chat = 5,
    Layout = 6,
};
inline constexpr uint8_t kStateFileKindCount = 7;

// The kind's folder under the state folder and its file name suffix (empty: none).
std::string_view state_file_folder(StateFileKind kind);
std::string_view state_file_suffix(StateFileKind kind);

// A name made safe for a file name: Unicode letters and digits kept, every other character
// "_"; an empty result is "unknown".
std::string name_component(std::string_view name);

// root / kind folder / "<account>-<character><suffix>"; none without a state folder.
std::optional<std::filesystem::path> local_state_file_path(StateFileKind kind,
                                                           std::string_view account,
                                                           std::string_view character);
// The same below a given root (the functions above resolve the root first).
std::filesystem::path state_file_path_under(const std::filesystem::path& root, StateFileKind kind,
                                            std::string_view account, std::string_view character);

// root / "cache" / "<name component>.tsv".
std::optional<std::filesystem::path> local_state_cache_path(std::string_view cache_name);
// root / "Diagnostics" / "fps-journal.csv".
std::optional<std::filesystem::path> local_state_fps_journal_path();
// root / "shots.txt".
std::optional<std::filesystem::path> local_state_shots_path();

// True when the last component (after the last "/" or "\") ends in "." and three characters
// equal to "lua" in any letter case.
bool path_has_lua_extension(std::string_view path);

}  // namespace korvath::app::local_state

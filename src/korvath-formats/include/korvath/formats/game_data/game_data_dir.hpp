#pragma once
// Locating the install's data folder.

#include <filesystem>
#include <optional>
#include <vector>

namespace korvath::formats {

// In order: ZAT_DATA when set (set and empty: no candidate at all); the root folder joined with
// "ZaT/Data"; the program's folder joined with "Data", then with "ZaT/Data".
std::vector<std::filesystem::path> game_data_dir_candidates();

// The first candidate that is an existing directory.
std::optional<std::filesystem::path> find_game_data_dir();

// The root folder (the program's checkout or workspace, which the caller decides): the one set
// with set_game_data_root, else none. set_game_data_root ignores an empty path and every call
// after the first that counts.
std::optional<std::filesystem::path> game_data_root();
void set_game_data_root(const std::filesystem::path& root);

// Test seam: no root is set while the guard lives; the earlier root comes back after.
class ScopedGameDataRoot {
public:
    ScopedGameDataRoot();
    ~ScopedGameDataRoot();
    ScopedGameDataRoot(const ScopedGameDataRoot&) = delete;
    ScopedGameDataRoot& operator=(const ScopedGameDataRoot&) = delete;

private:
    std::filesystem::path saved_;
};

}  // namespace korvath::formats

#pragma once
// The game layer's file work in the local state folder: one-time steps, the add-ons folder,
// cache files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath::app::host_controls {

// True exactly once per state folder for a step name: its marker "once-<name>" is written the
// first time. False without a folder, when the marker exists, or when it cannot be written.
bool host_step_once(std::string_view step);

// The state folder's "AddOns"; none without a folder.
std::optional<std::filesystem::path> host_addons_folder();

// Deletes each named cache file of the state folder; a missing file is fine.
void host_clear_cache_files(const std::vector<std::string>& cache_names);

}  // namespace korvath::app::host_controls

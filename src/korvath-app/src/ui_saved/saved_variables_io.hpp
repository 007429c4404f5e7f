#pragma once
// Loading and saving "saved-variables.lua" around the UI script VM: the file work, its log
// lines and the protection of a file that failed to load. The VM's half (the save list, the
// serializer, running a chunk, the failed-load list) is reached through SavedVariablesVm.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvath::app::ui_saved {

class SavedVariablesVm {
public:
    virtual ~SavedVariablesVm() = default;
    // The names on the UI's save list, in registration order.
    virtual std::vector<std::string> saved_variable_names() = 0;
    // The "NAME = value" lines of the names; notes (such as the skipped names) are returned
    // for the writer to log.
    virtual std::string serialize_globals(const std::vector<std::string>& names,
                                          std::vector<std::string>& notes) = 0;
    // Runs a chunk; the script error's text on failure.
    virtual std::optional<std::string> exec_text(std::string_view text) = 0;
    // Sets a script global from a carried-over setting; the error's text on failure.
    virtual std::optional<std::string> set_carried_global(std::string_view name,
                                                          std::string_view value) = 0;
    virtual bool file_failed(const std::filesystem::path& path) = 0;
    virtual void mark_failed(const std::filesystem::path& path) = 0;
    virtual void fire_variables_loaded() = 0;
};

// Script global name and value taken out of the settings file ("NAMEPLATES_ON", ...).
using CarriedSettings = std::vector<std::pair<std::string, std::string>>;

// Runs the file in the VM (a missing file is skipped silently), carries the settings over, and
// fires "VARIABLES_LOADED" in every case. A file that cannot be read or run is marked failed.
void saved_variables_load(SavedVariablesVm& vm, const CarriedSettings& carried);

// Writes the file from the live globals when the save list is not empty; a file that failed to
// load in this run is left as it is.
void saved_variables_save(SavedVariablesVm& vm);

}  // namespace korvath::app::ui_saved

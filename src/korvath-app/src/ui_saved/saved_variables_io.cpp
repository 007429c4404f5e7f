#include "ui_saved/saved_variables_io.hpp"

#include "korvath/core/log.hpp"
#include "korvath/formats/game_data/loose_index.hpp"
#include "local_state/atomic_write.hpp"
#include "local_state/state_file_read.hpp"
#include "ui_saved/saved_variables_file.hpp"

namespace korvath::app::ui_saved {

namespace {

spdlog::logger& log() { return korvath::log::logger("korvath_app::ui_saved"); }

void run_file(SavedVariablesVm& vm, const std::filesystem::path& path) {
    auto text = local_state::read_state_file(path);
    if (!text) {
        log().warn("saved variables: cannot read {}: {}", path.string(), text.error());
        vm.mark_failed(path);
        return;
    }
    if (!*text) return;
    if (auto error = vm.exec_text(**text)) {
        log().warn(
            "saved variables: {} did not load ({}) — running on defaults, and leaving the "
            "file as it is",
            path.string(), *error);
        vm.mark_failed(path);
        return;
    }
    log().info("saved variables: loaded {}", path.string());
}

}  // namespace

void saved_variables_load(SavedVariablesVm& vm, const CarriedSettings& carried) {
    if (auto path = saved_variables_path()) run_file(vm, *path);
    for (const auto& [name, value] : carried)
        if (auto error = vm.set_carried_global(name, value))
            log().warn("nameplates: carrying {} over: {}", name, *error);
    vm.fire_variables_loaded();
}

void saved_variables_save(SavedVariablesVm& vm) {
    const std::vector<std::string> names = vm.saved_variable_names();
    if (names.empty()) return;
    auto path = saved_variables_path();
    if (!path) return;
    if (vm.file_failed(*path)) {
        log().warn("saved variables: {} did not load this session — left as it is", path->string());
        return;
    }
    std::vector<std::string> notes;
    std::string text(kSavedVariablesHeader);
    text += vm.serialize_globals(names, notes);
    for (const std::string& note : notes) log().warn("saved variables: {}", note);
    if (auto ec = local_state::write_file_atomic(*path, text)) {
        log().warn("saved variables: cannot write {}: {}", path->string(), ec.message());
        return;
    }
    log().info("saved variables: wrote {} ({} names)", path->string(), names.size());
    korvath::formats::loose_index_invalidate(*korvath::formats::loose_index_cell_get());
}

}  // namespace korvath::app::ui_saved

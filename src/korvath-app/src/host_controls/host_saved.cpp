#include "host_controls/host_saved.hpp"

#include <fmt/format.h>

#include "korvath/core/log.hpp"
#include "ui_saved/saved_variables_file.hpp"

namespace korvath::app::host_controls {

bool saved_variable_set_live(ui_saved::SavedVariablesVm* vm, std::string_view name,
                             std::string_view value_text) {
    if (!vm) return false;
    auto& log = korvath::log::logger("korvath_app::host_controls");
    if (!ui_saved::plain_script_name(name)) {
        log.warn("saved variables: '{}' is not a plain name — not set", name);
        return false;
    }
    if (auto error = vm->exec_text(fmt::format("{} = {}", name, value_text))) {
        log.warn("saved variables: setting {} live: {}", name, *error);
        return false;
    }
    return true;
}

}  // namespace korvath::app::host_controls

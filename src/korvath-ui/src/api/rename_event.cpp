#include "korvath/ui/api/rename_event.hpp"

#include <string>

#include "korvath/ui/events/dispatch.hpp"

namespace korvath::ui {

void fire_force_rename_character(const Lua& lua, std::string_view name) {
    ui_dispatch_event(lua, "FORCE_RENAME_CHARACTER", {EventArg::string(std::string(name))});
}

}  // namespace korvath::ui

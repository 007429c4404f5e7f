#include "korvath/ui/model_ops.hpp"

#include <utility>

namespace korvath::ui {

bool ui_model_is_login_mode(const Lua& lua) { return lua_ui_model_ref(lua)->mode == kModeLogin; }

std::vector<std::string> ui_model_take_script_errors(const Lua& lua) {
    return std::exchange(lua_ui_model_mut(lua)->script_errors, {});
}

std::vector<std::string> ui_model_script_errors(const Lua& lua) { return lua_ui_model_ref(lua)->script_errors; }

std::vector<std::string> ui_model_take_script_warnings(const Lua& lua) {
    return std::exchange(lua_ui_model_mut(lua)->script_warnings, {});
}

void ui_model_set_modifiers(const Lua& lua, bool shift, bool control, bool alt) {
    auto model = lua_ui_model_mut(lua);
    model->shift_down = shift;
    model->control_down = control;
    model->alt_down = alt;
}

void ui_model_set_alt_arrow_down(const Lua& lua, bool down) { lua_ui_model_mut(lua)->alt_arrow_down = down; }

uint64_t ui_model_layout_pass_count(const Lua& lua) { return lua_ui_model_ref(lua)->layout_pass_count; }
uint64_t ui_model_layout_change_count(const Lua& lua) { return lua_ui_model_ref(lua)->layout_change_count; }

void ui_model_set_event_log(const Lua& lua, bool on) {
    auto model = lua_ui_model_mut(lua);
    if (!on) model->event_log.reset();
    else if (!model->event_log) model->event_log.emplace();
}

std::vector<UiEvent> ui_model_take_event_log(const Lua& lua) {
    auto model = lua_ui_model_mut(lua);
    if (!model->event_log) return {};
    return std::exchange(*model->event_log, {});
}

void event_log_record(UiModel& model, std::string_view name, const EventArgs& args) {
    if (!model.event_log || model.event_log->size() >= kEventLogLimit) return;
    model.event_log->push_back(UiEvent{std::string(name), args});
}

}  // namespace korvath::ui

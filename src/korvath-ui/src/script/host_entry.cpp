#include "korvath/ui/script/host_entry.hpp"

#include "korvath/binding/calls.hpp"
#include "korvath/ui/events/script_errors.hpp"
#include "script/script_text.hpp"

namespace korvath::ui {

binding::LuaResult<binding::MultiValue> ui_run_script_text(const Lua& lua, std::string_view chunk_name,
                                                           std::string_view text) {
    const std::string_view body = script_text_body(text, true);
    return binding::lua_chunk_eval(binding::lua_chunk(lua, std::string(body), std::string(chunk_name)));
}

void ui_model_report_host_error(const Lua& lua, std::string_view context, std::string_view message) {
    auto model = lua_ui_model_mut(lua);
    ui_diag_note(model->diagnostics, kDiagWarning, context);
    model->pending_error_values.emplace_back(binding::LuaError::runtime(std::string(message)));
}

}  // namespace korvath::ui

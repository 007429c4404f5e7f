#include "korvath/ui/events/script_errors.hpp"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"

namespace korvath::ui {

void ui_record_script_error(UiModel& model, std::string text, PendingErrorValue value) {
    ui_diag_note(model.diagnostics, kDiagError, text);
    model.pending_error_values.push_back(std::move(value));
    model.script_errors.push_back(std::move(text));
}

void ui_report_script_error(UiModel& model, const binding::LuaError& error) {
    ui_record_script_error(model, fmt::format("{}", error), error.clone());
}

void ui_script_warning(UiModel& model, std::string_view text) {
    ui_diag_note(model.diagnostics, kDiagNotice, text);
    model.script_warnings.emplace_back(text);
}

namespace {

// The one script value the error handler receives for a pending entry.
binding::LuaResult<binding::Value> pending_error_script_value(const Lua& lua, const PendingErrorValue& entry) {
    if (const auto* text = std::get_if<std::string>(&entry)) return binding::lua_str_to_value(lua, *text);
    const auto& error = std::get<binding::LuaError>(entry);
    if (auto carried = binding::lua_error_value(lua, error)) return std::move(*carried);
    return binding::lua_str_to_value(lua, error.text());
}

}  // namespace

void ui_flush_script_errors(const Lua& lua) {
    std::vector<PendingErrorValue> pending = std::exchange(lua_ui_model_mut(lua)->pending_error_values, {});
    if (pending.empty()) return;
    // Nothing stored, or something that is no function: the errors are dropped.
    const auto handler = binding::lua_named_registry_function(lua, kErrorHandlerRegistryKey);
    if (!handler || !*handler) return;
    for (const PendingErrorValue& entry : pending) {
        auto value = pending_error_script_value(lua, entry);
        binding::LuaResult<binding::MultiValue> call =
            value ? binding::lua_function_call_multi(lua, **handler, binding::multi_from_value(std::move(*value)))
                  : std::unexpected(std::move(value.error()));
        if (!call) {
            lua_ui_model_mut(lua)->script_errors.push_back(
                fmt::format("error handler itself failed: {}", call.error()));
            return;
        }
    }
}

}  // namespace korvath::ui

#include "korvath/ui/events/frame_scripts.hpp"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/ui/events/script_errors.hpp"
#include "korvath/ui/object/registry_names.hpp"
#include "korvath/ui/object/script_object.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {
namespace {

constexpr std::array<std::string_view, 16> kArgNames = {
    "arg1", "arg2", "arg3",  "arg4",  "arg5",  "arg6",  "arg7",  "arg8",
    "arg9", "arg10", "arg11", "arg12", "arg13", "arg14", "arg15", "arg16",
};

// The frame's handler of that name: none when the state has no script table (no object
// system), the frame has no scripts or the entry is no function; the error of a failed read.
binding::LuaResult<std::optional<binding::LuaFunction>> frame_handler(const Lua& lua, NodeId node,
                                                                      std::string_view handler) {
    using Found = std::optional<binding::LuaFunction>;
    auto table = binding::lua_named_registry_table(lua, kScriptsTable);
    if (!table) {
        const binding::LuaError& e = table.error();
        if (e.kind() == binding::LuaError::Kind::FromScript && e.from() == "nil") return Found();
        return std::unexpected(std::move(table.error()));
    }
    auto per_frame = binding::lua_table_get(*table, binding::TableKey(node));
    if (!per_frame) return std::unexpected(std::move(per_frame.error()));
    if (per_frame->kind() != binding::Value::Kind::Table) return Found();
    auto function = binding::lua_table_get(per_frame->as_table(), handler);
    if (!function) return std::unexpected(std::move(function.error()));
    if (function->kind() != binding::Value::Kind::Function) return Found();
    return Found(function->as_function());
}

// The name of the live frame that has the node id.
std::optional<std::string> frame_name_of_node(const UiModel& model, NodeId node) {
    const auto frame = frame_of_node(model, node);
    const FrameRecord* record = frame ? frame_record(model, *frame) : nullptr;
    if (!record) return std::nullopt;
    return record->name;
}

}  // namespace

std::string handler_arg_name(size_t k) {
    if (k >= 1 && k <= kArgNames.size()) return std::string(kArgNames[k - 1]);
    return fmt::format("arg{}", k);
}

binding::LuaResult<void> ui_call_handler_with_globals(const Lua& lua, const binding::Value& object,
                                                      const binding::LuaFunction& handler,
                                                      std::optional<std::string_view> event,
                                                      std::vector<binding::Value> values) {
    std::vector<std::pair<std::string, binding::Value>> globals;
    globals.reserve(values.size() + 2);
    globals.emplace_back("this", object);
    if (event) {
        auto name = binding::lua_str_to_value(lua, *event);
        if (!name) return std::unexpected(std::move(name.error()));
        globals.emplace_back("event", std::move(*name));
    }
    for (size_t i = 0; i < values.size(); ++i) globals.emplace_back(handler_arg_name(i + 1), std::move(values[i]));
    return binding::lua_function_call_with_globals(lua, handler, std::move(globals));
}

binding::LuaResult<void> ui_run_frame_script(const Lua& lua, NodeId node, std::string_view handler,
                                             std::optional<std::string_view> event,
                                             std::vector<binding::Value> values) {
    auto function = frame_handler(lua, node, handler);
    if (!function) return std::unexpected(std::move(function.error()));
    if (!*function) return {};
    auto object = ui_object_wrapper(lua, node);
    if (!object) return std::unexpected(std::move(object.error()));
    return ui_call_handler_with_globals(lua, binding::Value(std::move(*object)), **function, event, std::move(values));
}

void ui_run_size_changed(const Lua& lua, NodeId node, float width, float height) {
    std::vector<binding::Value> values;
    values.emplace_back(double(width));
    values.emplace_back(double(height));
    auto r = ui_run_frame_script(lua, node, "OnSizeChanged", std::nullopt, std::move(values));
    if (!r) ui_report_script_error(*lua_ui_model_mut(lua), r.error());
}

void ui_flush_size_changed(const Lua& lua) {
    const std::vector<SizeChange> changes = std::exchange(lua_ui_model_mut(lua)->size_changed, {});
    for (const SizeChange& c : changes) ui_run_size_changed(lua, c.node, c.width, c.height);
}

std::string ui_handler_label(const Lua& lua, NodeId node, std::string_view handler) {
    if (auto name = frame_name_of_node(*lua_ui_model_ref(lua), node)) return std::move(*name);
    if (auto function = frame_handler(lua, node, handler); function && *function) {
        const binding::FunctionInfo info = binding::lua_function_info(**function);
        if (info.line_defined) return fmt::format("{}:{}", info.short_source, *info.line_defined);
    }
    return fmt::format("#{}", node);
}

}  // namespace korvath::ui

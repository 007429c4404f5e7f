#include "korvath/ui/object/frame_identity.hpp"

#include <fmt/format.h>

#include "korvath/binding/lists.hpp"
#include "korvath/core/error.hpp"
#include "korvath/ui/api/api_texts.hpp"
#include "korvath/ui/object/arg_checks.hpp"
#include "korvath/ui/object/frame_kinds.hpp"
#include "korvath/ui/object/region_map.hpp"
#include "korvath/ui/text_readings.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {

namespace {

using binding::LuaError;
using binding::LuaResult;
using binding::LuaTable;
using binding::MultiValue;
using binding::SharedCallback;
using binding::Value;

// Argument 1 as the object table: a bad argument at position 1 otherwise.
LuaResult<LuaTable> self_table(const Lua& lua, const MultiValue& args) {
    auto t = binding::lua_table_from_value(lua, args.empty() ? Value() : args.front());
    if (!t) return std::unexpected(binding::lua_bad_argument_error(1, std::move(t.error())));
    return std::move(*t);
}

std::optional<std::string> frame_name(const Lua& lua, FrameHandle h) {
    const auto model = lua_ui_model_ref(lua);
    const FrameRecord* frame = frame_record(*model, h);
    return frame ? frame->name : std::nullopt;
}

SharedCallback arm(binding::SharedCallbackFn fn) { return std::make_shared<binding::SharedCallbackFn>(std::move(fn)); }

LuaResult<MultiValue> get_name(const Lua& lua, MultiValue args) {
    const LuaTable self = KORVATH_TRY(self_table(lua, args));
    const FrameHandle h = KORVATH_TRY(ui_arg_frame(lua, self));
    const auto name = frame_name(lua, h);
    if (!name) return binding::multi_from_value(Value());
    return binding::multi_from_value(KORVATH_TRY(binding::lua_str_to_value(lua, *name)));
}

LuaResult<MultiValue> get_object_type(const Lua& lua, MultiValue args) {
    const LuaTable self = KORVATH_TRY(self_table(lua, args));
    const auto names = KORVATH_TRY(frame_type_names(lua, self));
    return binding::multi_from_value(KORVATH_TRY(binding::lua_str_to_value(lua, names.front())));
}

LuaResult<MultiValue> is_object_type(const Lua& lua, MultiValue args) {
    const LuaTable self = KORVATH_TRY(self_table(lua, args));
    const auto names = KORVATH_TRY(frame_type_names(lua, self));
    const Value type = args.size() >= 2 ? args[1] : Value();
    std::string text;
    switch (type.kind()) {
        case Value::Kind::Integer:
        case Value::Kind::Number: text = binding::lua_string_bytes(*binding::lua_value_coerce_string(lua, type)); break;
        case Value::Kind::String: text = KORVATH_TRY(binding::lua_string_to_utf8(type.as_string())); break;
        default: {
            const FrameHandle h = KORVATH_TRY(ui_arg_frame(lua, self));
            return std::unexpected(LuaError::runtime(
                fmt::format("Usage: {}:IsObjectType(\"TYPE\")", frame_name(lua, h).value_or(unnamed_text()))));
        }
    }
    for (const std::string_view name : names) {
        if (equal_ignoring_ascii_case(name, text)) return binding::multi_from_value(Value(1));
    }
    return binding::multi_from_value(Value());
}

}  // namespace

LuaResult<std::span<const std::string_view>> frame_type_names(const Lua& lua, const LuaTable& object) {
    const FrameHandle h = KORVATH_TRY(ui_arg_frame(lua, object));
    const auto model = lua_ui_model_ref(lua);
    const FrameRecord* frame = frame_record(*model, h);
    return frame_kind_type_names(frame ? std::optional(frame->kind) : std::nullopt);
}

SharedCallback frame_get_name_arm() { return arm(get_name); }
SharedCallback frame_get_object_type_arm() { return arm(get_object_type); }
SharedCallback frame_is_object_type_arm() { return arm(is_object_type); }

LuaResult<void> install_frame_identity_methods(const Lua& lua, const LuaTable& frame_methods) {
    KORVATH_TRY(register_shared_method(lua, frame_methods, ArmSide::Frame, "GetName", frame_get_name_arm()));
    KORVATH_TRY(
        register_shared_method(lua, frame_methods, ArmSide::Frame, "GetObjectType", frame_get_object_type_arm()));
    KORVATH_TRY(register_shared_method(lua, frame_methods, ArmSide::Frame, "IsObjectType", frame_is_object_type_arm()));
    return {};
}

}  // namespace korvath::ui

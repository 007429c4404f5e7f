#include "korvath/ui/object/arg_checks.hpp"

#include "korvath/binding/tables.hpp"
#include "korvath/core/error.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {

namespace {

using binding::LuaError;
using binding::LuaResult;
using binding::LuaTable;
using binding::Value;

// The id of a table with an identity; none for a table without one; a failed read passes.
LuaResult<std::optional<NodeId>> identity_of(const LuaTable& object) {
    const Value v = KORVATH_TRY(binding::lua_table_raw_get(object, int32_t(0)));
    if (v.kind() != Value::Kind::LightUserData) return std::optional<NodeId>();
    return std::optional<NodeId>(NodeId(v.as_light() & 0xFFFFFFFFu));
}

}  // namespace

LuaResult<NodeId> ui_arg_object_handle(const Lua&, const LuaTable& object) {
    const auto id = KORVATH_TRY(identity_of(object));
    if (!id) return std::unexpected(LuaError::runtime("not a korvath frame/region object (missing T[0] identity)"));
    return *id;
}

LuaResult<FrameHandle> ui_arg_frame(const Lua& lua, const LuaTable& object) {
    const NodeId id = KORVATH_TRY(ui_arg_object_handle(lua, object));
    const auto h = frame_of_node(*lua_ui_model_ref(lua), id);
    if (!h) return std::unexpected(LuaError::runtime("stale or invalid frame handle"));
    return *h;
}

LuaResult<RegionHandle> ui_arg_region(const Lua& lua, const LuaTable& object) {
    const NodeId id = KORVATH_TRY(ui_arg_object_handle(lua, object));
    const auto h = region_of_node(*lua_ui_model_ref(lua), id);
    if (!h) return std::unexpected(LuaError::runtime("stale or invalid region handle"));
    return *h;
}

std::optional<FrameHandle> ui_opt_frame_arg(const Lua& lua, const std::optional<LuaTable>& object) {
    if (!object) return std::nullopt;
    auto h = ui_arg_frame(lua, *object);
    return h ? std::optional<FrameHandle>(*h) : std::nullopt;
}

std::optional<NodeId> ui_object_id_of_value(const UiModel& model, const std::optional<LuaTable>& object) {
    if (!object) return std::nullopt;
    const auto id = identity_of(*object);
    if (!id || !*id) return std::nullopt;
    if (frame_of_node(model, **id) || region_of_node(model, **id)) return **id;
    return std::nullopt;
}

LuaResult<ObjectSide> ui_object_side(const Lua& lua, const LuaTable& object) {
    const NodeId id = KORVATH_TRY(ui_arg_object_handle(lua, object));
    const auto model = lua_ui_model_ref(lua);
    if (frame_of_node(*model, id)) return ObjectSide::Frame;
    if (region_of_node(*model, id)) return ObjectSide::Region;
    return ObjectSide::Stale;
}

}  // namespace korvath::ui

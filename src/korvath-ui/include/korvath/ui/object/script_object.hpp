#pragma once
// Script objects: the one table that stands for a frame or region, with its node id as a light
// userdata in field [0] and a metatable that leads to the methods of its kind. Objects are
// cached by node id in the registry table __korvath_wrappers for the life of the state.

#include <optional>
#include <string_view>

#include "korvath/binding/tables.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// The frame's object for a node id from layout_node_of_frame: the cached one, or a new one
// with the metatable of the frame's kind (plain frames when the id names no live frame) whose
// name, when the frame has one, is bound as a global if that global is nil.
binding::LuaResult<binding::LuaTable> ui_object_wrapper(const Lua& lua, NodeId id);

// The region's object for a node id from layout_node_of_region: the cached one, or a new one
// with the metatable of the region's kind (__korvath_region_meta when the id names no live
// region).
binding::LuaResult<binding::LuaTable> ui_region_wrapper(const Lua& lua, NodeId id);

// The metatable of frame objects of a kind, built once per kind: the kind's method tables are
// chained most specific first and end in the frame method table. None, and the kinds without
// method tables of their own, share the plain frame metatable.
binding::LuaResult<binding::LuaTable> frame_meta_for_kind(const Lua& lua, std::optional<FrameKind> kind);

// Stores the object as the global of that name only when the global reads nil (metamethods of
// the globals table apply to both the read and the store).
binding::LuaResult<void> global_bind_if_free(const Lua& lua, std::string_view name, const binding::LuaTable& object);

}  // namespace korvath::ui

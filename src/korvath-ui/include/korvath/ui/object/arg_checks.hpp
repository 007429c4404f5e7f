#pragma once
// The checks that turn a script object back into a handle. Every frame and region method
// starts with one of them; their errors are the texts scripts see:
//   "not a korvath frame/region object (missing T[0] identity)" (no light userdata in [0]),
//   "stale or invalid frame handle" / "stale or invalid region handle" (no node entry).
// A handle is given as its node entry stores it: methods test liveness themselves.

#include <optional>

#include "korvath/binding/handles.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// Field [0] read without metamethods: a light userdata's low 32 bits are the node id.
binding::LuaResult<NodeId> ui_arg_object_handle(const Lua& lua, const binding::LuaTable& object);

// The frame node table's entry for the object's id.
binding::LuaResult<FrameHandle> ui_arg_frame(const Lua& lua, const binding::LuaTable& object);
// The region node table's entry for the object's id.
binding::LuaResult<RegionHandle> ui_arg_region(const Lua& lua, const binding::LuaTable& object);

// The frame of an optional table when ui_arg_frame accepts it; none otherwise (the failure is
// dropped).
std::optional<FrameHandle> ui_opt_frame_arg(const Lua& lua, const std::optional<binding::LuaTable>& object);

// The id of a table that stands for a frame or region with a node entry; none otherwise. Reads
// the model as its caller borrowed it.
std::optional<NodeId> ui_object_id_of_value(const UiModel& model, const std::optional<binding::LuaTable>& object);

// What an object's id names now: a frame (its node entry, live or not), else a region, else
// nothing any more.
enum class ObjectSide : uint8_t { Frame, Region, Stale };
binding::LuaResult<ObjectSide> ui_object_side(const Lua& lua, const binding::LuaTable& object);

}  // namespace korvath::ui

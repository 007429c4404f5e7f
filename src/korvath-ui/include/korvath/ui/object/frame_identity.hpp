#pragma once
// The frame side of the identity methods shared with regions: GetName, GetObjectType and
// IsObjectType, and the type-name list they read.

#include <span>
#include <string_view>

#include "korvath/binding/callback.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// The type names of the frame's kind, or "Frame", "Region" when it is no longer alive.
binding::LuaResult<std::span<const std::string_view>> frame_type_names(const Lua& lua, const binding::LuaTable& object);

// The FRAME arms of the three methods, as the shared-method registration takes them.
binding::SharedCallback frame_get_name_arm();
binding::SharedCallback frame_get_object_type_arm();
binding::SharedCallback frame_is_object_type_arm();

// Registers the three FRAME arms into the frame method table (and the open arms).
binding::LuaResult<void> install_frame_identity_methods(const Lua& lua, const binding::LuaTable& frame_methods);

}  // namespace korvath::ui

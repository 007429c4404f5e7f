#pragma once
// Installation of the object system into a fresh UI script state: the registry tables, the
// frame and region method tables, the shared-method arms and the frame metatables. Runs once,
// after the UiModel is attached and before any frame is made.

#include "korvath/binding/handles.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// Runs the install steps in order; the first failure stops it and is returned.
binding::LuaResult<void> install(const Lua& lua);

// Makes the frame method table, runs the frame method installers into it and stores it as
// __korvath_frame_methods.
binding::LuaResult<void> install_frame_methods(const Lua& lua);

// Makes the region method table with the region installers, the texture, font string and title
// tables copied from it by name, and the four region metatables.
binding::LuaResult<void> install_region_methods(const Lua& lua);

}  // namespace korvath::ui

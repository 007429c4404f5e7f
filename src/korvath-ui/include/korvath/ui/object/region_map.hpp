#pragma once
// The methods shared by frames and regions. While the object system installs, each side
// registers its implementation ("arm") of a shared name; closing the arms makes one
// dispatching function per name, stored in the frame, region, texture, font string and title
// method tables, that sends a call to the arm of whatever the first argument's identity names
// at call time:
//   no argument or not a table: "expected a frame or region as the first argument";
//   an identity that names neither: "stale or invalid widget handle".

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "korvath/binding/callback.hpp"
#include "korvath/binding/handles.hpp"

namespace korvath::ui {

using binding::Lua;

// The nineteen shared names, in install order.
inline constexpr std::array<std::string_view, 19> kSharedMethodNames = {
    "GetObjectType", "IsObjectType", "GetName",  "GetParent", "SetParent",    "GetCenter",     "GetLeft",
    "GetRight",      "GetTop",       "GetBottom", "GetWidth", "SetWidth",     "GetHeight",     "SetHeight",
    "GetNumPoints",  "GetPoint",     "SetPoint",  "SetAllPoints", "ClearAllPoints",
};

enum class ArmSide : uint8_t { Frame = 0, Region = 1 };
// "FRAME" or "REGION".
std::string_view arm_side_name(ArmSide side);

// The arms registered so far, one per (side, name); a later registration replaces the arm.
struct RegionMapArms {
    std::map<std::pair<ArmSide, std::string>, binding::SharedCallback, std::less<>> arms;
};

// Puts a new, empty arms map into the state's app data, dropping any previous one.
void open_arms(const Lua& lua);
// Takes the arms map out of the app data: none when there is none, or when another holder
// (a borrow) shares it; the state holds no arms afterwards either way.
std::optional<RegionMapArms> lua_take_region_arms(const Lua& lua);
// Records the arm for (side, name). Without an open map the program stops with
// "Region-map arms — installed by `super::object::install`".
void set_shared(const Lua& lua, ArmSide side, std::string_view name, binding::SharedCallback arm);
// Takes the arms map out of the app data (none open stops the program with "Region-map arms —
// opened by `open_arms`") and installs the nineteen dispatching functions; a missing arm fails
// with "Region map: the {FRAME|REGION} side never registered {name} through `set_shared`".
binding::LuaResult<void> close_arms(const Lua& lua);

// An installer's registration of its side of a shared method: the arm, wrapped as a script
// function, goes into the installer's method table under the name, then into the open arms.
binding::LuaResult<void> register_shared_method(const Lua& lua, const binding::LuaTable& methods, ArmSide side,
                                                std::string_view name, binding::SharedCallback arm);

}  // namespace korvath::ui

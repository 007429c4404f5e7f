#pragma once
// Running a frame's script handler (OnEvent, OnUpdate, OnClick, OnSizeChanged, ...) with the
// globals the interface scripts expect: `this` (the frame's script object), `event` (when an
// event name is given) and `arg1`, `arg2`, ... (one per argument). The previous values of
// these globals are put back after the call, whether it succeeded or failed. Handlers live in
// the registry table "__korvath_scripts" (kScriptsTable): layout node id -> handler name -> function.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/binding/value.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// The global that holds handler argument k (from 1): "arg1" ... "arg16", then "arg" and k.
std::string handler_arg_name(size_t k);

// Calls the handler with `this`, `event` (when given) and the argument globals set for the
// length of the call; the call is protected, its results are dropped.
binding::LuaResult<void> ui_call_handler_with_globals(const Lua& lua, const binding::Value& object,
                                                      const binding::LuaFunction& handler,
                                                      std::optional<std::string_view> event,
                                                      std::vector<binding::Value> values);

// Runs the frame's handler of that name, if it has one (a frame without scripts, or a name
// that is no function, runs nothing and succeeds); the script error it raised otherwise. The
// model must not be borrowed.
binding::LuaResult<void> ui_run_frame_script(const Lua& lua, NodeId node, std::string_view handler,
                                             std::optional<std::string_view> event,
                                             std::vector<binding::Value> values);

// Runs "OnSizeChanged" with the width and the height; an error is reported, not returned.
void ui_run_size_changed(const Lua& lua, NodeId node, float width, float height);
// Takes the frames whose size changed and runs OnSizeChanged for each, in order.
void ui_flush_size_changed(const Lua& lua);

// A readable name of a handler: the frame's name; else the handler's source and line joined
// by a colon; else "#" and the node id.
std::string ui_handler_label(const Lua& lua, NodeId node, std::string_view handler);

}  // namespace korvath::ui

#pragma once
// The script functions CreateFont and CreateFrame: how their arguments are read and their one
// result is pushed. The program functions that build the objects belong to the UI; each
// registration names its program function at compile time, so the closures capture nothing.

#include <optional>
#include <string>
#include <utility>

#include "korvath/binding/create_function.hpp"
#include "korvath/binding/lists.hpp"

namespace korvath::binding {

// (state, optional font name) -> the new font object's table.
using CreateFontBody = LuaResult<LuaTable>(const Lua&, std::optional<std::string>);
// (state, frame kind, name, parent, template) -> the new frame's table.
using CreateFrameBody = LuaResult<LuaTable>(const Lua&, std::string, std::optional<Value>,
                                            std::optional<Value>, std::optional<Value>);

// The name is none without arguments or for nil; anything else must read as text (a failure
// is a bad argument at position 1). Further arguments are ignored.
template <CreateFontBody* Fn>
LuaResult<LuaFunction> lua_create_font_function(const Lua& lua) {
    return create_function(lua, [](const Lua& l, ArgSlots args) -> HostResult {
        auto name = read_rest_optional<std::string>(args, l);
        if (!name) return std::unexpected(lua_bad_argument_error(1, std::move(name.error())));
        auto font = Fn(l, std::move(*name));
        if (!font) return std::unexpected(std::move(font.error()));
        return push_results(l, std::move(*font));
    });
}

template <CreateFrameBody* Fn>
LuaResult<LuaFunction> lua_create_frame_function(const Lua& lua) {
    return create_function(lua, [](const Lua& l, ArgSlots args) -> HostResult {
        auto taken = read_args<std::string, std::optional<Value>, std::optional<Value>,
                               std::optional<Value>>(args, l);
        if (!taken) return std::unexpected(std::move(taken.error()));
        auto& [kind, name, parent, inherits] = *taken;
        auto frame = Fn(l, std::move(kind), std::move(name), std::move(parent), std::move(inherits));
        if (!frame) return std::unexpected(std::move(frame.error()));
        return push_results(l, std::move(*frame));
    });
}

}  // namespace korvath::binding

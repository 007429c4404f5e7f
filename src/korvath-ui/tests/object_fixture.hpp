#pragma once
// A UI script state with the object system installed, frames and regions added straight to the
// widget tree, and script expressions read back as one text.

#include <string>

#include <fmt/format.h>

#include "korvath/ui/object/install.hpp"
#include "korvath/ui/object/script_object.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui::testing {

struct ObjectTestState : UiTestState {
    ObjectTestState() { EXPECT_TRUE(install(lua)); }

    // Adds a frame and gives it a node id.
    std::pair<FrameHandle, NodeId> add_frame(FrameRecord record) {
        auto model = lua_ui_model_mut(lua);
        const FrameHandle h = widget_add_frame(*model, std::move(record));
        return {h, layout_node_of_frame(*model, h)};
    }
    std::pair<RegionHandle, NodeId> add_region(RegionRecord record) {
        auto model = lua_ui_model_mut(lua);
        const RegionHandle h = widget_add_region(*model, std::move(record));
        return {h, layout_node_of_region(*model, h)};
    }

    // The frame's (or region's) object stored as the global `name`.
    void expose_frame(const char* name, NodeId id) { expose(name, ui_object_wrapper(lua, id)); }
    void expose_region(const char* name, NodeId id) { expose(name, ui_region_wrapper(lua, id)); }
    void expose(const char* name, const binding::LuaResult<binding::LuaTable>& object) {
        ASSERT_TRUE(object) << object.error().text();
        ASSERT_TRUE(binding::lua_table_set(binding::lua_globals(lua), name, binding::Value(*object)));
    }

    // The values of an expression list joined by ",": nil, booleans, numbers and strings as
    // tostring shows them.
    std::string text(const std::string& expressions) {
        const auto r = binding::lua_chunk_eval(binding::lua_chunk(
            lua, "local t_ = {n = 0} local function put(...) t_ = arg end put(" + expressions +
                     ") local out = '' for i = 1, t_.n do out = out .. (i > 1 and ',' or '') .. tostring(t_[i]) end "
                     "return out",
            "=t"));
        if (!r) return "error: " + r.error().text();
        return binding::lua_string_bytes(r->front().as_string());
    }
};

}  // namespace korvath::ui::testing

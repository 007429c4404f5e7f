#pragma once
// A UI script state for dispatch tests: named frames with script handlers stored straight in
// the scripts table, registrations written straight into the model, and script functions that
// fire events and change registrations from inside handlers.

#include <algorithm>
#include <string>

#include "korvath/binding/registry.hpp"
#include "korvath/ui/events/dispatch.hpp"
#include "korvath/ui/object/arg_checks.hpp"
#include "korvath/ui/object/registry_names.hpp"
#include "object_fixture.hpp"

namespace korvath::ui::testing {

struct EventTestState : ObjectTestState {
    explicit EventTestState(uint8_t mode = kModeGame) {
        lua_ui_model_mut(lua)->mode = mode;
        EXPECT_EQ(exec("log = ''"), "");
        define("Fire", [](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            auto name = binding::string_from_lua(l, args[1]);
            if (!name) return std::unexpected(name.error());
            EventArgs event_args;
            for (uint32_t i = 2; i <= args.count(); ++i) {
                auto text = binding::string_from_lua(l, args[i]);
                if (!text) return std::unexpected(text.error());
                event_args.push_back(EventArg::string(*text));
            }
            ui_fire_event(l, *name, std::move(event_args));
            return 0u;
        });
        define("Register", [](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            auto [frame, name] = *binding::read_args<binding::LuaTable, std::string>(args, l);
            const FrameHandle h = *ui_arg_frame(l, frame);
            lua_ui_model_mut(l)->event_registrations[name].push_back(h);
            return 0u;
        });
        define("Unregister", [](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            auto [frame, name] = *binding::read_args<binding::LuaTable, std::string>(args, l);
            const FrameHandle h = *ui_arg_frame(l, frame);
            auto& list = lua_ui_model_mut(l)->event_registrations[name];
            list.erase(std::remove(list.begin(), list.end(), h), list.end());
            return 0u;
        });
    }

    // A named frame whose object is bound to the global of its name.
    FrameHandle frame(const char* name) {
        const auto [h, node] = add_frame(FrameRecord{name, FrameKind::Frame, std::nullopt});
        EXPECT_TRUE(ui_object_wrapper(lua, node));
        return h;
    }
    NodeId node(FrameHandle h) { return layout_node_of_frame(*lua_ui_model_mut(lua), h); }

    // Stores the function that the expression gives as the frame's handler of that name.
    void set_script(FrameHandle h, const char* handler, const std::string& function) {
        auto scripts = binding::lua_named_registry_table(lua, kScriptsTable);
        ASSERT_TRUE(scripts);
        const binding::Value key(int64_t(node(h)));
        auto per_frame = binding::lua_table_get(*scripts, key);
        ASSERT_TRUE(per_frame);
        if (per_frame->is_nil()) {
            *per_frame = binding::Value(binding::lua_create_table(lua));
            ASSERT_TRUE(binding::lua_table_set(*scripts, key, *per_frame));
        }
        ASSERT_TRUE(binding::lua_table_set(per_frame->as_table(), handler, value(function)));
    }
    // A handler that appends its frame's name, the event and its arguments to `log`.
    void log_on_event(FrameHandle h, const std::string& before = "") {
        set_script(h, "OnEvent",
                   "function() " + before +
                       " log = log .. this:GetName() .. '(' .. event .. (arg1 and ' ' .. tostring(arg1) or '') .. ') ' end");
    }

    // Frames A and B registered for "E" in that order; A's handler runs `a_first` first.
    void a_and_b_listen(const std::string& a_first) {
        const FrameHandle a = frame("A"), b = frame("B");
        log_on_event(a, a_first);
        log_on_event(b);
        listen(a, "E");
        listen(b, "E");
    }

    void listen(FrameHandle h, const std::string& event) { lua_ui_model_mut(lua)->event_registrations[event].push_back(h); }
    void listen_all(FrameHandle h) { lua_ui_model_mut(lua)->all_event_frames.push_back(h); }

    std::string global_text(const char* name) {
        auto v = binding::lua_table_get_string(binding::lua_globals(lua), name);
        return v ? *v : "<not a string>";
    }
    std::string log() { return global_text("log"); }
    std::vector<std::string> errors() { return lua_ui_model_ref(lua)->script_errors; }
};

}  // namespace korvath::ui::testing

#include <algorithm>
#include <optional>
#include <string>

#include "korvath/ui/events/dispatch.hpp"
#include "korvath/ui/events/event_lists.hpp"
#include "korvath/ui/events/frame_scripts.hpp"
#include "korvath/ui/events/script_errors.hpp"
#include "korvath/ui/model_ops.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {
namespace {

// A frame of a registration list and the position it was seen at.
struct ListCursor {
    FrameHandle handle;
    size_t position = 0;
};

// Runs the frame's OnEvent with fresh script values of the arguments; errors are reported.
void deliver(const Lua& lua, NodeId node, std::string_view name, const EventArgs& args) {
    auto values = event_args_to_values(args, lua);
    auto r = values ? ui_run_frame_script(lua, node, "OnEvent", name, std::move(*values))
                    : binding::LuaResult<void>(std::unexpected(std::move(values.error())));
    if (!r) ui_report_script_error(*lua_ui_model_mut(lua), r.error());
}

// The first pass: the frames registered for the name. The follow-up is chosen before each
// handler runs and looked up again after it, at its remembered position or by a search.
void deliver_to_registered(const Lua& lua, const std::string& name, const EventArgs& args) {
    std::optional<ListCursor> current;
    {
        const auto model = lua_ui_model_mut(lua);
        const auto it = model->event_registrations.find(name);
        if (it != model->event_registrations.end() && !it->second.empty()) current = ListCursor{it->second.front(), 0};
    }
    while (current) {
        std::optional<ListCursor> next;
        NodeId node = 0;
        {
            auto model = lua_ui_model_mut(lua);
            const auto it = model->event_registrations.find(name);
            if (it == model->event_registrations.end()) return;
            const std::vector<FrameHandle>& list = it->second;
            size_t position = current->position;
            if (position >= list.size() || list[position] != current->handle) {
                const auto found = std::find(list.begin(), list.end(), current->handle);
                if (found == list.end()) return;
                position = size_t(found - list.begin());
            }
            if (position + 1 < list.size()) next = ListCursor{list[position + 1], position + 1};
            node = layout_node_of_frame(*model, current->handle);
        }
        deliver(lua, node, name, args);
        current = next;
    }
}

// The second pass: the frames registered for every event, skipping those registered by name.
void deliver_to_all_event_frames(const Lua& lua, const std::string& name, const EventArgs& args) {
    std::optional<FrameHandle> current;
    {
        const auto model = lua_ui_model_mut(lua);
        if (!model->all_event_frames.empty()) current = model->all_event_frames.front();
    }
    while (current) {
        std::optional<FrameHandle> following;
        std::optional<NodeId> node;
        {
            auto model = lua_ui_model_mut(lua);
            const std::vector<FrameHandle>& all = model->all_event_frames;
            const auto found = std::find(all.begin(), all.end(), *current);
            if (found == all.end()) return;
            if (found + 1 != all.end()) following = *(found + 1);
            const auto it = model->event_registrations.find(name);
            const bool by_name = it != model->event_registrations.end() &&
                                 std::find(it->second.begin(), it->second.end(), *current) != it->second.end();
            if (!by_name) node = layout_node_of_frame(*model, *current);
        }
        if (node) deliver(lua, *node, name, args);
        current = following;
    }
}

}  // namespace

void ui_dispatch_event(const Lua& lua, std::string_view name_view, EventArgs args) {
    {
        const auto model = lua_ui_model_mut(lua);
        if (model->mode == kModeLogin && !login_event_listed(name_view)) return;
    }
    // The name is held across handler calls, which may change whatever the caller's view names.
    const std::string name(name_view);
    event_log_record(*lua_ui_model_mut(lua), name, args);
    deliver_to_registered(lua, name, args);
    deliver_to_all_event_frames(lua, name, args);
}

void ui_fire_event(const Lua& lua, std::string_view name, EventArgs args) {
    ui_dispatch_event(lua, name, std::move(args));
}

void ui_fire_event_cloned(const Lua& lua, std::string_view name, std::span<const EventArg> args) {
    ui_dispatch_event(lua, name, event_args_clone(args));
}

void ui_system_message(const Lua& lua, std::string_view key, std::string_view text) {
    const auto empty = [] { return EventArg::string(std::string()); };
    ui_fire_event(lua, "CHAT_MSG_SYSTEM",
                  {EventArg::string(std::string(text)), empty(), empty(), empty(), empty(), empty(),
                   EventArg::integer(0), EventArg::integer(0), empty(), EventArg::integer(0)});
    lua_ui_model_mut(lua)->system_messages.push_back(SystemMessage{std::string(key), std::string(text)});
}

}  // namespace korvath::ui

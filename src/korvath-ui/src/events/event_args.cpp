#include "korvath/ui/events/dispatch.hpp"

namespace korvath::ui {

binding::LuaResult<std::vector<binding::Value>> event_args_to_values(std::span<const EventArg> args,
                                                                     const Lua& lua) {
    std::vector<binding::Value> values;
    values.reserve(args.size());
    for (const EventArg& arg : args) {
        auto value = event_arg_to_value(lua, arg);
        if (!value) return std::unexpected(std::move(value.error()));
        values.push_back(std::move(*value));
    }
    return values;
}

EventArgs event_args_clone(std::span<const EventArg> args) { return EventArgs(args.begin(), args.end()); }

}  // namespace korvath::ui

#include "korvath/ui/event_arg.hpp"

namespace korvath::ui {

binding::LuaResult<binding::Value> event_arg_to_value(const binding::Lua& lua, const EventArg& arg) {
    switch (arg.kind()) {
        case EventArg::Kind::Nil: return binding::Value();
        case EventArg::Kind::Boolean: return binding::Value(arg.as_bool());
        case EventArg::Kind::Integer: return binding::Value(arg.as_integer());
        case EventArg::Kind::Number: return binding::Value(arg.as_number());
        case EventArg::Kind::String: return binding::lua_str_to_value(lua, arg.as_string());
    }
    return binding::Value();
}

}  // namespace korvath::ui

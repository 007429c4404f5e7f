#include "korvath/ui/script/lua_error_text.hpp"

#include <string_view>

namespace korvath::ui {

std::string lua_error_text(const binding::LuaError& error) {
    using Kind = binding::LuaError::Kind;
    const binding::LuaError* e = &error;
    while ((e->kind() == Kind::Callback || e->kind() == Kind::Context) && e->cause()) e = e->cause();
    switch (e->kind()) {
        case Kind::Syntax: return e->message_field();
        case Kind::Runtime:
        case Kind::RuntimeValue: {
            const std::string& message = e->message_field();
            const size_t marker = message.rfind("\nstack traceback:\n");
            return marker == std::string::npos ? message : message.substr(0, marker);
        }
        default: return e->text();
    }
}

}  // namespace korvath::ui

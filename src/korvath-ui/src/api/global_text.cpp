#include "korvath/ui/api/global_text.hpp"

#include "korvath/binding/tables.hpp"

namespace korvath::ui {

std::optional<std::string> lua_global_text(const binding::Lua& lua, std::string_view name) {
    auto text = lua_table_try_get_string(binding::lua_globals(lua), name);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

std::string global_text_or_empty(const binding::Lua& lua, std::string_view name) {
    return lua_global_text(lua, name).value_or(std::string());
}

std::optional<std::string> lua_table_try_get_string(const binding::LuaTable& table, std::string_view key) {
    auto text = binding::lua_table_get_string(table, key);
    if (!text) return std::nullopt;
    return std::move(*text);
}

}  // namespace korvath::ui

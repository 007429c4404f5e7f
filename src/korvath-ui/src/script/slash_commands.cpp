#include "korvath/ui/script/slash_commands.hpp"

#include <fmt/format.h>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/create_function.hpp"
#include "korvath/binding/lists.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/core/error.hpp"
#include "korvath/ui/events/script_errors.hpp"
#include "korvath/ui/script/lua_error_text.hpp"
#include "korvath/ui/text_readings.hpp"

namespace korvath::ui {

namespace {

using binding::Value;

constexpr std::string_view kSlashCommandList = "SlashCmdList";

std::optional<binding::LuaTable> command_list(const Lua& lua) {
    auto v = binding::lua_table_get(binding::lua_globals(lua), kSlashCommandList);
    if (!v || v->kind() != Value::Kind::Table) return std::nullopt;
    return v->as_table();
}

std::string alias_global(std::string_view key, uint64_t n) { return fmt::format("SLASH_{}{}", key, n); }

bool key_has_alias(const Lua& lua, std::string_view key, std::string_view command) {
    const binding::LuaTable globals = binding::lua_globals(lua);
    for (uint64_t n = 1;; ++n) {
        auto v = binding::lua_table_get(globals, alias_global(key, n));
        if (!v || v->kind() != Value::Kind::String) return false;
        const std::string alias = binding::lua_string_bytes(v->as_string());
        const size_t start = alias.find_first_not_of('/');
        const std::string_view bare = start == std::string::npos ? std::string_view() : std::string_view(alias).substr(start);
        if (equal_ignoring_ascii_case(bare, command)) return true;
    }
}

}  // namespace

std::optional<binding::LuaFunction> ui_find_slash_handler(const Lua& lua, std::string_view command) {
    const auto list = command_list(lua);
    if (!list) return std::nullopt;
    binding::TableWalk walk(*list);
    while (auto pair = walk.next_pair()) {
        if (!*pair) break;
        const auto& [key, value] = **pair;
        if (key.kind() != Value::Kind::String || value.kind() != Value::Kind::Function) continue;
        if (key_has_alias(lua, binding::lua_string_bytes(key.as_string()), command)) return value.as_function();
    }
    return std::nullopt;
}

bool ui_run_slash_command(const Lua& lua, std::string_view command, std::string_view message) {
    const auto handler = ui_find_slash_handler(lua, command);
    if (!handler) return false;
    auto r = binding::lua_function_call(*handler, std::string(message));
    if (!r) {
        ui_record_script_error(*lua_ui_model_mut(lua), fmt::format("/{}: {}", command, r.error().text()),
                               PendingErrorValue(lua_error_text(r.error())));
    }
    return true;
}

binding::LuaResult<void> ui_register_slash_command(const Lua& lua, std::string_view key,
                                                   std::span<const std::string> aliases) {
    const auto list = command_list(lua);
    if (!list || aliases.empty()) return {};
    const binding::LuaTable globals = binding::lua_globals(lua);
    for (size_t i = 0; i < aliases.size(); ++i) {
        binding::LuaString alias = KORVATH_TRY(binding::lua_create_string(lua, aliases[i]));
        KORVATH_TRY(binding::lua_table_set(globals, alias_global(key, i + 1), Value(std::move(alias))));
    }
    auto handler = KORVATH_TRY(binding::create_function(
        lua, [first = aliases.front()](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            std::string message;
            if (!args[1].is_nil()) message = KORVATH_TRY(binding::string_from_lua(l, args[1]));
            lua_ui_model_mut(l)->pending_chat_lines.push_back(first + " " + message);
            return 0u;
        }));
    return binding::lua_table_set(*list, std::string(key), Value(std::move(handler)));
}

}  // namespace korvath::ui

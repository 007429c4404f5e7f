#pragma once
// Slash commands as the interface scripts declare them: a handler in the global table
// "SlashCmdList" under a key, and the command's aliases in the globals "SLASH_" key 1, 2, ...
// The client runs typed commands through them and publishes its own commands there; a
// published command's handler hands the typed line back to the client's chat input.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "korvath/binding/handles.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// The handler whose alias (leading slashes dropped) equals the command word in ASCII letters
// of either case; the first match in SlashCmdList's iteration order.
std::optional<binding::LuaFunction> ui_find_slash_handler(const Lua& lua, std::string_view command);

// Runs the command's handler with the message; a failing handler is recorded as the script
// error "/{command}: {error}". False when no handler matches.
bool ui_run_slash_command(const Lua& lua, std::string_view command, std::string_view message);

// Sets "SLASH_" key n to each alias and stores under the key a handler that queues the first
// alias, a space and the message as a chat line. Nothing happens without a SlashCmdList table
// or without aliases.
binding::LuaResult<void> ui_register_slash_command(const Lua& lua, std::string_view key,
                                                   std::span<const std::string> aliases);

}  // namespace korvath::ui

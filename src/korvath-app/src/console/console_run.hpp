#pragma once
// One console line in, its output lines out: a named command, a CVar printed, or a CVar set.

#include <string_view>

#include "console/console_commands.hpp"

namespace korvath::app::console {

ConsoleLines console_run(platform::World& world, std::string_view line);

// Sets a CVar as the console does: validator lines, lines the change observers report, then
// the result line.
ConsoleLines console_set_cvar(platform::World& world, std::string_view name,
                              std::string_view value);

}  // namespace korvath::app::console

#pragma once
// The console's command table: commands by ASCII-folded name, in name order.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/platform/fwd.hpp"

namespace korvath::app::console {

using ConsoleLines = std::vector<std::string>;
using ConsoleHandler = ConsoleLines (*)(platform::World& world, std::string_view args);

struct ConsoleCommand {
    std::string name;  // as registered, lower case
    std::string help;
    ConsoleHandler handler = nullptr;
};

struct ConsoleCommands {
    std::map<std::string, ConsoleCommand> by_name;  // folded name -> command
};

// Adds a command to the world's table (made when missing); a second registration of the same
// folded name is a fatal error "console command {} registered twice".
void console_register_command(platform::World& world, std::string_view name, std::string_view help,
                              ConsoleHandler handler);

}  // namespace korvath::app::console

#pragma once
// The console's own commands: set, cvar_reset / cvar_default, cvarlist and help.

#include "console/console_commands.hpp"
#include "korvath/platform/plugin.hpp"

namespace korvath::app::console {

ConsoleLines console_set(platform::World& world, std::string_view args);
ConsoleLines console_reset(platform::World& world, std::string_view args);
ConsoleLines console_list(platform::World& world, std::string_view args);
ConsoleLines console_help(platform::World& world, std::string_view args);

// Makes the command table and the (closed) capture buffer and registers the commands above.
class ConsolePlugin final : public platform::Plugin {
public:
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_app::console::ConsolePlugin"; }
};

}  // namespace korvath::app::console

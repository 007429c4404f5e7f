#include "console/console_commands.hpp"

#include "cvars/name_fold.hpp"
#include "korvath/platform/fatal.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::app::console {

void console_register_command(platform::World& world, std::string_view name, std::string_view help,
                              ConsoleHandler handler) {
    world.init_resource<ConsoleCommands>();
    auto& table = world.resource_mut<ConsoleCommands>();
    std::string folded = cvars::fold_name(name);
    if (table.by_name.contains(folded))
        platform::fatal("console command {} registered twice", name);
    ConsoleCommand command{folded, std::string(help), handler};
    table.by_name.emplace(std::move(folded), std::move(command));
}

}  // namespace korvath::app::console

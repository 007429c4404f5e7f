#include "console/cvar_commands.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "console/console_run.hpp"
#include "console/console_sink.hpp"
#include "cvars/cvar_store.hpp"
#include "cvars/number_text.hpp"
#include "korvath/platform/app.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::app::console {

using cvars::Cvar;
using cvars::CvarStore;

namespace {

struct CommandRow {
    std::string_view name;
    std::string_view help;
    ConsoleHandler handler;
};

constexpr CommandRow kCommands[] = {
    {"set", "Set the value of a CVar.", &console_set},
    {"cvar_reset", "Reset a CVar to its default.", &console_reset},
    {"cvar_default", "Reset a CVar to its default.", &console_reset},
    {"cvarlist", "List the CVars, optionally matching a string.", &console_list},
    {"help", "List the console commands, or describe one.", &console_help},
};

}  // namespace

ConsoleLines console_set(platform::World& world, std::string_view args) {
    world.resource_mut<CvarStore>();  // the store is required even for the usage line
    const auto [name, value] = cvars::split_first_word(args);
    if (name.empty() || value.empty()) return {"usage: set <cvar> <value>"};
    return console_set_cvar(world, name, value);
}

ConsoleLines console_reset(platform::World& world, std::string_view args) {
    const auto& store = world.resource_mut<CvarStore>();
    const std::string_view name = cvars::split_first_word(args).word;
    if (name.empty()) return {"usage: cvar_default <cvar>"};
    const Cvar* cvar = store.find(name);
    if (!cvar) return {fmt::format("console: no CVar named '{}'", name)};
    const std::string default_value = cvar->default_value;
    return console_set_cvar(world, name, default_value);
}

ConsoleLines console_list(platform::World& world, std::string_view args) {
    const auto& store = world.resource_mut<CvarStore>();
    const std::string filter = cvars::fold_name(cvars::split_first_word(args).word);
    std::vector<std::pair<std::string, const Cvar*>> listed;
    for (const Cvar& cvar : store.cvars) {
        std::string folded = cvars::fold_name(cvar.name);
        if (folded.find(filter) != std::string::npos) listed.emplace_back(std::move(folded), &cvar);
    }
    std::sort(listed.begin(), listed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    ConsoleLines out;
    out.reserve(listed.size() + 1);
    for (const auto& [folded, cvar] : listed) {
        std::string line = fmt::format("{} = \"{}\"", cvar->name, cvar->value);
        if (cvar->value != cvar->default_value)
            line += fmt::format(" (default \"{}\")", cvar->default_value);
        if (cvar->staged) line += fmt::format(" [staged \"{}\"]", *cvar->staged);
        if (cvars::cvar_is_session_owned(store, cvar->name)) line += " [session]";
        if (cvar->addon) line += " [addon]";
        out.push_back(std::move(line));
    }
    out.push_back(fmt::format("{} CVar(s)", listed.size()));
    return out;
}

ConsoleLines console_help(platform::World& world, std::string_view args) {
    const auto& table = world.resource_mut<ConsoleCommands>();
    const std::string_view word = cvars::split_first_word(args).word;
    if (!word.empty()) {
        auto it = table.by_name.find(cvars::fold_name(word));
        if (it == table.by_name.end()) return {fmt::format("console: no command named '{}'", word)};
        return {fmt::format("{} — {}", it->second.name, it->second.help)};
    }
    ConsoleLines out;
    for (const auto& [name, command] : table.by_name)
        out.push_back(fmt::format("{} — {}", command.name, command.help));
    out.push_back("…and every CVar by name: `<cvar>` prints it, `<cvar> <value>` sets it");
    return out;
}

void ConsolePlugin::build(platform::App& app) {
    app.init_resource<ConsoleSink>();
    for (const CommandRow& row : kCommands)
        console_register_command(app.world(), row.name, row.help, row.handler);
}

}  // namespace korvath::app::console

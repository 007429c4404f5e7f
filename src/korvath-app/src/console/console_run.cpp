#include "console/console_run.hpp"

#include <fmt/format.h>

#include "console/console_sink.hpp"
#include "cvars/cvar_store.hpp"
#include "cvars/number_text.hpp"
#include "korvath/platform/observer.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::app::console {

using cvars::CvarSetResult;
using cvars::CvarStore;

ConsoleLines console_set_cvar(platform::World& world, std::string_view name,
                              std::string_view value) {
    auto& store = world.resource_mut<CvarStore>();
    const CvarSetResult result = cvars::cvar_set(store, name, value, false);
    auto changes = std::exchange(store.changes, {});
    ConsoleLines out = std::exchange(store.console_lines, {});

    world.init_resource<ConsoleSink>();
    world.resource_mut<ConsoleSink>().lines.emplace();
    for (auto& change : changes) world.trigger(std::move(change));
    auto captured = std::move(*world.resource_mut<ConsoleSink>().lines);
    world.resource_mut<ConsoleSink>().lines.reset();
    for (auto& line : captured) out.push_back(std::move(line));

    switch (result) {
        case CvarSetResult::Unknown:
            out.push_back(fmt::format("console: no CVar named '{}'", name));
            break;
        case CvarSetResult::NotANumber:
            out.push_back(
                fmt::format("console: '{}' is not a number, and {} takes one", value, name));
            break;
        case CvarSetResult::Staged:
            out.push_back(
                fmt::format("{} staged as \"{}\" — applies at the next RestartGx", name, value));
            break;
        case CvarSetResult::Refused:
        case CvarSetResult::Unchanged:
        case CvarSetResult::Changed: break;
    }
    return out;
}

ConsoleLines console_run(platform::World& world, std::string_view line) {
    const std::string_view trimmed = cvars::trim_unicode_space(line);
    if (trimmed.empty()) return {"console: no command given (`help` lists the commands)"};
    const auto [word, args] = cvars::split_first_word(trimmed);

    if (const auto* table = world.get_resource<ConsoleCommands>()) {
        auto it = table->by_name.find(cvars::fold_name(word));
        if (it != table->by_name.end()) return it->second.handler(world, args);
    }
    if (const auto* store = world.get_resource<CvarStore>()) {
        if (const cvars::Cvar* cvar = store->find(word)) {
            if (!args.empty()) return console_set_cvar(world, word, args);
            if (cvar->staged)
                return {
                    fmt::format("CVar \"{}\" is \"{}\" (\"{}\" staged until the next RestartGx)",
                                cvar->name, cvar->value, *cvar->staged)};
            return {fmt::format("CVar \"{}\" is \"{}\"", cvar->name, cvar->value)};
        }
    }
    return {
        fmt::format("console: '{}' is not a command or a CVar (`help` lists the commands)", word)};
}

}  // namespace korvath::app::console

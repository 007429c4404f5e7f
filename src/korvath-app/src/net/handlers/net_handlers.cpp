#include "net/handlers/net_handlers.hpp"

#include "korvath/core/log.hpp"

namespace korvath::app::net::handlers {

void net_handlers_insert(NetHandlers& table, uint16_t kind, NetHandlerEntry entry) {
    table.lists[kind].push_back(entry);
}

namespace {

void run_handler(platform::World& world, const NetHandlerEntry& entry,
                 protocol::SessionEvent event) {
    auto ran = platform::run_system_with(world, entry.system, std::move(event));
    if (!ran) {
        log::logger("korvath_app::net::handlers")
            .error("net: handler `{}` did not run: {}", entry.name, ran.error().message);
    }
}

}  // namespace

void dispatch_session_event(const NetHandlers& table, platform::World& world,
                            protocol::SessionEvent event) {
    auto found = table.lists.find(protocol::session_event_kind(event));
    if (found == table.lists.end() || found->second.empty()) return;
    const auto& list = found->second;
    for (size_t i = 0; i + 1 < list.size(); ++i) run_handler(world, list[i], event.copy());
    run_handler(world, list.back(), std::move(event));
}

}  // namespace korvath::app::net::handlers

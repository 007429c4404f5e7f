#include "net/apply/apply_session_events.hpp"

#include <vector>

#include "net/handlers/net_handlers.hpp"
#include "net/io/event_inbox.hpp"

namespace korvath::app::net::apply {

void apply_session_events(platform::World& world) {
    std::vector<protocol::SessionEvent> events = world.resource<NetEventInbox>().receiver.drain();

    auto table = world.remove_resource<handlers::NetHandlers>().value_or(handlers::NetHandlers{});
    for (auto& event : events) handlers::dispatch_session_event(table, world, std::move(event));
    world.insert_resource(std::move(table));
}

}  // namespace korvath::app::net::apply

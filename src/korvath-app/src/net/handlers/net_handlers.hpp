#pragma once
// The handler dispatch table: for each session-event kind, the handlers (one-shot systems
// taking one `SessionEvent`) in the order they were registered, which is the order they run.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/platform/one_shot.hpp"
#include "korvath/platform/world.hpp"
#include "korvath/protocol/events.hpp"

namespace korvath::app::net::handlers {

struct NetHandlerEntry {
    platform::SystemId system;
    std::string_view name;  // the handler's full path, static text; printed only on failure
};

struct NetHandlers {
    std::unordered_map<uint16_t, std::vector<NetHandlerEntry>> lists;
};

// Appends the entry at the end of the kind's list; no duplicate check.
void net_handlers_insert(NetHandlers& table, uint16_t kind, NetHandlerEntry entry);

// Runs every handler of the event's kind in list order: all but the last get a complete copy,
// the last the event itself. Each handler's deferred changes are applied before the next runs;
// a handler that does not run is logged and the rest still run. An event nobody wants is
// released silently.
void dispatch_session_event(const NetHandlers& table, platform::World& world,
                            protocol::SessionEvent event);

}  // namespace korvath::app::net::handlers

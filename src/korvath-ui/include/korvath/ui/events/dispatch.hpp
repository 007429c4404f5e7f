#pragma once
// Firing UI events into the frames' OnEvent handlers. Dispatch runs, synchronously, the
// handler of every frame registered for the event by name (in registration order), then of
// every frame registered for all events that is not registered by name. The model is never
// borrowed while a handler runs, so handlers may call any UI API, change registrations or fire
// further events (which dispatch at once, nested). Handler errors are reported as script
// errors and never stop the dispatch. The login screens deliver only their own events (exact
// names); other events are dropped without a trace.

#include <span>
#include <string_view>
#include <vector>

#include "korvath/binding/value.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// The script values of event arguments, in order; a string that the VM cannot make (out of
// memory) ends the conversion with that error.
binding::LuaResult<std::vector<binding::Value>> event_args_to_values(std::span<const EventArg> args,
                                                                     const Lua& lua);
// A deep copy of an argument list.
EventArgs event_args_clone(std::span<const EventArg> args);

// The dispatch itself; every other firing entry ends here.
void ui_dispatch_event(const Lua& lua, std::string_view name, EventArgs args);
// The engine's entry for firing an event: returns when every handler has run.
void ui_fire_event(const Lua& lua, std::string_view name, EventArgs args);
// Fires with a copy of borrowed arguments.
void ui_fire_event_cloned(const Lua& lua, std::string_view name, std::span<const EventArg> args);
// Fires CHAT_MSG_SYSTEM with the ten arguments of a system message (the text, five empty
// texts, 0, 0, an empty text and 0), then keeps (key, text) in `system_messages`.
void ui_system_message(const Lua& lua, std::string_view key, std::string_view text);

}  // namespace korvath::ui

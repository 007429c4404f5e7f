#pragma once
// One entry of the deferred-operation journal: what a state-changing action queued or changed
// while it held the model, replayed in order when the action has finished.

#include <cstdint>
#include <string>
#include <variant>

#include "korvath/ui/event_arg.hpp"

namespace korvath::ui {

// An event queued during the action; fired at the replay.
struct FireEvent {
    std::string name;
    EventArgs args;
};

// An item's lock state set during the action, with the state it had just before.
struct ItemLockChange {
    uint64_t guid = 0;
    bool locked = false;
    bool was_locked = false;
};

using DeferredUiOp = std::variant<FireEvent, ItemLockChange>;

}  // namespace korvath::ui

#pragma once
// The path from model changes to queued events. Outside a deferred-operation scope a queued
// event waits in `pending_events` for the next tick. A state-changing action runs inside
// `ui_deferred_scope`: while it holds the model, its events and item-lock changes go into the
// journal; afterwards the lock changes are undone and the journal is replayed in order, so each
// event's handlers see the locked items as they were when the event was queued, and the set
// ends as the action left it. Handlers run only after the action has given the model back.

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "korvath/ui/model.hpp"

namespace korvath::ui {

// Into the open scope's journal, or else onto `pending_events`.
void ui_queue_event(UiModel& model, std::string_view name, EventArgs args);
// Locks (or unlocks) the item now and records the change for the open scope. Queues no event.
void ui_item_lock_set(UiModel& model, uint64_t guid, bool locked);
// Locks a non-zero item and queues ITEM_LOCK_CHANGED.
void ui_item_lock(UiModel& model, uint64_t guid);

// Undoes the journal's lock changes, then replays it: events dispatch (the model not held),
// lock changes apply again.
void ui_deferred_replay(const Lua& lua, std::vector<DeferredUiOp> journal);

// Runs the action with the model held exclusively and a fresh journal, then replays the
// journal; returns the action's value. A journal an earlier scope left behind is dropped.
template <typename Action>
auto ui_deferred_scope(const Lua& lua, Action&& action) -> std::invoke_result_t<Action, UiModel&> {
    using Result = std::invoke_result_t<Action, UiModel&>;
    std::vector<DeferredUiOp> journal;
    auto run = [&]() -> Result {
        auto model = lua_ui_model_mut(lua);
        auto set_aside = std::exchange(model->deferred_journal, std::vector<DeferredUiOp>{});
        struct Close {
            UiModel& model;
            std::vector<DeferredUiOp>& journal;
            ~Close() { journal = std::exchange(model.deferred_journal, std::nullopt).value_or(std::vector<DeferredUiOp>{}); }
        } close{*model, journal};
        return std::forward<Action>(action)(*model);
    };
    if constexpr (std::is_void_v<Result>) {
        run();
        ui_deferred_replay(lua, std::move(journal));
    } else {
        Result result = run();
        ui_deferred_replay(lua, std::move(journal));
        return result;
    }
}

}  // namespace korvath::ui

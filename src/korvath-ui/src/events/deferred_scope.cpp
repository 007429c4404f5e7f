#include "korvath/ui/events/deferred_scope.hpp"

#include "korvath/ui/events/dispatch.hpp"

namespace korvath::ui {

namespace {

void set_locked(UiModel& model, uint64_t guid, bool locked) {
    if (locked) {
        model.locked_items.insert(guid);
    } else {
        model.locked_items.erase(guid);
    }
}

}  // namespace

void ui_queue_event(UiModel& model, std::string_view name, EventArgs args) {
    if (model.deferred_journal) {
        model.deferred_journal->push_back(FireEvent{std::string(name), std::move(args)});
    } else {
        model.pending_events.push_back(UiEvent{std::string(name), std::move(args)});
    }
}

void ui_item_lock_set(UiModel& model, uint64_t guid, bool locked) {
    const bool was_locked = model.locked_items.contains(guid);
    set_locked(model, guid, locked);
    if (model.deferred_journal) model.deferred_journal->push_back(ItemLockChange{guid, locked, was_locked});
}

void ui_item_lock(UiModel& model, uint64_t guid) {
    if (guid == 0) return;
    ui_item_lock_set(model, guid, true);
    ui_queue_event(model, "ITEM_LOCK_CHANGED", {});
}

void ui_deferred_replay(const Lua& lua, std::vector<DeferredUiOp> journal) {
    if (journal.empty()) return;
    {
        auto model = lua_ui_model_mut(lua);
        for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
            if (const auto* change = std::get_if<ItemLockChange>(&*it)) set_locked(*model, change->guid, change->was_locked);
        }
    }
    for (DeferredUiOp& op : journal) {
        if (auto* event = std::get_if<FireEvent>(&op)) {
            ui_dispatch_event(lua, event->name, std::move(event->args));
        } else if (const auto* change = std::get_if<ItemLockChange>(&op)) {
            set_locked(*lua_ui_model_mut(lua), change->guid, change->locked);
        }
    }
}

}  // namespace korvath::ui

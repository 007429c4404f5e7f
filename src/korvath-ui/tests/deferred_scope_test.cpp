#include <gtest/gtest.h>

#include "event_fixture.hpp"
#include "korvath/ui/events/deferred_scope.hpp"
#include "korvath/ui/script/tick.hpp"

namespace korvath::ui {
namespace {

// Frame A logs every event it gets with whether item 7 is locked at that moment; `Act(name)`
// is a state-changing API function that queues one event inside its own scope.
struct ScopeState : testing::EventTestState {
    FrameHandle a = frame("A");
    ScopeState() {
        define("Locked", [](const Lua& l, binding::ArgSlots) -> binding::HostResult {
            const bool locked = lua_ui_model_ref(l)->locked_items.contains(7);
            return binding::push_results(l, locked);
        });
        define("Act", [](const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            auto [name] = *binding::read_args<std::string>(args, l);
            ui_deferred_scope(l, [&](UiModel& m) { ui_queue_event(m, name, {}); });
            return 0u;
        });
        set_script(a, "OnEvent",
                   "function() log = log .. event .. (Locked() and '+ ' or '- ') "
                   "if event == 'OUTER1' then Act('INNER') end end");
        listen_all(a);
    }
};

TEST(DeferredScope, HandlersSeeTheLocksOfTheirMomentAndTheActionsEndState) {
    ScopeState s;
    const int value = ui_deferred_scope(s.lua, [](UiModel& m) {
        ui_item_lock(m, 7);
        ui_item_lock_set(m, 7, false);
        ui_queue_event(m, "ITEM_LOCK_CHANGED", {});
        ui_item_lock(m, 0);  // no item: nothing
        return 42;
    });
    EXPECT_EQ(value, 42);
    EXPECT_EQ(s.log(), "ITEM_LOCK_CHANGED+ ITEM_LOCK_CHANGED- ");
    const auto model = lua_ui_model_ref(s.lua);
    EXPECT_FALSE(model->locked_items.contains(7));
    EXPECT_FALSE(model->deferred_journal);
    EXPECT_TRUE(model->pending_events.empty());
}

TEST(DeferredScope, ANestedScopeFlushesInsideTheHandler) {
    ScopeState s;
    ui_deferred_scope(s.lua, [](UiModel& m) {
        ui_queue_event(m, "OUTER1", {});
        ui_item_lock(m, 7);
        ui_queue_event(m, "OUTER2", {});
    });
    EXPECT_EQ(s.log(), "OUTER1- INNER- ITEM_LOCK_CHANGED+ OUTER2+ ");
}

TEST(DeferredScope, EventsQueuedOutsideAScopeWaitForTheTick) {
    ScopeState s;
    ui_queue_event(*lua_ui_model_mut(s.lua), "LATER", {EventArg::integer(1)});
    EXPECT_EQ(s.log(), "");
    ui_on_update_tick(s.lua, 0.0f);
    EXPECT_EQ(s.log(), "LATER- ");
}

}  // namespace
}  // namespace korvath::ui

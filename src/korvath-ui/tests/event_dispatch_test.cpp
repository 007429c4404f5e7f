#include "event_fixture.hpp"
#include "korvath/ui/api/rename_event.hpp"
#include "korvath/ui/events/script_errors.hpp"
#include "korvath/ui/model_ops.hpp"

namespace korvath::ui {
namespace {

using testing::EventTestState;

TEST(EventDispatch, NamedFramesFirstThenAllEventFramesEachOnce) {
    EventTestState ui;
    const FrameHandle a = ui.frame("A"), b = ui.frame("B"), c = ui.frame("C"), d = ui.frame("D");
    for (const FrameHandle f : {a, b, c, d}) ui.log_on_event(f);
    ui.listen_all(d);
    ui.listen_all(b);  // also registered by name: gets the event once, in the first pass
    ui.listen(b, "E");
    ui.listen(a, "E");
    ui.listen(c, "OTHER");
    ui_fire_event(ui.lua, "E", {});
    EXPECT_EQ(ui.log(), "B(E) A(E) D(E) ");

    ASSERT_EQ(ui.exec("log = ''"), "");
    ui_fire_event(ui.lua, "NOT_IN_ANY_LIST", {});  // the game delivers unknown names as they are
    EXPECT_EQ(ui.log(), "D(NOT_IN_ANY_LIST) B(NOT_IN_ANY_LIST) ");
    EXPECT_TRUE(ui.errors().empty());
}

TEST(EventDispatch, UnregisteringTheNextFrameEndsThePass) {
    EventTestState ui;
    const FrameHandle a = ui.frame("A"), b = ui.frame("B"), c = ui.frame("C"), d = ui.frame("D");
    ui.log_on_event(a, "Unregister(B, event)");
    for (const FrameHandle f : {b, c, d}) ui.log_on_event(f);
    for (const FrameHandle f : {a, b, c}) ui.listen(f, "E");
    ui.listen_all(d);
    ui_fire_event(ui.lua, "E", {});
    EXPECT_EQ(ui.log(), "A(E) D(E) ");  // C does not get it; the second pass still runs
}

TEST(EventDispatch, AFrameUnregisteringItselfLetsTheNextRun) {
    EventTestState ui;
    ui.a_and_b_listen("Unregister(this, event)");
    ui_fire_event(ui.lua, "E", {});
    EXPECT_EQ(ui.log(), "A(E) B(E) ");
}

TEST(EventDispatch, AFrameRegisteredDuringThePassGetsTheEventUnlessTheLastFrameAddedIt) {
    for (const bool added_by_last : {false, true}) {
        EventTestState ui;
        const FrameHandle a = ui.frame("A"), b = ui.frame("B"), n = ui.frame("N");
        ui.log_on_event(added_by_last ? b : a, "if not added then added = true Register(N, event) end");
        ui.log_on_event(added_by_last ? a : b);
        ui.log_on_event(n);
        ui.listen(a, "E");
        ui.listen(b, "E");
        ui_fire_event(ui.lua, "E", {});
        EXPECT_EQ(ui.log(), added_by_last ? "A(E) B(E) " : "A(E) B(E) N(E) ");
    }
}

TEST(EventDispatch, AFailingHandlerIsReportedAndTheNextFrameRuns) {
    EventTestState ui;
    const FrameHandle a = ui.frame("A"), b = ui.frame("B"), silent = ui.frame("S");
    ui.set_script(a, "OnEvent", "function() error('broken') end");
    ui.log_on_event(b);
    ui.set_script(silent, "OnClick", "function() error('not an event handler') end");
    FrameHandle stale;
    {
        auto model = lua_ui_model_mut(ui.lua);
        stale = widget_add_frame(*model, FrameRecord{});
        widget_free_frame(*model, stale);
    }
    for (const FrameHandle f : {a, silent, stale, b}) ui.listen(f, "E");
    ui_fire_event(ui.lua, "E", {});
    EXPECT_EQ(ui.log(), "B(E) ");
    EXPECT_EQ(ui.errors(), (std::vector<std::string>{"runtime error: t:1: broken"}));
    const auto model = lua_ui_model_ref(ui.lua);
    ASSERT_EQ(model->diagnostics.entries.size(), 1u);
    EXPECT_EQ(model->diagnostics.entries[0].kind, kDiagError);
    EXPECT_EQ(model->pending_error_values.size(), 1u);
}

TEST(EventDispatch, EveryFrameGetsItsOwnCopyOfTheArguments) {
    EventTestState ui;
    ui.a_and_b_listen("arg1 = 'changed'");
    ui_fire_event(ui.lua, "E", {EventArg::string("text")});
    EXPECT_EQ(ui.log(), "A(E changed) B(E text) ");

    ASSERT_EQ(ui.exec("log = ''"), "");
    const EventArgs kept = {EventArg::integer(-7), EventArg::number(0.5)};
    ui_fire_event_cloned(ui.lua, "E", kept);
    EXPECT_EQ(ui.log(), "A(E changed) B(E -7) ");
    EXPECT_EQ(kept, event_args_clone(kept));
}

TEST(EventDispatch, TheLoginScreensDeliverOnlyTheirOwnExactNames) {
    EventTestState ui(kModeLogin);
    const FrameHandle a = ui.frame("A");
    ui.log_on_event(a);
    ui.listen_all(a);
    ui_model_set_event_log(ui.lua, true);
    for (const char* name : {"PLAYER_LOGIN", "CHARACTER_LIST_UPDATE", "character_list_update", "UNKNOWN"}) {
        ui_fire_event(ui.lua, name, {});
    }
    EXPECT_EQ(ui.log(), "A(CHARACTER_LIST_UPDATE) ");
    const auto logged = ui_model_take_event_log(ui.lua);  // dropped events leave no trace
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].name, "CHARACTER_LIST_UPDATE");
}

TEST(EventDispatch, TheEventLogKeeps4096Events) {
    EventTestState ui;
    ui_model_set_event_log(ui.lua, true);
    for (int i = 0; i < 4097; ++i) ui_fire_event(ui.lua, "E", {EventArg::integer(i)});
    auto logged = ui_model_take_event_log(ui.lua);
    ASSERT_EQ(logged.size(), 4096u);
    EXPECT_EQ(logged.back().args, (EventArgs{EventArg::integer(4095)}));
    ui_fire_event(ui.lua, "AFTER", {});
    logged = ui_model_take_event_log(ui.lua);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].name, "AFTER");
}

TEST(EventDispatch, SystemMessagesCarryTenArguments) {
    EventTestState ui;
    const FrameHandle a = ui.frame("A");
    ui.set_script(a, "OnEvent", R"(function()
        local parts = {}
        for i = 1, 11 do
            local v = getglobal('arg' .. i)
            parts[i] = type(v) .. ':' .. tostring(v)
        end
        log = table.concat(parts, ' ')
    end)");
    ui.listen(a, "CHAT_MSG_SYSTEM");
    ui_system_message(ui.lua, "ERR_QUEST_FAILED_S", "Quest failed.");
    EXPECT_EQ(ui.log(),
              "string:Quest failed. string: string: string: string: string: number:0 number:0 string: number:0 nil:nil");
    EXPECT_EQ(lua_ui_model_ref(ui.lua)->system_messages,
              (std::vector<SystemMessage>{{"ERR_QUEST_FAILED_S", "Quest failed."}}));
}

TEST(EventDispatch, NestedDispatchLeavesTheOuterHandlersGlobals) {
    EventTestState ui;
    const FrameHandle a = ui.frame("A"), b = ui.frame("B");
    ui.set_script(a, "OnEvent", R"(function()
        Fire('INNER', 'inner arg')
        log = log .. this:GetName() .. ' ' .. event .. ' ' .. arg1 .. ' ' .. tostring(arg2)
    end)");
    ui.set_script(b, "OnEvent", "function() log = log .. this:GetName() .. ' ' .. event .. ' ' .. arg1 .. '; ' end");
    ui.listen(a, "OUTER");
    ui.listen(b, "INNER");
    ASSERT_EQ(ui.exec("this, event, arg1, arg2 = 'was this', 'was event', 'was arg1', 'was arg2'"), "");
    ui_fire_event(ui.lua, "OUTER", {EventArg::string("outer arg")});
    EXPECT_EQ(ui.log(), "B INNER inner arg; A OUTER outer arg was arg2");
    EXPECT_EQ(ui.text("this, event, arg1, arg2"), "was this,was event,was arg1,was arg2");
    EXPECT_TRUE(ui.errors().empty());
}

TEST(EventDispatch, ForceRenameCharacterCarriesACopyOfTheName) {
    EventTestState ui(kModeLogin);
    const FrameHandle a = ui.frame("A");
    ui.log_on_event(a);
    ui.listen(a, "FORCE_RENAME_CHARACTER");
    std::string name = "CHAR_NAME_TOO_SHORT";
    fire_force_rename_character(ui.lua, name);
    EXPECT_EQ(ui.log(), "A(FORCE_RENAME_CHARACTER CHAR_NAME_TOO_SHORT) ");
}

}  // namespace
}  // namespace korvath::ui

namespace korvath::ui {
namespace {

TEST(EventDispatch, AHandlerFiringItsOwnEventEndsInAReportedStackOverflow) {
    testing::EventTestState ui;
    const FrameHandle a = ui.frame("A");
    ui.set_script(a, "OnEvent", "function() depth = (depth or 0) + 1 Fire('E') end");
    ui.listen(a, "E");
    ui_fire_event(ui.lua, "E", {});
    const auto errors = ui.errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("C stack overflow"), std::string::npos) << errors.front();
    EXPECT_EQ(ui.exec("assert(depth > 10 and depth < 1000, depth)"), "");
}

}  // namespace
}  // namespace korvath::ui

#include "event_fixture.hpp"
#include "korvath/ui/events/frame_scripts.hpp"
#include "korvath/ui/events/script_errors.hpp"

namespace korvath::ui {
namespace {

using testing::EventTestState;

std::vector<binding::Value> numbers(int count) {
    std::vector<binding::Value> values;
    for (int i = 1; i <= count; ++i) values.emplace_back(int64_t(i * 10));
    return values;
}

TEST(FrameScript, SeventeenArgumentsAndNoEventName) {
    EventTestState ui;
    const FrameHandle a = ui.frame("A");
    ui.set_script(a, "OnClick",
                  "function() seen = tostring(this == A) .. ' ' .. tostring(event) .. ' ' .. arg1 .. ' ' .. arg16 .. ' ' .. arg17 end");
    ASSERT_EQ(ui.exec("event = 'kept' arg17 = 'old'"), "");
    ASSERT_TRUE(ui_run_frame_script(ui.lua, ui.node(a), "OnClick", std::nullopt, numbers(17)));
    EXPECT_EQ(ui.global_text("seen"), "true kept 10 160 170");
    EXPECT_EQ(ui.text("this, event, arg1, arg17"), "nil,kept,nil,old");
    EXPECT_EQ(handler_arg_name(16), "arg16");
    EXPECT_EQ(handler_arg_name(123), "arg123");
}

TEST(FrameScript, GlobalsComeBackAfterAFailingHandler) {
    EventTestState ui;
    const FrameHandle a = ui.frame("A");
    ui.set_script(a, "OnEvent", "function() error('no ' .. event .. ' ' .. arg1) end");
    ASSERT_EQ(ui.exec("arg1 = 'before'"), "");
    std::vector<binding::Value> values;
    values.push_back(*binding::lua_str_to_value(ui.lua, "x"));
    const auto r = ui_run_frame_script(ui.lua, ui.node(a), "OnEvent", "E", std::move(values));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "runtime error: t:1: no E x");
    EXPECT_EQ(ui.text("this, event, arg1"), "nil,nil,before");
}

TEST(FrameScript, NothingRunsWithoutAHandler) {
    EventTestState ui;
    const FrameHandle a = ui.frame("A"), b = ui.frame("B");
    ui.set_script(a, "OnShow", "'not a function'");
    for (const auto& [frame, handler] : {std::pair{a, "OnShow"}, {a, "OnHide"}, {b, "OnShow"}}) {
        EXPECT_TRUE(ui_run_frame_script(ui.lua, ui.node(frame), handler, std::nullopt, {}));
    }
    EXPECT_TRUE(ui_run_frame_script(ui.lua, 999, "OnShow", std::nullopt, {}));  // a node without a frame

    testing::UiTestState bare;  // no scripts table at all
    EXPECT_TRUE(ui_run_frame_script(bare.lua, 1, "OnShow", std::nullopt, {}));
}

TEST(FrameScript, SizeChangesRunOnSizeChangedInOrder) {
    EventTestState ui;
    const FrameHandle a = ui.frame("A"), b = ui.frame("B");
    ui.set_script(a, "OnSizeChanged", "function() log = log .. this:GetName() .. ' ' .. arg1 .. 'x' .. arg2 .. ' ' .. tostring(event) .. '; ' end");
    ui.set_script(b, "OnSizeChanged", "function() error('too small') end");
    lua_ui_model_mut(ui.lua)->size_changed = {{ui.node(b), 1, 2}, {ui.node(a), 30.5f, 40}, {ui.node(a), 5, 6}};
    ui_flush_size_changed(ui.lua);
    EXPECT_EQ(ui.log(), "A 30.5x40 nil; A 5x6 nil; ");
    EXPECT_EQ(ui.errors(), (std::vector<std::string>{"runtime error: t:1: too small"}));
    EXPECT_TRUE(lua_ui_model_ref(ui.lua)->size_changed.empty());
}

TEST(FrameScript, HandlerLabels) {
    EventTestState ui;
    const FrameHandle named = ui.frame("Named");
    const auto [unnamed, unnamed_node] = ui.add_frame(FrameRecord{});
    const auto [bare, bare_node] = ui.add_frame(FrameRecord{});
    ui.set_script(named, "OnEvent", "function() end");
    ui.set_script(unnamed, "OnEvent", "\n\nfunction() end");
    EXPECT_EQ(ui_handler_label(ui.lua, ui.node(named), "OnEvent"), "Named");
    EXPECT_EQ(ui_handler_label(ui.lua, unnamed_node, "OnEvent"), "t:3");
    EXPECT_EQ(ui_handler_label(ui.lua, bare_node, "OnEvent"), fmt::format("#{}", bare_node));
    EXPECT_EQ(ui_handler_label(ui.lua, 777, "OnEvent"), "#777");
}

}  // namespace
}  // namespace korvath::ui

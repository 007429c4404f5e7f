#include <gtest/gtest.h>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/create_function.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/ui/model_ops.hpp"

namespace korvath::ui {
namespace {

using binding::lua_new;

TEST(UiModel, BuiltWithItsDefaults) {
    const Lua lua = lua_new();
    ui_model_attach(lua, kModeGame);
    const auto model = lua_ui_model_ref(lua);
    EXPECT_EQ(model->mode, kModeGame);
    EXPECT_EQ(model->clock, 0.0);
    EXPECT_FALSE(model->focus_frame);
    EXPECT_FALSE(model->shift_down || model->control_down || model->alt_down || model->alt_arrow_down);
    EXPECT_FALSE(model->event_log);
    EXPECT_TRUE(model->script_errors.empty() && model->addon_tables.addons.empty());
    EXPECT_EQ(model->char_create.seed & 1, 1u);

    std::string rest;
    for (const auto& [id, state] : model->rest_states) rest += fmt::format("{} {} {};", id, state.name, state.multiplier);
    EXPECT_EQ(rest, "1 Rested 2;2 Normal 1;3 XXXTired 1;4 XXXTired 0.5;5 XXXExhausted 0.25;");
}

TEST(UiModel, SeedFollowsTheWallClock) {
    using namespace std::chrono;
    const system_clock::time_point t{duration_cast<system_clock::duration>(seconds(3) + nanoseconds(1000))};
    EXPECT_EQ(char_create_seed(t), 3000001001u);
    EXPECT_EQ(char_create_seed(system_clock::time_point{} - seconds(1)), 0x9e3779b97f4a7c15u);
}

TEST(UiModel, ModeTellsTheLoginScreens) {
    for (const uint8_t mode : {kModeGame, kModeLogin}) {
        const Lua lua = lua_new();
        ui_model_attach(lua, mode);
        EXPECT_EQ(ui_model_is_login_mode(lua), mode == kModeLogin);
    }
}

TEST(UiModel, ScriptErrorsAreTakenOnceAndCopiedWithoutClearing) {
    const Lua lua = lua_new();
    ui_model_attach(lua, kModeGame);
    lua_ui_model_mut(lua)->script_errors = {"a", "b"};
    lua_ui_model_mut(lua)->script_warnings = {"w"};
    EXPECT_EQ(ui_model_script_errors(lua), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ui_model_take_script_errors(lua), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(ui_model_take_script_errors(lua).empty());
    EXPECT_EQ(ui_model_take_script_warnings(lua), (std::vector<std::string>{"w"}));
    EXPECT_TRUE(ui_model_take_script_warnings(lua).empty());
}

TEST(UiModel, ModifiersAndCounters) {
    const Lua lua = lua_new();
    ui_model_attach(lua, kModeGame);
    ui_model_set_modifiers(lua, true, false, true);
    ui_model_set_alt_arrow_down(lua, true);
    {
        const auto m = lua_ui_model_ref(lua);
        EXPECT_TRUE(m->shift_down && !m->control_down && m->alt_down && m->alt_arrow_down);
    }
    lua_ui_model_mut(lua)->layout_pass_count = 7;
    lua_ui_model_mut(lua)->layout_change_count = 3;
    EXPECT_EQ(ui_model_layout_pass_count(lua), 7u);
    EXPECT_EQ(ui_model_layout_change_count(lua), 3u);
}

TEST(UiModel, EventLogIsOptionalAndBounded) {
    const Lua lua = lua_new();
    ui_model_attach(lua, kModeGame);
    event_log_record(*lua_ui_model_mut(lua), "OFF", {});
    EXPECT_TRUE(ui_model_take_event_log(lua).empty());
    EXPECT_FALSE(lua_ui_model_ref(lua)->event_log);  // taking leaves logging off

    ui_model_set_event_log(lua, true);
    {
        auto m = lua_ui_model_mut(lua);
        for (size_t i = 0; i < kEventLogLimit + 1; ++i) {
            event_log_record(*m, fmt::format("E{}", i), {EventArg::integer(int64_t(i)), EventArg::string("x")});
        }
    }
    const auto log = ui_model_take_event_log(lua);
    ASSERT_EQ(log.size(), kEventLogLimit);  // the 4096th is logged, the 4097th not
    EXPECT_EQ(log.back().name, "E4095");
    EXPECT_EQ(log.back().args, (EventArgs{EventArg::integer(4095), EventArg::string("x")}));
    ASSERT_TRUE(lua_ui_model_ref(lua)->event_log);  // logging goes on, empty
    event_log_record(*lua_ui_model_mut(lua), "AGAIN", {});
    EXPECT_EQ(ui_model_take_event_log(lua).size(), 1u);

    ui_model_set_event_log(lua, false);
    EXPECT_FALSE(lua_ui_model_ref(lua)->event_log);
}

TEST(UiModel, EventArgumentsBecomeScriptValues) {
    const Lua lua = lua_new();
    const EventArgs args = {EventArg(), EventArg::boolean(true), EventArg::integer(-3), EventArg::number(0.5),
                            EventArg::string("hi")};
    std::string kinds;
    for (const EventArg& a : args) {
        auto v = event_arg_to_value(lua, a);
        ASSERT_TRUE(v);
        kinds += std::string(v->type_name()) + " ";
    }
    EXPECT_EQ(kinds, "nil boolean integer number string ");
}

TEST(UiModel, DroppingTheStateDropsTheModel) {
    std::weak_ptr<UiModelCell> weak;
    {
        const Lua lua = lua_new();
        ui_model_attach(lua, kModeGame);
        weak = lua_ui_model_app_data(lua);
        EXPECT_FALSE(weak.expired());
    }
    EXPECT_TRUE(weak.expired());
}

TEST(UiModel, ScriptsReachTheModelFromHostFunctions) {
    const Lua lua = lua_new();
    ui_model_attach(lua, kModeGame);
    auto f = binding::create_function(lua, [](const Lua& l, binding::ArgSlots) -> binding::HostResult {
        lua_ui_model_mut(l)->script_warnings.push_back("from script");
        return 0u;
    });
    ASSERT_TRUE(binding::lua_table_set_function(binding::lua_globals(lua), "Warn", std::move(*f)));
    ASSERT_TRUE(binding::lua_chunk_exec(binding::lua_chunk(lua, "Warn() Warn()")));
    EXPECT_EQ(ui_model_take_script_warnings(lua), (std::vector<std::string>{"from script", "from script"}));
}

using UiModelDeathTest = ::testing::Test;

TEST(UiModelDeathTest, MissingModelAndOverlappingBorrowsStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ui_model_is_login_mode(lua_new()), "model app_data set");
    EXPECT_DEATH(
        {
            const Lua lua = lua_new();
            ui_model_attach(lua, kModeGame);
            const auto reading = lua_ui_model_ref(lua);
            ui_model_take_script_errors(lua);
        },
        "already borrowed");
    EXPECT_DEATH(
        {
            const Lua lua = lua_new();
            ui_model_attach(lua, kModeGame);
            auto writing = lua_ui_model_mut(lua);
            ui_model_script_errors(lua);
        },
        "already mutably borrowed");
}

}  // namespace
}  // namespace korvath::ui

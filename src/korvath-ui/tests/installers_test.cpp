#include <gtest/gtest.h>

#include <cmath>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/registry.hpp"
#include "korvath/ui/model_ops.hpp"
#include "korvath/ui/script/installers.hpp"

namespace korvath::ui {
namespace {

binding::MultiValue eval(const Lua& lua, const std::string& expressions) {
    auto r = binding::lua_chunk_eval(binding::lua_chunk(lua, "return " + expressions, "=t"));
    EXPECT_TRUE(r) << expressions << ": " << (r ? "" : r.error().text());
    return r ? std::move(*r) : binding::MultiValue{};
}

double as_double(const binding::Value& v) {
    if (v.kind() == binding::Value::Kind::Integer) return double(v.as_integer());
    return v.kind() == binding::Value::Kind::Number ? v.as_number() : -12345.0;
}

double number(const Lua& lua, const std::string& expression) {
    const auto values = eval(lua, expression);
    return values.empty() ? -12345.0 : as_double(values.front());
}

TEST(UiInstallers, BuildsTakeGrowingNumbersAndTheirMode) {
    auto login = ui_install_login_mode();
    auto game = ui_install_game_mode();
    auto again = ui_install_game_mode();
    ASSERT_TRUE(login && game && again);
    EXPECT_GE(login->build, 1u);
    EXPECT_EQ(game->build, login->build + 1);
    EXPECT_EQ(again->build, login->build + 2);
    EXPECT_TRUE(ui_model_is_login_mode(login->lua));
    EXPECT_FALSE(ui_model_is_login_mode(game->lua));
    EXPECT_FALSE(ui_model_is_login_mode(again->lua));
    EXPECT_EQ(game->instructions->load(), 0u);
    EXPECT_NE(game->instructions, again->instructions);
}

TEST(UiInstallers, AFailingStepTakesNoNumber) {
    static int steps_run = 0;
    const UiInstallStep steps[] = {
        [](const Lua&) -> binding::LuaResult<void> { return std::unexpected(binding::LuaError::runtime("step broke")); },
        [](const Lua&) -> binding::LuaResult<void> {
            ++steps_run;
            return {};
        },
    };
    const auto before = ui_install_game_mode();
    ASSERT_TRUE(before);
    const auto failed = ui_install_mode(kModeGame, steps);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().text(), "runtime error: step broke");
    EXPECT_EQ(steps_run, 0);
    const auto after = ui_install_game_mode();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->build, before->build + 1);
}

TEST(UiInstallers, AFreshLoginStateAnswersTheScreenAndTheClock) {
    const auto vm = ui_install_login_mode();
    ASSERT_TRUE(vm);
    EXPECT_EQ(number(vm->lua, "GetScreenWidth()"), 1024.0);
    EXPECT_EQ(number(vm->lua, "GetScreenHeight()"), 768.0);
    EXPECT_EQ(number(vm->lua, "GetTime()"), 0.0);
    {
        auto model = lua_ui_model_mut(vm->lua);
        model->cursor_position = {12.5f, 300.0f};
        model->clock = 2.25;
        model->game_time = {13, 7};
        model->screen_left = 24.0f;
    }
    const auto cursor = eval(vm->lua, "GetCursorPosition()");
    ASSERT_EQ(cursor.size(), 2u);
    EXPECT_EQ(as_double(cursor[0]), 12.5);
    EXPECT_EQ(as_double(cursor[1]), 300.0);
    EXPECT_EQ(number(vm->lua, "GetTime()"), 2.25);
    EXPECT_EQ(number(vm->lua, "GetScreenWidth()"), 1000.0);
    const auto game_time = eval(vm->lua, "GetGameTime()");
    ASSERT_EQ(game_time.size(), 2u);
    EXPECT_EQ(as_double(game_time[0]), 13.0);
    EXPECT_EQ(as_double(game_time[1]), 7.0);
}

TEST(UiInstallers, CommonFacilitiesOfEveryState) {
    const auto vm = ui_install_game_mode();
    ASSERT_TRUE(vm);
    EXPECT_EQ(number(vm->lua, "__pow(2, 10)"), 1024.0);
    for (const char* nan_case : {"__pow(1, 1/0)", "__pow(-1, -1/0)", "__pow(0/0, 0)", "__pow(0, 0/0)"}) {
        EXPECT_TRUE(std::isnan(number(vm->lua, nan_case))) << nan_case;
    }
    EXPECT_TRUE(binding::lua_named_registry_table(vm->lua, "__korvath_fn_context"));
    EXPECT_TRUE(binding::lua_named_registry_table(vm->lua, "__korvath_wrappers"));
    EXPECT_EQ(eval(vm->lua, "GetScreenWidth")[0].is_nil(), true);  // the login screens' global only
}

}  // namespace
}  // namespace korvath::ui

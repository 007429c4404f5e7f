#include <gtest/gtest.h>

#include "korvath/ui/events/script_errors.hpp"
#include "korvath/ui/script/lua_error_text.hpp"
#include "korvath/ui/script/slash_commands.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui {
namespace {

struct SlashCommands : ::testing::Test {
    testing::UiTestState s;
    void SetUp() override {
        ASSERT_EQ(s.exec("said = '' SlashCmdList = {} "
                         "SlashCmdList.WAVE = function(msg) said = said .. 'wave:' .. msg .. ' ' end "
                         "SLASH_WAVE1 = '/wave' SLASH_WAVE2 = 'hi' SLASH_WAVE3 = '//Greet' "
                         "SlashCmdList.GAP = function(msg) said = said .. 'gap ' end SLASH_GAP2 = '/gap' "
                         "SlashCmdList.OOPS = function(msg) error('bad ' .. msg) end SLASH_OOPS1 = '/oops'"),
                  "");
    }
    std::string said() { return s.value("said").is_nil() ? "" : binding::lua_string_bytes(s.value("said").as_string()); }
};

TEST_F(SlashCommands, TypedWordsFindTheirHandlerByAlias) {
    const struct {
        const char* command;
        bool handled;
    } cases[] = {
        {"WAVE", true}, {"hi", true}, {"greet", true}, {"GREET", true},
        {"wav", false},  // a prefix of an alias
        {"gap", false},  // SLASH_GAP1 is missing
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ui_run_slash_command(s.lua, c.command, "x"), c.handled) << c.command;
    EXPECT_EQ(said(), "wave:x wave:x wave:x wave:x ");
}

TEST_F(SlashCommands, AFailingHandlerIsRecordedAndCountsAsHandled) {
    EXPECT_TRUE(ui_run_slash_command(s.lua, "oops", "news"));
    const auto model = lua_ui_model_ref(s.lua);
    ASSERT_EQ(model->script_errors.size(), 1u);
    EXPECT_TRUE(model->script_errors[0].starts_with("/oops: ")) << model->script_errors[0];
    EXPECT_NE(model->script_errors[0].find("bad news"), std::string::npos);
    ASSERT_EQ(model->pending_error_values.size(), 1u);
    EXPECT_EQ(std::get<std::string>(model->pending_error_values[0]), "t:1: bad news");
}

TEST_F(SlashCommands, ClientCommandsHandTheLineBack) {
    const std::vector<std::string> aliases = {"/roll", "/random"};
    ASSERT_TRUE(ui_register_slash_command(s.lua, "ROLL", aliases));
    EXPECT_EQ(s.exec("assert(SLASH_ROLL1 == '/roll' and SLASH_ROLL2 == '/random')"), "");
    EXPECT_TRUE(ui_run_slash_command(s.lua, "random", "1-6"));
    EXPECT_EQ(s.exec("SlashCmdList.ROLL()"), "");
    EXPECT_NE(s.exec("SlashCmdList.ROLL({})"), "");  // a table is no text
    EXPECT_EQ(lua_ui_model_ref(s.lua)->pending_chat_lines, (std::vector<std::string>{"/roll 1-6", "/roll "}));

    ASSERT_EQ(s.exec("SlashCmdList = nil"), "");
    ASSERT_TRUE(ui_register_slash_command(s.lua, "DANCE", aliases));
    EXPECT_EQ(s.exec("assert(SLASH_DANCE1 == nil)"), "");
    EXPECT_FALSE(ui_run_slash_command(s.lua, "wave", ""));
}

TEST(LuaErrorText, WrappersGiveWayAndTracebacksAreCut) {
    using binding::LuaError;
    const struct {
        LuaError error;
        const char* text;
    } cases[] = {
        {LuaError::runtime("first line\nstack traceback:\n\t[C]: ?"), "first line"},
        {LuaError::context(LuaError::callback(LuaError::runtime("inner"), "trace"), "while loading"), "inner"},
        {LuaError::runtime("\nstack traceback:\nall"), ""},
        {LuaError::runtime("a\nstack traceback:\nb\nstack traceback:\nc"), "a\nstack traceback:\nb"},
        {LuaError::memory(), "memory error: not enough memory"},  // its display text
    };
    for (const auto& c : cases) EXPECT_EQ(lua_error_text(c.error), c.text) << c.error.text();
}

}  // namespace
}  // namespace korvath::ui

#include <gtest/gtest.h>

#include <algorithm>

#include "korvath/ui/script/saved_variables.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui {
namespace {

using testing::UiTestState;

std::string serialize(UiTestState& s, std::vector<std::string> names) { return ui_serialize_globals(s.lua, names); }

TEST(SavedVariables, TablesAreWrittenSortedAndIndented) {
    UiTestState s;
    ASSERT_EQ(s.exec("cfg = {[10] = true, [1.5] = 1, [true] = 1, [{}] = 1, b = {}, a = 'q\"\\n\\0\\r\\\\', "
                     "[-2] = 0.1, [2.0] = 'two', f = function() end, ab = {x = {}}}"),
              "");
    EXPECT_EQ(serialize(s, {"cfg"}),
              "cfg = {\n"
              "\t[-2] = 0.1,\n"
              "\t[2] = \"two\",\n"
              "\t[10] = true,\n"
              "\t[\"a\"] = \"q\\\"\\n\\000\\r\\\\\",\n"
              "\t[\"ab\"] = {\n"
              "\t\t[\"x\"] = {\n"
              "\t\t},\n"
              "\t},\n"
              "\t[\"b\"] = {\n"
              "\t},\n"
              "}\n");
    EXPECT_TRUE(lua_ui_model_ref(s.lua)->script_warnings.empty());  // nested drops are silent
}

TEST(SavedVariables, ScalarsLoopsAndSkippedGlobals) {
    UiTestState s;
    ASSERT_EQ(s.exec("big = 1e16 negzero = -0 tenth = 0.1 yes = false "
                     "loop = {x = 1} loop.self = loop shared = {1} two = {p = shared, q = shared} "
                     "fn = print or function() end inf = 1/0 "
                     "setmetatable(getfenv and getfenv(0) or _G, {__index = function(t, k) if k == 'boom' then error('no') end end})"),
              "");
    EXPECT_EQ(serialize(s, {"big", "negzero", "tenth", "yes", "missing", "fn", "loop", "two", "inf", "boom"}),
              "big = 10000000000000000\n"
              "negzero = 0\n"
              "tenth = 0.1\n"
              "yes = false\n"
              "missing = nil\n"
              "loop = {\n\t[\"x\"] = 1,\n}\n"
              "two = {\n\t[\"p\"] = {\n\t\t[1] = 1,\n\t},\n\t[\"q\"] = {\n\t\t[1] = 1,\n\t},\n}\n");
    const auto model = lua_ui_model_ref(s.lua);
    ASSERT_EQ(model->script_warnings.size(), 1u);
    EXPECT_TRUE(model->script_warnings[0].starts_with("saved variables: not serializable, skipped: fn, inf, boom ("))
        << model->script_warnings[0];
    EXPECT_EQ(model->diagnostics.entries.back().kind, kDiagNotice);
}

TEST(SavedVariables, DeepTablesStopAt32Levels) {
    UiTestState s;
    ASSERT_EQ(s.exec("deep = {} local t = deep for i = 1, 40 do t.next = {} t = t.next end"), "");
    const std::string text = serialize(s, {"deep"});
    EXPECT_EQ(std::count(text.begin(), text.end(), '{'), 32);
}

TEST(SavedVariables, TheWrittenTextReadsBackEqual) {
    UiTestState first;
    ASSERT_EQ(first.exec("v = {1, 2, 3, name = 'a\\0b', sub = {[7] = -1.25, flag = true}}"), "");
    const std::string text = serialize(first, {"v"});
    UiTestState second;
    ASSERT_TRUE(ui_exec_text(second.lua, "\xEF\xBB\xBF# written by the client\n" + text));
    EXPECT_EQ(serialize(second, {"v"}), text);
    EXPECT_FALSE(ui_exec_text(second.lua, "v = "));
    EXPECT_TRUE(ui_exec_text(second.lua, "#only a comment line"));
}

TEST(SavedVariables, FailedFilesAreKeptOnce) {
    UiTestState s;
    ui_saved_variable_mark_failed(s.lua, "state/saved.lua");
    ui_saved_variable_mark_failed(s.lua, "state//saved.lua");
    EXPECT_EQ(lua_ui_model_ref(s.lua)->failed_saved_variable_files.size(), 1u);
    EXPECT_TRUE(ui_saved_variable_file_failed(s.lua, "state/saved.lua"));
    EXPECT_FALSE(ui_saved_variable_file_failed(s.lua, "state/other.lua"));

    lua_ui_model_mut(s.lua)->saved_variable_names = {"Kept"};
    ASSERT_EQ(s.exec("Kept = 'yes'"), "");
    EXPECT_EQ(ui_saved_variables_text(s.lua), "Kept = \"yes\"\n");
}

}  // namespace
}  // namespace korvath::ui

#include <gtest/gtest.h>

#include "korvath/ui/script/host_entry.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui {
namespace {

TEST(HostEntry, ScriptTextKeepsItsLineNumbers) {
    testing::UiTestState s;
    const struct {
        const char* text;
        const char* outcome;  // the error's text, or the first result
    } cases[] = {
        {"\xEF\xBB\xBF#!shebang\nreturn 'ran'", "ran"},
        {"#only a comment", ""},
        {"\xEF\xBB\xBF# header\nerror('here')", "runtime error: file.lua:2: here"},
        {"return 'plain'", "plain"},
    };
    for (const auto& c : cases) {
        const auto r = ui_run_script_text(s.lua, "@file.lua", c.text);
        const std::string outcome = !r ? r.error().text()
                                       : r->empty() ? std::string()
                                                    : binding::lua_string_bytes(r->front().as_string());
        EXPECT_EQ(outcome, c.outcome) << c.text;
    }
}

TEST(HostEntry, HostErrorsReachTheRingAndTheErrorHandler) {
    testing::UiTestState s;
    ui_model_report_host_error(s.lua, "loading Bindings.lua", "no such file");
    const auto model = lua_ui_model_ref(s.lua);
    ASSERT_EQ(model->diagnostics.entries.size(), 1u);
    EXPECT_EQ(model->diagnostics.entries[0].text, "loading Bindings.lua");
    EXPECT_EQ(model->diagnostics.entries[0].kind, kDiagWarning);
    ASSERT_EQ(model->pending_error_values.size(), 1u);
    EXPECT_EQ(std::get<binding::LuaError>(model->pending_error_values[0]).message(), "no such file");
}

}  // namespace
}  // namespace korvath::ui
